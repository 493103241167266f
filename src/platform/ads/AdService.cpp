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

bool AdService::CoversScreen() {
  if (installed != nullptr) return installed->FullScreenShowing();
  return LocalAdService::instance != nullptr && LocalAdService::instance->FullScreenShowing();
}

float AdService::CurrentTopInset() {
  if (installed != nullptr) return installed->TopInset();
  return LocalAdService::instance != nullptr ? LocalAdService::instance->TopInset() : 0.0f;
}
