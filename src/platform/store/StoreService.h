#pragma once
// A store purchasing service: registers a product catalogue and initialises for a
// listener, which then receives the controller, deliveries and failures.
// Operations:
//   Initialize(listener, products)  start; the answer comes to the listener
//   RemoveListener(listener)        the listener is going away: report nothing more to it
//   Installed(), Install(service)   the service in use; the local stand-in unless one is set
#include <vector>

#include "platform/store/StoreTypes.h"

class StoreListener;

class StoreService {
 public:
  virtual ~StoreService() = default;
  virtual void Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products) = 0;
  virtual void RemoveListener(StoreListener* listener) = 0;

  static StoreService& Installed();
  static void Install(StoreService* service);
};
