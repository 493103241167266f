/*
 * Keeps one handler for tokens and one for messages in an object made on first use. A token
 * handler is called before SetTokenReceived() returns, so whatever it uses must be ready by then.
 * A message that arrives while no handler is set is dropped, not held back.
 */
#include "platform/analytics/LocalMessagingService.h"

#include <memory>
#include <utility>

namespace {
// Not a real token: the stand-in only needs something secret-shaped to hand over.
constexpr const char* kLocalToken = "local-device-token-0001";

std::unique_ptr<LocalMessagingService>& Slot() {
  static std::unique_ptr<LocalMessagingService> service;
  return service;
}
}  // namespace

LocalMessagingService& LocalMessagingService::Instance() {
  if (!Slot()) Slot() = std::make_unique<LocalMessagingService>();
  return *Slot();
}

void LocalMessagingService::ResetForTests() { Slot().reset(); }

void LocalMessagingService::SetTokenReceived(TokenHandler handler) {
  tokenHandler_ = std::move(handler);
  if (tokenHandler_) tokenHandler_(kLocalToken);
}

void LocalMessagingService::SetMessageReceived(MessageHandler handler) { messageHandler_ = std::move(handler); }

void LocalMessagingService::Receive(const std::string& from, const std::string& body) {
  if (messageHandler_) messageHandler_(from, body);
}
