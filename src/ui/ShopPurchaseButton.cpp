/*
 * Runs one shop entry, whose itemType decides both its price label and how it is paid for. Gold
 * packs are bought on the spot with diamonds from the inventory. Diamond packs and advertisement
 * removal go to the store through IAPCallback, which only starts the purchase. The range tests on
 * the item type steer each of these paths.
 */
#include "ui/ShopPurchaseButton.h"

#include "engine/ui/Text.h"
#include "services/GameFirebaseManager.h"
#include "services/IAPManager.h"
#include "storage/Inventory.h"
#include "ui/GameUIControl.h"

namespace {
constexpr int kGoldFlightIcons = 20;

int Index(ItemType t) { return static_cast<int>(t); }
}  // namespace

// This and the two tests below compare enum positions, so each group's members must stay together
// in ItemType, with the named ones first and last. A new item placed between GOLD_1 and GOLD_5
// would count as a gold pack.
bool ShopPurchaseButton::IsGoldPack(ItemType t) {
  return Index(t) >= Index(ItemType::GOLD_1) && Index(t) <= Index(ItemType::GOLD_5);
}
bool ShopPurchaseButton::IsDiaPack(ItemType t) {
  return Index(t) >= Index(ItemType::IAP_DIA_100) && Index(t) <= Index(ItemType::IAP_DIA_3000);
}
bool ShopPurchaseButton::IsAdsRemoval(ItemType t) {
  return Index(t) >= Index(ItemType::IAP_NO_BANNER) && Index(t) <= Index(ItemType::IAP_NOADS_PACKAGE);
}

int ShopPurchaseButton::ConvertNecessaryDia(ItemType t) {
  switch (t) {
    case ItemType::GOLD_1: return GOLD_1K_REQUIRE_DIA;
    case ItemType::GOLD_2: return GOLD_3K_REQUIRE_DIA;
    case ItemType::GOLD_3: return GOLD_5K_REQUIRE_DIA;
    case ItemType::GOLD_4: return GOLD_10K_REQUIRE_DIA;
    case ItemType::GOLD_5: return GOLD_30K_REQUIRE_DIA;
    // Anything but a gold pack gets this price, which IsHaveDia then compares with the diamonds
    // held.
    default: return NEVER_AFFORDABLE;
  }
}

// The gold paid out is set by this table, not by the names of the price constants: GOLD_1 costs
// GOLD_1K_REQUIRE_DIA and gives 1200. Price and amount are kept apart, so a changed pack may need
// both edited.
int ShopPurchaseButton::ConvertGold(ItemType t) {
  switch (t) {
    case ItemType::GOLD_1: return 1200;
    case ItemType::GOLD_2: return 8500;
    case ItemType::GOLD_3: return 14300;
    case ItemType::GOLD_4: return 28200;
    case ItemType::GOLD_5: return 66000;
    default: return 0;
  }
}

const char* ShopPurchaseButton::ConvertFirebaseParamID(ItemType t) {
  switch (t) {
    case ItemType::IAP_NO_BANNER: return "NO_BANNER";
    case ItemType::IAP_NO_INTERSITIAL: return "NO_INTER";
    case ItemType::IAP_NO_REWARD: return "NO_REWARD";
    case ItemType::IAP_NOADS_PACKAGE: return "ADS_PKG";
    case ItemType::IAP_DIA_100: return "DIA_100";
    case ItemType::IAP_DIA_500: return "DIA_500";
    case ItemType::IAP_DIA_1000: return "DIA_1000";
    case ItemType::IAP_DIA_1500: return "DIA_1500";
    case ItemType::IAP_DIA_3000: return "DIA_3000";
    case ItemType::GOLD_1: return "GOLD_1";
    case ItemType::GOLD_2: return "GOLD_2";
    case ItemType::GOLD_3: return "GOLD_3";
    case ItemType::GOLD_4: return "GOLD_4";
    case ItemType::GOLD_5: return "GOLD_5";
    default: return "";
  }
}

// Null while there is no GameUIControl, so callers check the result before using it.
IAPManager* ShopPurchaseButton::Store() {
  return GameUIControl::instance != nullptr ? GameUIControl::instance->iapManager : nullptr;
}

std::string ShopPurchaseButton::StorePrice(ItemType type) {
  IAPManager* store = Store();
  return store != nullptr ? store->GetPriceString(type) : "";
}

void ShopPurchaseButton::Start() { ItemPriceSetup(); }

// Start runs this once. A price the store learns afterwards shows only when this is called again.
void ShopPurchaseButton::ItemPriceSetup() {
  if (priceLabel == nullptr) return;
  if (IsAdsRemoval(itemType) || IsDiaPack(itemType)) {
    // Without a price from the store the entry still reads as something to buy.
    priceLabel->text = StorePrice(itemType);
    if (priceLabel->text.empty()) priceLabel->text = "구매";
  }
  if (IsGoldPack(itemType)) priceLabel->text = std::to_string(ConvertNecessaryDia(itemType));
}

// Holding exactly the price is enough and leaves no diamonds.
bool ShopPurchaseButton::IsHaveDia() const {
  return Inventory::Instance().GetDiamond() >= ConvertNecessaryDia(itemType);
}

void ShopPurchaseButton::OnClickPurchaseConsumeCurrency() {
  if (IsDiaPack(itemType)) IAPCallback();
  if (IsGoldPack(itemType)) {
    if (IsHaveDia())
      GoldCallback();
    else if (GameUIControl::instance != nullptr)
      GameUIControl::instance->ShowDiaLessPanne(ConvertNecessaryDia(itemType));
  }
  // The events record the press, not a finished sale: they are also sent when diamonds were short
  // or the store has yet to answer.
  if (GameFirebaseManager* fb = GameFirebaseManager::instance) {
    fb->SendPurchasePlayCountEvent("SHOP_PURCHASE_PC", ConvertFirebaseParamID(itemType));
    fb->SendPurchasePlayTimeEvent("SHOP_PURCHASE_PT", ConvertFirebaseParamID(itemType));
  }
  // Shows the balance after a gold purchase, which is complete by now. Diamonds from the store
  // arrive later, outside this call.
  if (GameUIControl::instance != nullptr) GameUIControl::instance->UpdateCurrency();
}

void ShopPurchaseButton::OnClickPurhcaseAdsItem() {
  if (itemType == ItemType::IAP_NO_BANNER || itemType == ItemType::IAP_NO_INTERSITIAL ||
      itemType == ItemType::IAP_NO_REWARD)
    IAPCallback();
}

void ShopPurchaseButton::OnClickPurchaseAdsPackage() { IAPCallback(); }

// The type check keeps a gold pack from reaching the store, whichever handler the button is wired
// to.
void ShopPurchaseButton::IAPCallback() {
  if (!IsAdsRemoval(itemType) && !IsDiaPack(itemType)) return;
  // The store answers later; what it delivers is granted by the store seller.
  if (IAPManager* store = Store()) store->BuyProduct(itemType);
}

// Does not check the balance itself, so call it only after IsHaveDia has returned true.
void ShopPurchaseButton::GoldCallback() {
  GameUIControl::DiffuseCurrency(false, kGoldFlightIcons);
  Inventory& inv = Inventory::Instance();
  inv.AddCoin(ConvertGold(itemType));
  inv.AddDia(-ConvertNecessaryDia(itemType));
  // Saved once, after both changes, so the gold and its cost go into the same save.
  inv.SaveInventory();
}
