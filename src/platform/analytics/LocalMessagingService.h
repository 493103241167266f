#pragma once
// The push-messaging service played locally: a registration token made on this machine
// is handed over as soon as someone listens, and Receive() delivers a message as the
// service would (a developer's console button, tests).
#include <string>

#include "platform/analytics/MessagingService.h"

class LocalMessagingService : public MessagingService {
 public:
  static LocalMessagingService& Instance();
  static void ResetForTests();

  void SetTokenReceived(TokenHandler handler) override;
  void SetMessageReceived(MessageHandler handler) override;

  void Receive(const std::string& from, const std::string& body);

 private:
  TokenHandler tokenHandler_;
  MessageHandler messageHandler_;
};
