#pragma once
// The item identifiers of the catalogue and the inventory (their values index the per-item
// arrays), and how an item is used and paid for.
#include <cstdint>

enum class ItemType : int32_t {
  UPGRADE_HP = 0,
  UPGRADE_SPEED = 1,
  UPGRADE_BOOST_TIME = 2,
  UPGRADE_FEVER_TIME = 3,
  UPGRADE_DEBUFF_TIME = 4,
  UPGRADE_SCORE = 5,
  UPGRADE_HP_RECOVERY = 6,
  UPGRADE_NONE = 7,
  UPGRADE_NONE_2 = 8,
  UPGRADE_NONE_3 = 9,
  IAP_NO_BANNER = 10,
  IAP_NO_INTERSITIAL = 11,
  IAP_NO_REWARD = 12,
  IAP_NOADS_PACKAGE = 13,
  IAP_PACKAGE_1 = 14,
  IAP_PACKAGE_2 = 15,
  IAP_PACKAGE_3 = 16,
  IAP_PACKAGE_4 = 17,
  IAP_DIA_100 = 18,
  IAP_DIA_500 = 19,
  IAP_DIA_1000 = 20,
  IAP_DIA_1500 = 21,
  IAP_DIA_3000 = 22,
  GOLD_1 = 23,
  GOLD_2 = 24,
  GOLD_3 = 25,
  GOLD_4 = 26,
  GOLD_5 = 27,
  PET_DOG = 28,
  PET_CAT = 29,
  PET_ELF = 30,
};

// Number of ItemType values (the catalogue's length).
inline constexpr int ITEM_TYPE_COUNT = 31;

enum class ItemUseType : int32_t { NonConsume = 0, Consume = 1 };

enum class ItemPurchaseType : int32_t { Coin = 0, Diamond = 1, IAP = 2 };

// Names as written in dumps.
const char* ItemTypeName(ItemType type);
const char* ItemUseTypeName(ItemUseType type);
const char* ItemPurchaseTypeName(ItemPurchaseType type);
