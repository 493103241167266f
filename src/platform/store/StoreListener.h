#pragma once
// What the store reports back, on the main thread, in this slot order: initialisation
// failed, a purchase to deliver, a purchase that failed (or was cancelled), initialised.
#include "platform/store/StoreTypes.h"

class StoreController;
class StoreExtensionProvider;

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(StoreController* controller, StoreExtensionProvider* extensions) = 0;
};
