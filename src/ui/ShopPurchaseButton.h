#pragma once
// One entry of the shop: what it sells, its price label, and what a press does (gold packs
// are paid in diamonds here; diamond packs and ad removal go to the store).
#include <string>

#include "engine/Component.h"
#include "storage/ItemTypes.h"

class IAPManager;
class Text;

class ShopPurchaseButton : public Component {
 public:
  static constexpr int GOLD_1K_REQUIRE_DIA = 10;
  static constexpr int GOLD_3K_REQUIRE_DIA = 65;
  static constexpr int GOLD_5K_REQUIRE_DIA = 110;
  static constexpr int GOLD_10K_REQUIRE_DIA = 235;
  static constexpr int GOLD_30K_REQUIRE_DIA = 550;
  static constexpr int NEVER_AFFORDABLE = 999999;

  ItemType itemType = ItemType::GOLD_1;
  Text* priceLabel = nullptr;

  void Start() override;
  void ItemPriceSetup();
  void OnClickPurchaseConsumeCurrency();
  void OnClickPurhcaseAdsItem();
  void OnClickPurchaseAdsPackage();
  void IAPCallback();
  void GoldCallback();
  bool IsHaveDia() const;
  static int ConvertNecessaryDia(ItemType type);
  static int ConvertGold(ItemType type);
  static const char* ConvertFirebaseParamID(ItemType type);
  // The store's price text for a store product (empty while the scene has no store seller).
  static std::string StorePrice(ItemType type);
  static bool IsGoldPack(ItemType type);
  static bool IsDiaPack(ItemType type);
  static bool IsAdsRemoval(ItemType type);

 private:
  // The store seller the shop tab reaches, or none.
  static IAPManager* Store();
};
