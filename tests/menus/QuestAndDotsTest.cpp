// The quest board's rows in their three states and a claim that pays once, and the alert
// dots on a fresh install and with every upgrade at its maximum.
#include <cmath>
#include <stdexcept>

#include "menus/MenuSceneFixture.h"
#include "progression/QuestData.h"
#include "progression/QuestItem.h"
#include "progression/QuestManager.h"
#include "progression/QuestProgress.h"
#include "ui/UserActionDotControl.h"

namespace {
// Follows the quest rows through in progress, ready and taken, and the alert dots through their
// conditions. The tests change the quest, inventory or cool-down data directly, then let a frame
// run or open the board again and read what the screen shows. Row and Dots look their objects up
// through ui, so OpenMenus has to come first.
class QuestAndDotsTest : public MenuSceneTest {
 protected:
  QuestItem* Row(int i) const {
    return ui->questBoard->GetComponent<QuestManager>()->dailyQuests[static_cast<size_t>(i)]->GetComponent<QuestItem>();
  }
  UserActionDotControl* Dots() const { return ui->startMenu->GetComponent<UserActionDotControl>(); }
};

TEST_F(QuestAndDotsTest, FreshQuestsAreInProgressAndAClearedOnePaysOnce) {
  OpenMenus();
  ASSERT_TRUE(Click("OnClickShowQuestboard"));
  ASSERT_TRUE(Shown(ui->questBoard));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TextOf(Row(i)->earnLabel), "진행중") << i;
    EXPECT_FALSE(Row(i)->earnBtn->interactable) << i;
    // Only the part before the target is compared, so the check holds for every quest whatever its
    // target is.
    EXPECT_EQ(TextOf(Row(i)->sliderLabel).substr(0, 2), "0/") << i;
    EXPECT_EQ(TextOf(Row(i)->questTypeLabel), "일일") << i;
  }
  EXPECT_EQ(TextOf(Row(0)->rewardValueLabel), "x200");

  QuestData& q = *ControlLogic::instance->dailyQuest[0];
  q.IncreaseProgress(q.GetQuestClearCondition(), q.GetClearCondition());
  // The progress was added while the board was open, so it is closed and opened again before the
  // row's label is read.
  ASSERT_TRUE(Click("OnClickCloseQuestBoard"));
  ASSERT_TRUE(Click("OnClickShowQuestboard"));
  EXPECT_EQ(TextOf(Row(0)->earnLabel), "받기");
  const int gold = Inventory::Instance().GetCoin(), dia = Inventory::Instance().GetDiamond();
  ASSERT_TRUE(Click("earnBtn0"));
  // Adds up the gains in gold and diamonds, so the check holds whichever currency the row pays,
  // and a reward paid in both would show as too much.
  const int paid = Inventory::Instance().GetCoin() - gold + Inventory::Instance().GetDiamond() - dia;
  EXPECT_EQ(paid, 200);
  EXPECT_EQ(TextOf(Row(0)->earnLabel), "완료");
  EXPECT_TRUE(Shown(Row(0)->questClearPannel));
  EXPECT_FALSE(Click("earnBtn0"));
  // Calls the handler directly, past the button that already refuses the press. The row itself
  // must turn down the second claim, so the total stays at 200.
  Row(0)->OnClickEarnReward();
  EXPECT_EQ(Inventory::Instance().GetCoin() - gold + Inventory::Instance().GetDiamond() - dia, 200);
  EXPECT_EQ(GameRecordManager::Instance().GetDailyQuestState(0), QuestManager::TAKEN_STATE) << "kept in the record file";
}

TEST_F(QuestAndDotsTest, DotsOnAFreshInstallAndWithEveryUpgradeAtMaximum) {
  OpenMenus();
  Frames(1);
  UserActionDotControl* d = Dots();
  EXPECT_TRUE(d->bottomShopDot->activeSelf());
  EXPECT_TRUE(d->upgradeDot->activeSelf()) << "0 gold buys the free first upgrade";
  EXPECT_TRUE(d->bottomUpgradeDot->activeSelf());
  EXPECT_TRUE(d->freeUpgradeDot->activeSelf());
  EXPECT_TRUE(d->freeGoldDot->activeSelf());
  EXPECT_TRUE(d->freeDiaDot->activeSelf());
  EXPECT_TRUE(d->leadAdbuttonDot->activeSelf());

  // Starts a cool-down of one second. The fixture's clock runs on game time, so the 1.1 seconds
  // waited below are enough to end it and bring the dot back.
  ControlLogic::instance->SetItemCoolTimeSetup(Environment::FREE_GOLD, 1);
  Frames(1);
  EXPECT_FALSE(d->freeGoldDot->activeSelf());
  Seconds(1.1f);
  EXPECT_TRUE(d->freeGoldDot->activeSelf());

  for (int i = 0; i < 7; ++i) Inventory::Instance().SetItemLevel(static_cast<ItemType>(i), 30);
  // With a million gold the price cannot be what keeps the dots off, so only the level of 30 can.
  Inventory::Instance().SetCoin(1000000);
  Frames(1);
  EXPECT_FALSE(d->upgradeDot->activeSelf());
  EXPECT_FALSE(d->bottomUpgradeDot->activeSelf());
}
}  // namespace

namespace {
class DailyQuestFeedTest : public MenuSceneTest {
 protected:
  // Finds the quest by its condition and not by its place in the list. It returns a reference, so
  // with no match it has to throw. Call it again after a Restart, as the old reference belongs to
  // the earlier scene.
  const QuestData& Quest(QuestClearCondition c) const {
    for (const auto& q : ControlLogic::instance->dailyQuest)
      if (q->GetQuestClearCondition() == c) return *q;
    throw std::logic_error("no such daily quest");
  }
};

TEST_F(DailyQuestFeedTest, RunsAndUpgradesFeedTheQuestsWhichSurviveARestartButNotANewDay) {
  OpenMenus();
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  ASSERT_TRUE(EnterChosenStage());
  StartRun();
  for (int i = 0; i < 3; ++i) logic->IncreaseKillingScore();
  Seconds(1);
  EXPECT_EQ(Quest(QuestClearCondition::KILL_VAZIR).GetCurrentQuestState(), 3);
  // A second at 3.5 m/s from 2 m behind the start line: one whole metre past it.
  EXPECT_NEAR(Quest(QuestClearCondition::DISTANCE).GetCurrentQuestState(), std::floor(logic->distance), 1) << "whole metres run";
  // Ends the run by setting the state directly. The two frames after it give the game time to
  // handle the end before the restart takes the engine away.
  logic->SetState(GameState::GameOver);
  Frames(2);

  Restart();
  ASSERT_TRUE(Click("upgradeButton"));
  ASSERT_TRUE(Click("upgradeBtn"));
  Seconds(2);  // the upgrade counts once its roulette has given the level
  ui->OnClickShowQuestboard();
  EXPECT_EQ(Quest(QuestClearCondition::KILL_VAZIR).GetCurrentQuestState(), 3) << "kept in the record file";
  EXPECT_TRUE(Quest(QuestClearCondition::TRY_UPGRADE).IsQuestCleared());

  PlayerPrefs::SetString(QuestProgress::QUEST_DAY_KEY, "2026-12-22");  // as if stored yesterday
  // Saved before the restart, because Restart clears the preferences held in memory and only what
  // is in the files comes back. The day written is the one before the fixture's fixed clock, so
  // the stored count of 3 must fall to 0.
  PlayerPrefs::Save();
  Restart();
  ui->OnClickShowQuestboard();
  EXPECT_EQ(Quest(QuestClearCondition::KILL_VAZIR).GetCurrentQuestState(), 0) << "a new day starts over";
}
}  // namespace
