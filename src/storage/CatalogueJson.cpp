/*
 * Writes the static tables of the storage code as three JSON arrays: catalogue items, upgrade
 * prices and localized texts. It reads the catalogue and the price formula, not the player's saved
 * values.
 */
#include "storage/CatalogueJson.h"

#include "engine/JsonWriter.h"
#include "run/Environment.h"
#include "storage/Inventory.h"
#include "storage/ItemData.h"
#include "storage/Localization.h"

namespace {
// Seven upgrades with 30 levels each allow at most 210 upgrades.
constexpr int kLastUpgradeCount = 210;

// Depends on the upgrade types being numbered without a gap from UPGRADE_HP to
// UPGRADE_HP_RECOVERY; a type placed between them is treated as an upgrade too.
bool IsUpgrade(ItemType type) {
  return static_cast<int>(type) >= static_cast<int>(ItemType::UPGRADE_HP) &&
         static_cast<int>(type) <= static_cast<int>(ItemType::UPGRADE_HP_RECOVERY);
}

void WriteItem(JsonWriter& json, const ItemInfo& item) {
  json.BeginObject();
  json.Key("type").String(ItemTypeName(item.ItemType()));
  json.Key("useType").String(ItemUseTypeName(item.ItemUseType()));
  json.Key("purchaseType").String(ItemPurchaseTypeName(item.ItemPurchaseType()));
  json.Key("name").String(item.ItemName());
  json.Key("description").String(item.Description());
  json.Key("summary").String(item.SummaryString());
  if (IsUpgrade(item.ItemType())) {
    json.Key("levelDescriptions").BeginArray();
    // Level 0 is included, so the array has MAX_UPGRADE_LEVEL + 1 entries and its index is the
    // level.
    for (int level = 0; level <= Environment::MAX_UPGRADE_LEVEL; ++level)
      json.String(item.GetDescriptionWithLevel(item.ItemType(), level));
    json.EndArray();
  }
  json.EndObject();
}
}  // namespace

void WriteStorageCatalogue(JsonWriter& json) {
  json.Key("items").BeginArray();
  for (const ItemInfo& item : ItemData::Instance().Items()) WriteItem(json, item);
  json.EndArray();

  json.Key("upgradePrices").BeginArray();
  // The index in the array is the upgrade count: entry 0 is 0, entry 10 is 500 and entry 11 is
  // 1100, with 211 entries in all.
  for (int count = 0; count <= kLastUpgradeCount; ++count) json.Int(Inventory::UpgradePriceForCount(count));
  json.EndArray();

  json.Key("texts").BeginArray();
  for (const auto& [key, text] : Localization::Entries())
    json.BeginObject().Key("key").String(key).Key("text").String(text).EndObject();
  json.EndArray();
}
