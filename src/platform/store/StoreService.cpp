/*
 * Holds one process-wide service pointer without owning it; while none is installed, the local
 * store is created on first use and then shared.
 */
#include "platform/store/StoreService.h"

#include "platform/store/LocalStoreService.h"

namespace {
StoreService* installed = nullptr;
}  // namespace

StoreService& StoreService::Installed() {
  if (installed != nullptr) return *installed;
  if (LocalStoreService::instance == nullptr) LocalStoreService::Create();
  return *LocalStoreService::instance;
}

void StoreService::Install(StoreService* service) { installed = service; }
