/*
 * Turns the item enums into the fixed names used in dumps, by table lookup for item types and by
 * comparison for the two small enums.
 */
#include "storage/ItemTypes.h"

namespace {
// Indexed by the ItemType value, so the order must match the enum: entry 10 is IAP_NO_BANNER.
constexpr const char* kTypeNames[ITEM_TYPE_COUNT] = {
    "UPGRADE_HP",    "UPGRADE_SPEED", "UPGRADE_BOOST_TIME", "UPGRADE_FEVER_TIME", "UPGRADE_DEBUFF_TIME",
    "UPGRADE_SCORE", "UPGRADE_HP_RECOVERY", "UPGRADE_NONE", "UPGRADE_NONE_2",   "UPGRADE_NONE_3",
    "IAP_NO_BANNER", "IAP_NO_INTERSITIAL", "IAP_NO_REWARD", "IAP_NOADS_PACKAGE", "IAP_PACKAGE_1",
    "IAP_PACKAGE_2", "IAP_PACKAGE_3",   "IAP_PACKAGE_4", "IAP_DIA_100",        "IAP_DIA_500",
    "IAP_DIA_1000",  "IAP_DIA_1500",    "IAP_DIA_3000",  "GOLD_1",             "GOLD_2",
    "GOLD_3",        "GOLD_4",          "GOLD_5",        "PET_DOG",            "PET_CAT",
    "PET_ELF",
};
}  // namespace

const char* ItemTypeName(ItemType type) {
  const auto i = static_cast<int32_t>(type);
  // The range check comes before the lookup, so a value such as -1 or 31 gives an empty string.
  return i >= 0 && i < ITEM_TYPE_COUNT ? kTypeNames[i] : "";
}

const char* ItemUseTypeName(ItemUseType type) { return type == ItemUseType::Consume ? "Consume" : "NonConsume"; }

const char* ItemPurchaseTypeName(ItemPurchaseType type) {
  switch (type) {
    case ItemPurchaseType::Coin: return "Coin";
    case ItemPurchaseType::Diamond: return "Diamond";
    case ItemPurchaseType::IAP: return "IAP";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}
