#pragma once
// Store-specific extras handed over with the controller at initialisation (restoring
// purchases and the like). The game keeps it and uses none of them yet.
class StoreExtensionProvider {
 public:
  virtual ~StoreExtensionProvider() = default;
};
