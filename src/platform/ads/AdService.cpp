#include "platform/ads/AdService.h"

#include "platform/ads/LocalAdService.h"

namespace {
AdService* installed = nullptr;
}  // namespace

AdService& AdService::Installed() {
  if (installed != nullptr) return *installed;
  if (LocalAdService::instance == nullptr) LocalAdService::Create();
  return *LocalAdService::instance;
}

void AdService::Install(AdService* service) { installed = service; }
