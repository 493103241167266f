// The daily quests count what the player did: the distance quest the metres actually run
// (never the two metres behind the start line), and the claim-count quest's row shows its new
// progress as soon as another quest's reward is claimed.
#include <cmath>

#include "engine/ui/Text.h"
#include "menus/MenuSceneFixture.h"
#include "progression/QuestData.h"
#include "progression/QuestItem.h"
#include "progression/QuestManager.h"

namespace {
class QuestCountsTest : public MenuSceneTest {
 protected:
  const QuestData& Quest(QuestClearCondition c) const {
    for (const auto& q : ControlLogic::instance->dailyQuest)
      if (q->GetQuestClearCondition() == c) return *q;
    throw std::logic_error("no such daily quest");
  }
  QuestItem* Row(int i) const {
    return ui->questBoard->GetComponent<QuestManager>()->dailyQuests[static_cast<size_t>(i)]->GetComponent<QuestItem>();
  }
  // One run from the stage select to the results, `seconds` long; the metres it ran.
  float OneRun(float seconds) {
    if (!Click("OnClickStageSelectOpen") || !EnterChosenStage()) return -1;
    TouchNothingOnTheTrack();
    StartRun();
    Seconds(seconds);
    const float ran = logic->distance;
    logic->hp = 0;
    FramesUntil([&] { return logic->gamestate == GameState::Wait; }, 600);
    Click("OnClickExitRevivePannel");
    FramesUntil([&] { return Button::FindActiveByName("resultHomeBtn") != nullptr; }, 1200);
    Click("resultHomeBtn");
    FramesUntil([] { return Environment::Instance().currentView == Environment::GameScreen::MenuUI; }, 600);
    Seconds(1.5f);
    return ran;
  }
};

TEST_F(QuestCountsTest, TheDistanceQuestCountsTheMetresActuallyRun) {
  OpenMenus();
  float total = 0;
  for (const float seconds : {4.0f, 9.0f}) {
    const float ran = OneRun(seconds);
    ASSERT_GT(ran, 0);
    total += ran;
  }
  ASSERT_TRUE(Click("OnClickShowQuestboard"));
  const float counted = Quest(QuestClearCondition::DISTANCE).GetCurrentQuestState();
  // Whole metres, so at most one short of the sum; never the start line's two metres a run.
  EXPECT_LE(counted, std::floor(total));
  EXPECT_GE(counted, std::floor(total) - 1);
  const std::string target = "/1500";
  EXPECT_EQ(TextOf(Row(2)->sliderLabel), std::to_string(static_cast<int>(counted)) + target);
}

TEST_F(QuestCountsTest, TheClaimCountRowShowsItsProgressRightAfterAClaim) {
  OpenMenus();
  ASSERT_TRUE(Click("upgradeButton"));
  ASSERT_TRUE(Click("upgradeBtn"));  // the free first upgrade clears the upgrade quest
  ASSERT_TRUE(FramesUntil([&] { return Button::FindActiveByName("OnClickUpgradeDonePannelClose") != nullptr; }, 600));
  ASSERT_TRUE(Click("OnClickUpgradeDonePannelClose"));
  ASSERT_TRUE(Click("homeButton"));
  ASSERT_TRUE(Click("OnClickShowQuestboard"));
  EXPECT_EQ(TextOf(Row(0)->sliderLabel), "0/4");
  ASSERT_TRUE(Click("earnBtn5"));
  EXPECT_EQ(TextOf(Row(5)->earnLabel), "완료");
  EXPECT_EQ(Quest(QuestClearCondition::QUEST_CLEAR_COUNT).GetCurrentQuestState(), 1);
  EXPECT_EQ(TextOf(Row(0)->sliderLabel), "1/4") << "the board did not have to be opened again";
}
}  // namespace
