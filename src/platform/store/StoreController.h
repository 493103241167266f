#pragma once
// What an initialised store gives the game: its product collection and purchases.
// Operations: WithID(id) the product of that id or nullptr; InitiatePurchase(id) asks the
// player to buy it (the result comes to the listener).
#include <string>

#include "platform/store/StoreTypes.h"

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual const Product* WithID(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& id) = 0;
};
