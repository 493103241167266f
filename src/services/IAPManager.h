#pragma once
// Sells the store products (diamond packs and ad removal) through the store service: it
// registers the catalogue at creation, gives the shop its price strings, starts purchases
// and grants what the store delivers. Lives on the shop tab of the main scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "platform/store/StoreListener.h"
#include "storage/ItemTypes.h"

class GameObject;
class StoreController;
class StoreExtensionProvider;
class StoreService;

class IAPManager : public Component, public StoreListener {
 public:
  static constexpr const char* banner_id = "tq.vo.iap.banner";
  static constexpr const char* inter_id = "tq.vo.iap.intersitial";
  static constexpr const char* reward_id = "tq.vo.iap.reward";
  static constexpr const char* package_ads_id = "tq.vo.iap.package.ads";
  static constexpr const char* dia_100 = "tq.vo.iap.dia100";
  static constexpr const char* dia_500 = "tq.vo.iap.dia500";
  static constexpr const char* dia_1000 = "tq.vo.iap.dia1000";
  static constexpr const char* dia_1500 = "tq.vo.iap.dia1500";
  static constexpr const char* dia_3000 = "tq.vo.iap.dia3000";
  // What a price label shows while the store has not answered (or cannot be reached).
  static constexpr const char* kPriceUnknown = "준비 중";

  // Set in the scene: the shop entries, each with a ShopPurchaseButton.
  std::vector<GameObject*> shopItemObjects;
  StoreController* controller = nullptr;
  StoreExtensionProvider* provider = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // Store events, in the listener's slot order.
  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void OnInitialized(StoreController* storeController, StoreExtensionProvider* extensions) override;

  void InitPurchasing();
  bool IsInitPurchasing() const { return controller != nullptr && provider != nullptr; }
  StoreController* GetIController() const { return controller; }
  static std::string GetConvertProductId(ItemType type);
  static ItemType GetProductIdToItemType(std::string_view id);
  std::string GetPriceString(ItemType type) const;
  bool BuyProduct(ItemType type);
  bool BuyProductToId(const std::string& id);
  void UpdateIAPCurrency();
  void IAPPurchaseSuccess(std::string_view id);
  void CurrencyEffect();
  void PurhcaseItem(ItemType type);

 private:
  StoreService* store_ = nullptr;
};
