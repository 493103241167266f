#include "world/MemoryPool.h"

void MemoryPool::Awake() { instance = this; }

MemoryPool::~MemoryPool() {
  if (instance == this) instance = nullptr;
}

void MemoryPool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MemoryPool::BonusTimeMemoyChange() {
  // TODO(#5): put every pooled object away and restart the pool cursors.
}

void MemoryPool::BonusTimeInit() {
  // TODO(#5): deactivate every bonus coin.
}
