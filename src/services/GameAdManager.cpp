#include "services/GameAdManager.h"

void GameAdManager::Awake() {
  // TODO(#9): keep one manager across scene loads and load the advertisements.
  instance = this;
}

GameAdManager::~GameAdManager() {
  if (instance == this) instance = nullptr;
}

void GameAdManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}
