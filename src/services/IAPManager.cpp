/*
 * Sells the catalogue through the store and turns completed purchases into inventory.
 * InitPurchasing registers the products with this object as listener; the controller arrives later
 * in OnInitialized, and until then GetPriceString has no prices to give. BuyProduct only starts a
 * purchase. The outcome comes back through ProcessPurchase, which grants the item, notes the
 * transaction id and commits both together before answering the store.
 */
#include "services/IAPManager.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "effects/EffectController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SaveTransaction.h"
#include "platform/store/StoreController.h"
#include "platform/store/StoreService.h"
#include "services/GameAdManager.h"
#include "storage/Inventory.h"
#include "ui/GameUIControl.h"
#include "ui/ShopPurchaseButton.h"

namespace {
constexpr int kPackageGold = 10000;
constexpr int kPackageDiamonds = 300;
constexpr int kPackageCoinIcons = 10;
constexpr int kPackageDiamondIcons = 8;
// The purchases already granted (their store transaction ids), saved with what they granted
// so that a purchase the store delivers again is recognised.
constexpr const char* kGrantedKey = "IAP_GRANTED";
constexpr size_t kGrantedKept = 32;

bool WasGranted(const std::string& transaction) {
  if (transaction.empty()) return false;
  // Commas around both the list and the id make only whole ids match: with "123,45" stored, a
  // search for ",12," finds nothing.
  const std::string list = "," + PlayerPrefs::GetString(kGrantedKey) + ",";
  return list.find("," + transaction + ",") != std::string::npos;
}

void RememberGranted(const std::string& transaction) {
  // A comma inside an id would split it in two when the list is read back.
  if (transaction.empty() || transaction.find(',') != std::string::npos) return;
  std::vector<std::string> ids;
  std::string list = PlayerPrefs::GetString(kGrantedKey);
  // For "A,B" the pieces end at 1 and at 3, the end of the text, and the loop stops once the
  // position is 4. An empty list passes through once and adds nothing, because empty pieces are
  // skipped.
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = std::min(list.find(',', at), list.size());
    if (comma > at) ids.push_back(list.substr(at, comma - at));
    at = comma + 1;
  }
  ids.push_back(transaction);
  // At 33 ids the oldest is dropped from the front; a purchase whose id has fallen out is no
  // longer recognised as granted.
  if (ids.size() > kGrantedKept) ids.erase(ids.begin(), ids.end() - static_cast<long>(kGrantedKept));
  list.clear();
  for (const std::string& id : ids) list += (list.empty() ? "" : ",") + id;
  PlayerPrefs::SetString(kGrantedKey, list);
}

// The catalogue, in the order it is registered with the store.
struct ProductEntry {
  ItemType type;
  const char* id;
  ProductType kind;
};
// Searched both by type and by id, with the first match winning, so both have to stay unique. A
// consumable can be bought repeatedly; a non-consumable is owned for good and may be delivered
// again by a restore.
constexpr ProductEntry kProducts[] = {
    {ItemType::IAP_NO_BANNER, IAPManager::banner_id, ProductType::NonConsumable},
    {ItemType::IAP_NO_INTERSITIAL, IAPManager::inter_id, ProductType::NonConsumable},
    {ItemType::IAP_NO_REWARD, IAPManager::reward_id, ProductType::NonConsumable},
    {ItemType::IAP_NOADS_PACKAGE, IAPManager::package_ads_id, ProductType::NonConsumable},
    {ItemType::IAP_DIA_100, IAPManager::dia_100, ProductType::Consumable},
    {ItemType::IAP_DIA_500, IAPManager::dia_500, ProductType::Consumable},
    {ItemType::IAP_DIA_1000, IAPManager::dia_1000, ProductType::Consumable},
    {ItemType::IAP_DIA_1500, IAPManager::dia_1500, ProductType::Consumable},
    {ItemType::IAP_DIA_3000, IAPManager::dia_3000, ProductType::Consumable},
};

// Diamonds and flight icons of each diamond pack.
struct DiamondPack {
  ItemType type;
  int diamonds;
  int icons;
};
// The amount is not always the number in the type's name: IAP_DIA_500 pays 505. A diamond product
// added to kProducts needs a row here too, or its purchase grants nothing.
constexpr DiamondPack kDiamondPacks[] = {
    {ItemType::IAP_DIA_100, 100, 8},    {ItemType::IAP_DIA_500, 505, 8},   {ItemType::IAP_DIA_1000, 1050, 15},
    {ItemType::IAP_DIA_1500, 1620, 15}, {ItemType::IAP_DIA_3000, 3450, 20},
};

// The shop screens the store reports back to; none while the scene holds no menus.
void ScreensPurchaseAdsItem(ItemType type) {
  if (GameUIControl* ui = GameUIControl::instance) ui->PurchaseAdsItem(type);
}
void ScreensAdsPackagePurchedSetup() {
  if (GameUIControl* ui = GameUIControl::instance) ui->AdsPackagePurchedSetup();
}
void ScreensUpdateCurrency() {
  if (GameUIControl* ui = GameUIControl::instance) ui->UpdateCurrency();
}
void ScreensItemPriceSetup(GameObject* entry) {
  // Empty places in the list and entries without a purchase button are passed over.
  if (entry == nullptr) return;
  if (auto* button = entry->GetComponent<ShopPurchaseButton>()) button->ItemPriceSetup();
}
void EffectsCoinFlight(int icons) {
  if (EffectController::instance != nullptr) EffectController::instance->DiffusionCurrency(0, icons);
}
void EffectsDiamondFlight(int icons) {
  if (EffectController::instance != nullptr) EffectController::instance->DiffusionCurrency(1, icons);
}
}  // namespace

void IAPManager::Awake() {
  if (controller == nullptr) InitPurchasing();
}

void IAPManager::OnDestroy() {
  // The store lives on across scenes; it must not report to a shop that is gone.
  if (store_ != nullptr) store_->RemoveListener(this);
  store_ = nullptr;
  controller = nullptr;
  provider = nullptr;
}

void IAPManager::InitPurchasing() {
  if (IsInitPurchasing()) return;
  std::vector<ProductDefinition> products;
  for (const ProductEntry& p : kProducts) products.push_back({p.id, p.kind});
  store_ = &StoreService::Installed();
  // The answer comes through OnInitialized or OnInitializeFailed. The store is given this pointer,
  // so store_ is kept for OnDestroy to unregister it.
  store_->Initialize(this, products);
}

void IAPManager::OnInitialized(StoreController* storeController, StoreExtensionProvider* extensions) {
  Log::Info("OnInitialized: PASS");
  // Set before the refresh below, because GetPriceString takes its prices from the controller.
  controller = storeController;
  provider = extensions;
  // The store answers after the shop was laid out: its prices replace the placeholders now.
  if (GameUIControl::instance != nullptr)
    GameUIControl::instance->ShopPriceRefresh();
  else
    UpdateIAPCurrency();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  Log::Error(std::string("Purchasing Init Error ===> ") + InitializationFailureReasonName(reason));
}

void IAPManager::OnPurchaseFailed(const Product& /*product*/, PurchaseFailureReason /*reason*/) {}

// Confirmed to the store only once what it granted is saved; otherwise the purchase stays
// pending and the store delivers it again (a delivery already granted pays nothing twice).
PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
  if (WasGranted(product.transactionID)) {
    ScreensUpdateCurrency();
    return PurchaseProcessingResult::Complete;
  }
  SaveTransaction purchase;
  // The grant and its transaction id belong to one transaction. Saved apart, a failure between the
  // two could pay a purchase twice or not at all.
  IAPPurchaseSuccess(product.definition.id);
  RememberGranted(product.transactionID);
  PlayerPrefs::Save();
  const bool saved = purchase.Commit();
  ScreensUpdateCurrency();
  return saved ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

std::string IAPManager::GetConvertProductId(ItemType type) {
  for (const ProductEntry& p : kProducts)
    if (p.type == type) return p.id;
  return "";
}

ItemType IAPManager::GetProductIdToItemType(std::string_view id) {
  for (const ProductEntry& p : kProducts)
    if (id == p.id) return p.type;
  // GOLD_1 is not in the catalogue and matches no case or pack in IAPPurchaseSuccess, so an
  // unknown id grants nothing.
  return ItemType::GOLD_1;
}

std::string IAPManager::GetPriceString(ItemType type) const {
  const std::string id = GetConvertProductId(type);
  if (id.empty()) return "error";
  const Product* p = controller != nullptr ? controller->WithID(id) : nullptr;
  // Covers the time before the store has answered as well as a product without a price; "error" is
  // kept for types that are no product.
  if (p == nullptr || p->localizedPriceString.empty()) return kPriceUnknown;
  return p->localizedPriceString;
}

bool IAPManager::BuyProduct(ItemType type) {
  const std::string id = GetConvertProductId(type);
  if (id.empty()) return false;
  return BuyProductToId(id);
}

// True means the purchase was handed to the store, not that it was paid for. The controller is
// used right after the check, so IsInitPurchasing must not be true while it is null.
bool IAPManager::BuyProductToId(const std::string& id) {
  if (!IsInitPurchasing()) return false;
  const Product* p = controller->WithID(id);
  if (p == nullptr || !p->availableToPurchase) return false;
  controller->InitiatePurchase(id);
  return true;
}

void IAPManager::UpdateIAPCurrency() {
  for (GameObject* entry : shopItemObjects) ScreensItemPriceSetup(entry);
}

void IAPManager::IAPPurchaseSuccess(std::string_view id) {
  const ItemType type = GetProductIdToItemType(id);
  switch (type) {
    case ItemType::IAP_NO_BANNER:
    case ItemType::IAP_NO_INTERSITIAL:
    case ItemType::IAP_NO_REWARD:
      PurhcaseItem(type);
      ScreensPurchaseAdsItem(type);
      return;
    case ItemType::IAP_NOADS_PACKAGE:
      ScreensAdsPackagePurchedSetup();
      if (GameAdManager::instance != nullptr) GameAdManager::instance->HideBanner();
      // Delivered again (a restore): it unlocks again but pays its gold and diamonds once.
      if (Inventory::Instance().IsItemHave(type)) {
        Inventory::Instance().SetItemHave(type, 1);
        Inventory::Instance().SaveInventory();
        return;
      }
      // A first delivery pays 10000 gold and 300 diamonds and marks the package owned. The
      // ownership check has to come before this call, since afterwards a first delivery would look
      // like a repeated one.
      CurrencyEffect();
      return;
    default:
      break;
  }
  for (const DiamondPack& pack : kDiamondPacks)
    if (pack.type == type) {
      Inventory::Instance().AddDia(pack.diamonds);
      EffectsDiamondFlight(pack.icons);
      Inventory::Instance().SaveInventory();
      return;
    }
}

void IAPManager::CurrencyEffect() {
  Inventory& inv = Inventory::Instance();
  EffectsCoinFlight(kPackageCoinIcons);
  EffectsDiamondFlight(kPackageDiamondIcons);
  inv.AddCoin(kPackageGold);
  inv.AddDia(kPackageDiamonds);
  ScreensUpdateCurrency();
  // Comes last because PurhcaseItem saves the inventory, so the gold and diamonds added above go
  // into the same save as the ownership.
  PurhcaseItem(ItemType::IAP_NOADS_PACKAGE);
}

void IAPManager::PurhcaseItem(ItemType type) {
  Inventory& inv = Inventory::Instance();
  // An ad-removal item owned already is only set owned again.
  if (inv.IsItemHave(type)) inv.SetItemHave(type, 1);
  else inv.PurchaseOrUpgradeItem(type, 1);
  inv.SaveInventory();
}
