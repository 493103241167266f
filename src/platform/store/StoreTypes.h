#pragma once
// The plain data a store purchasing service deals in: product definitions, the products
// of its catalogue with their local prices, and its failure reasons.
#include <string>

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  ProductDefinition definition;
  bool availableToPurchase = false;
  std::string localizedPriceString;
  // The purchase being delivered (empty outside a delivery): the same id each time the store
  // delivers one purchase again, so a game can tell a repeat from a new purchase.
  std::string transactionID;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled, Unknown };

enum class PurchaseProcessingResult { Complete, Pending };

const char* InitializationFailureReasonName(InitializationFailureReason reason);
