#pragma once
// A push-messaging service: it hands the app a registration token and passes on incoming
// messages, both on the main thread. Setting an empty handler stops the events.
// Operations:
//   SetTokenReceived(handler)     handler(token); the token is a secret of the device
//   SetMessageReceived(handler)   handler(from, body)
//   Installed(), Install(service) the service in use; the local stand-in unless one is set
#include <functional>
#include <string>

class MessagingService {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const std::string& from, const std::string& body)>;

  virtual ~MessagingService() = default;
  virtual void SetTokenReceived(TokenHandler handler) = 0;
  virtual void SetMessageReceived(MessageHandler handler) = 0;

  static MessagingService& Installed();
  static void Install(MessagingService* service);
};
