/*
 * Looks the service up on each call, so Install() takes effect at once for callers that don't keep
 * the reference.
 */
#include "platform/analytics/MessagingService.h"

#include "platform/analytics/LocalMessagingService.h"

namespace {
MessagingService* installed = nullptr;
}  // namespace

MessagingService& MessagingService::Installed() {
  return installed != nullptr ? *installed : LocalMessagingService::Instance();
}

void MessagingService::Install(MessagingService* service) { installed = service; }
