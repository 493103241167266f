/*
 * Builds the item catalogue on first use and serves its entries by type value. The constructor
 * gives each value a generic entry, then replaces the upgrades with entries whose texts come from
 * Localization. Those texts are copied at that moment, so a language table built later does not
 * reach them until the catalogue is built again.
 */
#include "storage/ItemData.h"

#include <memory>
#include <stdexcept>

#include "storage/Localization.h"

namespace {
std::unique_ptr<ItemData> instance;

struct UpgradeKeys {
  ItemType type;
  const char* stem;  // "itm-<stem>-name", "-desc", "-summ"
};

// A type without a row here keeps the generic entry from the constructor's first loop.
constexpr UpgradeKeys kUpgrades[] = {
    {ItemType::UPGRADE_HP, "hp"},           {ItemType::UPGRADE_SPEED, "speed"},
    {ItemType::UPGRADE_BOOST_TIME, "boost"}, {ItemType::UPGRADE_FEVER_TIME, "fever"},
    {ItemType::UPGRADE_DEBUFF_TIME, "debuff"}, {ItemType::UPGRADE_SCORE, "score"},
    {ItemType::UPGRADE_HP_RECOVERY, "recovery"},
};

// Use and purchase type of the entries without texts, by range of type values.
void KindOf(int type, ItemUseType& use, ItemPurchaseType& purchase) {
  // Values outside the ranges below, 0-9, keep these defaults; 28 and up change only the purchase
  // type.
  use = ItemUseType::NonConsume;
  purchase = ItemPurchaseType::Coin;
  if (type >= 10 && type <= 17) purchase = ItemPurchaseType::IAP;
  if (type >= 18 && type <= 22) {
    use = ItemUseType::Consume;
    purchase = ItemPurchaseType::IAP;
  }
  if (type >= 23 && type <= 27) {
    use = ItemUseType::Consume;
    purchase = ItemPurchaseType::Diamond;
  }
  if (type >= 28) purchase = ItemPurchaseType::Diamond;
}
}  // namespace

ItemData& ItemData::Instance() {
  // The constructor is private, so std::make_unique could not call it.
  if (!instance) instance.reset(new ItemData());
  return *instance;
}

void ItemData::ResetForTests() { instance.reset(); }

ItemData::ItemData() {
  Localization& loc = Localization::Instance();
  for (int i = 0; i < ITEM_TYPE_COUNT; ++i) {
    ItemUseType use;
    ItemPurchaseType purchase;
    KindOf(i, use, purchase);
    items[static_cast<size_t>(i)] =
        ItemInfo(static_cast<ItemType>(i), use, 0, loc.GetString(""), loc.GetString(""), loc.GetString(""), purchase);
  }
  // Must follow the loop above, which would otherwise overwrite these entries. The stem "hp" gives
  // the keys "itm-hp-name", "itm-hp-desc" and "itm-hp-summ".
  for (const UpgradeKeys& u : kUpgrades) {
    const std::string stem = std::string("itm-") + u.stem;
    items[static_cast<size_t>(u.type)] =
        ItemInfo(u.type, ItemUseType::NonConsume, 0, loc.GetString(stem + "-name"), loc.GetString(stem + "-desc"),
                 loc.GetString(stem + "-summ"), ItemPurchaseType::Coin);
  }
}

const ItemInfo& ItemData::GetItem(ItemType type) const {
  const auto i = static_cast<int32_t>(type);
  if (i < 0 || i >= ITEM_TYPE_COUNT) throw std::out_of_range("item type out of range: " + std::to_string(i));
  return items[static_cast<size_t>(i)];
}
