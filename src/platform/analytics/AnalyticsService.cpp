/*
 * Falls back to the local service while none is installed. The installed pointer is borrowed:
 * replacing it frees nothing.
 */
#include "platform/analytics/AnalyticsService.h"

#include "platform/analytics/LocalAnalyticsService.h"

namespace {
AnalyticsService* installed = nullptr;
}  // namespace

AnalyticsService& AnalyticsService::Installed() {
  return installed != nullptr ? *installed : LocalAnalyticsService::Instance();
}

void AnalyticsService::Install(AnalyticsService* service) { installed = service; }
