/*
 * Checks the fixed item catalogue and the prices and texts that Inventory derives from it.
 * ItemData supplies names, kinds and level texts by type and holds no player state. Inventory adds
 * the player's own levels and upgrade count on top. The tables cover type ranges and price bands
 * at their edges, so moving an item type or a band limit shows up here.
 */
#include <gtest/gtest.h>

#include <climits>

#include "../engine/DataDirFixture.h"
#include "storage/ItemData.h"
#include "storage/Inventory.h"

using ItemCatalogueTest = DataDirTest;

namespace {
// level x 0.1 written by hand: "0", "0.7", "1", "1.3", "3".
std::string Tenths(int level) {
  // Whole and tenth digits are split with integer arithmetic, which keeps float rounding out of
  // the expected text. Full tens drop the fraction: 30 gives "3", not "3.0".
  return level % 10 == 0 ? std::to_string(level / 10) : std::to_string(level / 10) + "." + std::to_string(level % 10);
}
}  // namespace

TEST_F(ItemCatalogueTest, LevelDescriptionsForEveryUpgradeLevel) {
  struct Case {
    ItemType type;
    std::string prefix, suffix;
    // True where one level is worth 0.1 in the text, false where it is worth 1.
    bool tenths;
  };
  const Case cases[] = {
      {ItemType::UPGRADE_HP, "체력 +", "", false},
      {ItemType::UPGRADE_SPEED, "이동 속도 ", " 추가", true},
      {ItemType::UPGRADE_BOOST_TIME, "부스터 ", "초 추가 지속", true},
      {ItemType::UPGRADE_FEVER_TIME, "피버 타임 ", "초 추가", true},
      {ItemType::UPGRADE_DEBUFF_TIME, "디버프 ", "초 감소", true},
      {ItemType::UPGRADE_SCORE, "추가 점수 +", "%", true},
      {ItemType::UPGRADE_HP_RECOVERY, "", "% 추가 회복", false},
  };
  const ItemData& data = ItemData::Instance();
  for (const Case& c : cases) {
    // Both ends count: level 0 still has a text, such as "체력 +0", and 30 is the highest level
    // checked.
    for (int level = 0; level <= 30; ++level) {
      const std::string value = c.tenths ? Tenths(level) : std::to_string(level);
      // The first argument is not used: the entry's own type decides.
      EXPECT_EQ(data.GetItem(c.type).GetDescriptionWithLevel(ItemType::PET_ELF, level), c.prefix + value + c.suffix);
    }
  }
  EXPECT_EQ(data.GetItem(ItemType::UPGRADE_SPEED).GetDescriptionWithLevel(ItemType::UPGRADE_SPEED, 7),
            "이동 속도 0.7 추가");
  // Types without a level text give an empty string, whatever the level.
  EXPECT_EQ(data.GetItem(ItemType::IAP_DIA_100).GetDescriptionWithLevel(ItemType::IAP_DIA_100, 3), "");
}

TEST_F(ItemCatalogueTest, EntriesTextsAndKinds) {
  const ItemData& data = ItemData::Instance();
  EXPECT_EQ(data.GetItem(ItemType::UPGRADE_HP).ItemName(), "HP증가");
  EXPECT_EQ(data.GetItem(ItemType::UPGRADE_HP_RECOVERY).Description(), "물약회복하는 회복량이 증가합니다.");
  EXPECT_EQ(data.GetItem(ItemType::UPGRADE_SCORE).SummaryString(), "추가 점수 1%증가 합니다.");
  EXPECT_EQ(data.GetItem(ItemType::UPGRADE_NONE).ItemName(), "");
  struct Kind {
    // Both ends are included, and the rows cover types 0 to 30 without a gap.
    int first, last;
    ItemUseType use;
    ItemPurchaseType purchase;
  };
  const Kind kinds[] = {{0, 9, ItemUseType::NonConsume, ItemPurchaseType::Coin},
                        {10, 17, ItemUseType::NonConsume, ItemPurchaseType::IAP},
                        {18, 22, ItemUseType::Consume, ItemPurchaseType::IAP},
                        {23, 27, ItemUseType::Consume, ItemPurchaseType::Diamond},
                        {28, 30, ItemUseType::NonConsume, ItemPurchaseType::Diamond}};
  for (const Kind& k : kinds) {
    for (int i = k.first; i <= k.last; ++i) {
      const ItemInfo& item = data.GetItem(static_cast<ItemType>(i));
      EXPECT_EQ(static_cast<int>(item.ItemType()), i);
      EXPECT_EQ(item.ItemUseType(), k.use) << i;
      EXPECT_EQ(item.ItemPurchaseType(), k.purchase) << i;
      EXPECT_EQ(item.Price(), 0);
      EXPECT_EQ(item.ItemLevel(), 0);
      // Only the seven upgrades, types 0 to 6, have names in the catalogue.
      if (i > 6) {
        EXPECT_EQ(item.ItemName(), "") << i;
      }
    }
  }
  EXPECT_THROW(data.GetItem(static_cast<ItemType>(31)), std::out_of_range);
  EXPECT_THROW(data.GetItem(static_cast<ItemType>(-1)), std::out_of_range);
}

TEST_F(ItemCatalogueTest, UpgradePriceBandsAtTheirEdges) {
  struct Case {
    int count, price;
  };
  // The price is the count times a rate that rises with each band: 50 up to count 10, then 100,
  // 150, 200 and 300 for ten counts each, and 500 from 51 on. The rate applies to the whole count,
  // so the price jumps from 500 at 10 to 1100 at 11. Counts of 0 or less cost nothing, and a
  // product too big for an int stops at INT_MAX.
  const Case cases[] = {{-4, 0},        {0, 0},         {1, 50},        {10, 500},      {11, 1100},
                        {20, 2000},     {21, 3150},     {30, 4500},     {31, 6200},     {40, 8000},
                        {41, 12300},    {50, 15000},    {51, 25500},    {210, 105000},  {INT_MAX, INT_MAX}};
  for (const Case& c : cases) EXPECT_EQ(Inventory::UpgradePriceForCount(c.count), c.price) << c.count;

  Inventory& inv = Inventory::Instance();
  EXPECT_EQ(inv.GetUpgradePrice(), 0);  // the first upgrade is free
  inv.SetUpgradeCount(11);
  EXPECT_EQ(inv.GetUpgradePrice(), 1100);
}

TEST_F(ItemCatalogueTest, CataloguePricesAndPriceTexts) {
  Inventory& inv = Inventory::Instance();
  inv.SetItemLevel(ItemType::UPGRADE_SPEED, 7);
  inv.SetItemLevel(ItemType::GOLD_1, 5);
  // The preferred price is 0 for each type, including the two whose levels were just raised.
  for (int i = 0; i < ITEM_TYPE_COUNT; ++i) EXPECT_EQ(inv.GetPreferredPrice(static_cast<ItemType>(i)), 0) << i;
  // Upgrades show their stored level in place of a price: level 7 reads as 0.7, and the untouched
  // HP level as 0. GOLD_1 has no such text, even at level 5.
  EXPECT_EQ(inv.GetItemPriceText(ItemType::UPGRADE_SPEED), "이동 속도 0.7 추가");
  EXPECT_EQ(inv.GetItemPriceText(ItemType::UPGRADE_HP), "체력 +0");
  EXPECT_EQ(inv.GetItemPriceText(ItemType::GOLD_1), "");
  EXPECT_EQ(inv.GetItemTitle(1), "이동속도");
  EXPECT_EQ(inv.GetItemDescription(2), "부스터아이템 지속시간이 증가합니다.");
  // The level passed in decides, not the stored one, which is still 0 here.
  EXPECT_EQ(inv.GetItemParseDescription(ItemType::UPGRADE_SCORE, 10), "추가 점수 +1%");
}
