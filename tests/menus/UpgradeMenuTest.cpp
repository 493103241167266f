// The upgrade tab through its buttons: the free first upgrade, the price after it, too little
// gold, the roulette's jumps and where it may stop, the tab lock while it rolls, the level
// labels, the status panel and the free upgrade's count-down.
#include <utility>

#include "menus/MenuSceneFixture.h"
#include "engine/ui/Image.h"
#include "ui/UpgradeStatus.h"

namespace {
using Menu = GameUIControl::OpenMenu;

// Works the upgrade tab by pressing its buttons or, for free rolls, by calling the roulette
// directly. A roll runs over many frames, so RollToEnd waits for the done panel before levels are
// read, and that panel is closed before the next roll or tab change. The levels, gold and upgrade
// count live in the shared inventory; a test that changes them behind the screen's back has to
// refresh what the screen shows.
class UpgradeMenuTest : public MenuSceneTest {
 protected:
  void OpenUpgradeTab() {
    OpenMenus();
    ASSERT_TRUE(Click("upgradeButton"));
  }
  // Waits at most 600 frames and reports nothing if the panel never shows; the checks after the
  // call catch that.
  void RollToEnd() { FramesUntil([this] { return Shown(ui->upgradeDonePannel); }, 600); }
  void SetGold(int gold) {
    Inventory::Instance().SetCoin(gold);
    // Setting the coins changes the inventory alone; this brings the shown currency into line.
    ui->UpdateCurrency();
  }
  int TotalLevels() const {
    int sum = 0;
    // The item types 0 to 6 are the seven upgrades. A sum of 1 after one roll shows that a single
    // item rose by a single level.
    for (int i = 0; i < 7; ++i) sum += Inventory::Instance().GetItemLevel(static_cast<ItemType>(i));
    return sum;
  }
};

TEST_F(UpgradeMenuTest, TheFirstUpgradeIsFreeThenItCosts50) {
  OpenUpgradeTab();
  EXPECT_EQ(TextOf(ui->upgradePriceLabel), "FREE");
  // Drops the sounds made while opening the tab, so the 13 below are the roll's own jumps, 9 + 4.
  backend_->ClearPlayed();
  ASSERT_TRUE(Click("upgradeBtn"));
  EXPECT_TRUE(Upgrades()->isRandomized);
  EXPECT_EQ(Inventory::Instance().GetUpgradeCount(), 1) << "counted at the press";
  RollToEnd();
  ASSERT_TRUE(Shown(ui->upgradeDonePannel));
  EXPECT_EQ(Sfx("upgrade_select"), 13) << "nine quick and four slow jumps";
  EXPECT_EQ(TotalLevels(), 1);
  // The stop is random, so the test reads back which item was chosen and checks that one.
  const int chosen = Upgrades()->selectNumber;
  EXPECT_EQ(Inventory::Instance().GetItemLevel(static_cast<ItemType>(chosen)), 1);
  EXPECT_EQ(TextOf(Upgrades()->upgradeItemLevel), "Lv 1");
  EXPECT_EQ(Inventory::Instance().GetCoin(), 0);
  ASSERT_TRUE(Click("OnClickUpgradeDonePannelClose"));
  EXPECT_EQ(TextOf(Upgrades()->upgradeItemLevelLabels[static_cast<size_t>(chosen)]), "Lv1");
  EXPECT_EQ(TextOf(ui->upgradePriceLabel), "50");
}

TEST_F(UpgradeMenuTest, TooLittleGoldOpensTheNotEnoughDialogAndChargesNothing) {
  OpenUpgradeTab();
  // A count of 1 means that the free upgrade is used up and the price is 50; 49 gold is then one
  // short.
  Inventory::Instance().SetUpgradeCount(1);
  SetGold(49);
  ASSERT_TRUE(Click("upgradeBtn"));
  EXPECT_FALSE(Upgrades()->isRandomized);
  EXPECT_TRUE(Shown(ui->coinLessPannel));
  EXPECT_EQ(Inventory::Instance().GetCoin(), 49);
  EXPECT_EQ(TextOf(ui->coinLessPannel->GetComponentInChildren<Text>()), "재화 부족");
  ASSERT_TRUE(Click("OnClickCoinLessGoShop"));
  EXPECT_EQ(ui->currentOpenMenu, Menu::Shop);
  EXPECT_FALSE(Shown(ui->coinLessPannel));

  ASSERT_TRUE(Click("upgradeButton"));
  // Exactly the price is enough and leaves 0.
  SetGold(50);
  ASSERT_TRUE(Click("upgradeBtn"));
  EXPECT_EQ(Inventory::Instance().GetCoin(), 0);
  RollToEnd();
  EXPECT_EQ(TotalLevels(), 1);
}

TEST_F(UpgradeMenuTest, WithSixItemsAtMaximumEveryRollStopsOnTheSeventh) {
  OpenUpgradeTab();
  // Level 30 is the maximum, so item 4, the debuff time, is the one place left to stop. Four rolls
  // take it from 0 to 4.
  for (int i = 0; i < 7; ++i)
    if (i != 4) Inventory::Instance().SetItemLevel(static_cast<ItemType>(i), 30);
  for (int roll = 0; roll < 4; ++roll) {
    Upgrades()->UpgradeAdsRandom();
    RollToEnd();
    EXPECT_EQ(Upgrades()->selectNumber, 4) << roll;
    ASSERT_TRUE(Click("OnClickUpgradeDonePannelClose"));
  }
  EXPECT_EQ(Inventory::Instance().GetItemLevel(ItemType::UPGRADE_DEBUFF_TIME), 4);
  EXPECT_EQ(Inventory::Instance().GetUpgradeCount(), 0) << "free rolls do not raise the price";
}

TEST_F(UpgradeMenuTest, TabsAreIgnoredWhileTheRouletteRolls) {
  OpenUpgradeTab();
  ASSERT_TRUE(Click("upgradeBtn"));
  // The home button still accepts the press while its effect is dropped; the upgrade button,
  // checked below, refuses the press itself.
  ASSERT_TRUE(Click("homeButton"));
  EXPECT_EQ(ui->currentOpenMenu, Menu::Upgrade);
  BackKey();
  EXPECT_EQ(ui->currentOpenMenu, Menu::Upgrade);
  EXPECT_FALSE(Click("upgradeBtn")) << "not pressable while rolling";
  RollToEnd();
  ASSERT_TRUE(Click("OnClickUpgradeDonePannelClose"));
  ASSERT_TRUE(Click("homeButton"));
  EXPECT_EQ(ui->currentOpenMenu, Menu::Home);
}

TEST_F(UpgradeMenuTest, LevelLabelsAndTheStatusPanel) {
  OpenMenus();
  Inventory& inv = Inventory::Instance();
  inv.SetItemLevel(ItemType::UPGRADE_SPEED, 9);
  inv.SetItemLevel(ItemType::UPGRADE_BOOST_TIME, 30);
  ASSERT_TRUE(Click("upgradeButton"));
  const auto& labels = Upgrades()->upgradeItemLevelLabels;
  // Level 0 leaves the label empty. The labels are indexed by item type: 1 is speed, 2 is boost
  // time.
  EXPECT_EQ(TextOf(labels[0]), "");
  EXPECT_EQ(TextOf(labels[1]), "Lv9");
  EXPECT_EQ(TextOf(labels[2]), "Lv MAX");
  const UpgradeStatus* s = Upgrades()->upgradeStatus;
  ASSERT_NE(s, nullptr);
  // A level adds 0.1 to the base 3.5, so level 9 gives 3.5 + 0.9 = 4.4. Boost time grows likewise
  // from 3 s to 6 s at level 30.
  EXPECT_EQ(TextOf(s->speedInfo), "4.4");
  EXPECT_EQ(TextOf(s->boostInfo), "6초");

  inv.SetItemLevel(ItemType::UPGRADE_SPEED, 0);
  inv.SetItemLevel(ItemType::UPGRADE_BOOST_TIME, 0);
  // The levels changed while the tab was open, so the panel must be refreshed before its base
  // values are read.
  Upgrades()->PlayerUpgradeInfoRefresh();
  const Text* all[] = {s->hpInfo, s->speedInfo, s->boostInfo, s->feverTimeInfo, s->debuffInfo, s->bonusScoreInfo,
                       s->posionInfo};
  const char* want[] = {"50", "3.5", "3초", "5초", "0초", "0%", "0%"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(TextOf(all[i]), want[i]) << i;

  // The debuff shortening carries a minus once there is something to shorten, never on zero.
  for (const auto& [level, text] : {std::pair{0, "0초"}, {1, "-0.1초"}, {7, "-0.7초"}, {30, "-3초"}}) {
    // A level takes off 0.1 s: 7 gives 0.7 and 30 gives 3, written without a decimal.
    inv.SetItemLevel(ItemType::UPGRADE_DEBUFF_TIME, level);
    Upgrades()->PlayerUpgradeInfoRefresh();
    EXPECT_EQ(TextOf(s->debuffInfo), text) << "level " << level;
  }
}

TEST_F(UpgradeMenuTest, TheFreeUpgradeCountsDownSixHours) {
  OpenUpgradeTab();
  // 21600 s is 6 x 3600, shown with hours. A second may pass before the label is read, so two
  // readings are accepted.
  ControlLogic::instance->SetItemCoolTimeSetup(Environment::One_Day_Upgrade, 21600);
  Frames(2);
  EXPECT_FALSE(Upgrades()->specialButton->interactable);
  const std::string shown = TextOf(Upgrades()->limitlabel);
  EXPECT_TRUE(shown == "06:00:00" || shown == "05:59:59") << shown;
  EXPECT_TRUE(Shown(Upgrades()->limitlabel->gameObject()));
}
}  // namespace
