/*
 * Checks the six daily quests of the catalogue and the rules a quest follows once it is built. The
 * catalogue hands out a new, locked quest at each build; locking freezes its properties and is
 * what allows progress to be counted. Progress is clamped for each condition and summed for the
 * whole quest, while the progress text is refreshed separately and may lag behind the count. Log
 * quieting and capture are global, so tests that switch them on also switch them off.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "progression/QuestDataBuilder.h"
#include "progression/QuestProperties.h"

namespace {
using QC = QuestClearCondition;
using Reward = Environment::QuestRewardType;

struct DailyRow {
  int number;
  const char* id;
  const char* title;
  QC condition;
  float target;
  Reward rewardType;
  int reward;
  const char* progress;
};

// The expected catalogue, with the text of a quest nobody has started. Titles repeat the target,
// so a changed target needs a new title and progress text as well.
const DailyRow kDaily[] = {
    {0, "quest-d0", "일일퀘스트4회 클리어", QC::QUEST_CLEAR_COUNT, 4, Reward::Diamond, 200, "0/4"},
    {1, "quest-d1", "인싸 300명 처치", QC::KILL_VAZIR, 300, Reward::Gold, 1000, "0/300"},
    {2, "quest-d2", "1500m 달리기", QC::DISTANCE, 1500, Reward::Gold, 3000, "0/1500"},
    {3, "quest-d3", "보너스 타임 5회", QC::BONUS_TIME_COUNT, 5, Reward::Gold, 5000, "0/5"},
    {4, "quest-d4", "부활 2회", QC::REVIVE_COUNT, 2, Reward::Diamond, 50, "0/2"},
    {5, "quest-d5", "업그레이드 1회 시도", QC::TRY_UPGRADE, 1, Reward::Diamond, 50, "0/1"},
};

// Expects a locked quest with no progress yet. It is also used after writes to a locked quest, to
// show that they left no trace.
void ExpectRow(const QuestData& quest, const DailyRow& row) {
  EXPECT_TRUE(quest.IsLocked());
  EXPECT_EQ(quest.CurrentQuestID(), row.id);
  EXPECT_EQ(quest.QuestTitle(), row.title);
  EXPECT_EQ(quest.GetQuestClearCondition(), row.condition);
  EXPECT_FLOAT_EQ(quest.GetConditionTarget(row.condition), row.target);
  EXPECT_EQ(quest.QuestRewardType(), row.rewardType);
  EXPECT_EQ(quest.FirstClearReward(), row.reward);
  EXPECT_TRUE(quest.IsDailyQuest());
  EXPECT_FALSE(quest.IsWeekQuest());
  EXPECT_EQ(quest.NextQuestID(), "null");
  // This is the sum of the targets of all conditions; it equals the row's target because a daily
  // quest has just one.
  EXPECT_FLOAT_EQ(quest.GetClearCondition(), row.target);
  EXPECT_FLOAT_EQ(quest.GetCurrentQuestState(), 0.0f);
  EXPECT_FALSE(quest.IsQuestCleared());
  EXPECT_FALSE(quest.IsEarnQuestReward());
  EXPECT_EQ(quest.GetStageClearProgressString(row.condition), row.progress);
  // A condition the quest does not count has no text at all, rather than "0/0".
  EXPECT_EQ(quest.GetStageClearProgressString(QC::STAGE_OPEN), std::nullopt);
}

TEST(QuestCatalogueTest, SixDailyQuestsByNumberByIdAndAtCreation) {
  const QuestProperties& catalogue = QuestProperties::Instance();
  for (const auto& row : kDaily) {
    SCOPED_TRACE(row.id);
    auto byNumber = catalogue.DailyQuestDataBuild(row.number);
    auto byId = catalogue.DailyQuestDataBuild(row.id);
    ASSERT_TRUE(byNumber && byId);
    // Compares the pointers: two builds of one quest must be separate objects, or progress made on
    // one would appear in the other.
    EXPECT_NE(byNumber, byId);
    ExpectRow(*byNumber, row);
    ExpectRow(*byId, row);
    ASSERT_TRUE(catalogue.DailyQuest()[static_cast<std::size_t>(row.number)]);
    EXPECT_EQ(catalogue.DailyQuest()[static_cast<std::size_t>(row.number)]->CurrentQuestID(),
              row.id);
  }
}

TEST(QuestCatalogueTest, UnknownQuestsGiveNone) {
  const QuestProperties& catalogue = QuestProperties::Instance();
  for (int number : {6, 7, -1, std::numeric_limits<int>::max()})
    EXPECT_EQ(catalogue.DailyQuestDataBuild(number), nullptr) << number;
  // Ids must match exactly: a different case, a trailing space or a bare prefix finds nothing.
  for (const char* id : {"quest-d6", "", "quest-d", "Quest-d0", "quest-d0 ", "null"})
    EXPECT_EQ(catalogue.DailyQuestDataBuild(id), nullptr) << id;
  // The cast selects the C string form, which must accept null.
  EXPECT_EQ(catalogue.DailyQuestDataBuild(static_cast<const char*>(nullptr)), nullptr);
}

class QuestProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    quest = QuestProperties::Instance().DailyQuestDataBuild("quest-d1");
    ASSERT_TRUE(quest);
  }
  void TearDown() override { Log::SetQuiet(false); }

  // A missing text becomes "?", so a test fails on the comparison instead of throwing on an empty
  // optional.
  std::string Text() const { return quest->GetStageClearProgressString(QC::KILL_VAZIR).value_or("?"); }

  std::shared_ptr<QuestData> quest;
};

TEST_F(QuestProgressTest, ProgressIsClampedToTheTarget) {
  // Capture works even though the fixture has made the log quiet.
  Log::StartCapture();
  quest->IncreaseProgress(QC::KILL_VAZIR, 350.0f);
  // The log shows the count before clamping, 0 + 350, beside the target; the stored progress below
  // is 300.
  EXPECT_EQ(Log::StopCapture(), "진행도 >>.350   >> MAX  300\n");
  EXPECT_FLOAT_EQ(quest->GetConditionProgress(QC::KILL_VAZIR), 300.0f);
  EXPECT_FLOAT_EQ(quest->GetCurrentQuestState(), 300.0f);
  EXPECT_TRUE(quest->IsQuestCleared());
  EXPECT_EQ(Text(), "300/300");

  // At the target, further steps keep it there.
  quest->IncreaseProgress(QC::KILL_VAZIR, 5.0f);
  EXPECT_FLOAT_EQ(quest->GetCurrentQuestState(), 300.0f);
  EXPECT_EQ(Text(), "300/300");
}

TEST_F(QuestProgressTest, ConditionsTheQuestDoesNotCountChangeNothing) {
  Log::StartCapture();
  quest->IncreaseProgress(QC::DISTANCE, 100.0f);
  // Numbers outside the quest's own condition, a negative one included, must be turned away before
  // anything is logged or counted.
  quest->IncreaseProgress(static_cast<QC>(12), 100.0f);
  quest->IncreaseProgress(static_cast<QC>(-1), 100.0f);
  EXPECT_EQ(Log::StopCapture(), "");
  EXPECT_FLOAT_EQ(quest->GetCurrentQuestState(), 0.0f);
  EXPECT_FLOAT_EQ(quest->GetConditionProgress(QC::DISTANCE), 0.0f);
  EXPECT_EQ(Text(), "0/300");
}

TEST_F(QuestProgressTest, BadStepsAreIgnored) {
  for (float step : {-5.0f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()}) {
    quest->IncreaseProgress(QC::KILL_VAZIR, step);
    EXPECT_FLOAT_EQ(quest->GetCurrentQuestState(), 0.0f) << step;
    EXPECT_EQ(Text(), "0/300");
  }
  // A NaN or infinity let into the sum would stay there, so a normal step afterwards must still
  // count from 0.
  quest->IncreaseProgress(QC::KILL_VAZIR, 3.0f);
  EXPECT_FLOAT_EQ(quest->GetCurrentQuestState(), 3.0f);
}

// The three lists run in parallel, one entry per step, and must have the same length.
struct RefreshCase {
  const char* name;
  std::vector<float> steps;
  std::vector<const char*> texts;  // the progress text after each step
  std::vector<bool> logsEnd;       // whether that step logged "end"
};

TEST_F(QuestProgressTest, TextRefreshesOnlyOnceMoreThanOneUnitGathered) {
  // Steps gather until they exceed 1, and only then is the text rewritten. Halves gather 0.5, 1.0
  // and 1.5: the third refreshes, and 1.5 prints as 2. In the last case the first step gathers 2
  // and refreshes; were the gathered amount then cleared, the next step of 1 would not exceed 1
  // and the text would stay at "2/300" instead of "3/300".
  const RefreshCase cases[] = {
      {"two single steps", {1, 1}, {"0/300", "2/300"}, {true, false}},
      {"one big step", {350}, {"300/300"}, {false}},
      {"half steps", {0.5f, 0.5f, 0.5f}, {"0/300", "0/300", "2/300"}, {true, true, false}},
      {"carry after a refresh", {2, 1, 1}, {"2/300", "3/300", "4/300"}, {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since gathered steps would otherwise carry over from the case
    // before.
    auto fresh = QuestProperties::Instance().DailyQuestDataBuild(1);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      Log::StartCapture();
      fresh->IncreaseProgress(QC::KILL_VAZIR, c.steps[i]);
      const std::string log = Log::StopCapture();
      EXPECT_EQ(fresh->GetStageClearProgressString(QC::KILL_VAZIR), c.texts[i]) << "step " << i;
      // "end" is logged exactly by the steps that leave the text as it was.
      EXPECT_EQ(log.ends_with("\nend\n"), c.logsEnd[i]) << log;
    }
  }
}

TEST_F(QuestProgressTest, InitProgressStartsTheCountAgain) {
  quest->IncreaseProgress(QC::KILL_VAZIR, 300.0f);
  ASSERT_TRUE(quest->IsQuestCleared());
  quest->InitProgress(QC::KILL_VAZIR);
  EXPECT_FLOAT_EQ(quest->GetCurrentQuestState(), 0.0f);
  EXPECT_FLOAT_EQ(quest->GetConditionProgress(QC::KILL_VAZIR), 0.0f);
  EXPECT_FALSE(quest->IsQuestCleared());
  // The accumulator starts again too: a single step of 1 does not refresh the text.
  quest->IncreaseProgress(QC::KILL_VAZIR, 1.0f);
  // InitProgress resets the count but not the text, so the old text stays until a refresh,
  // although the count is now 1.
  EXPECT_EQ(Text(), "300/300");
}

TEST(QuestDataTest, ProgressNeedsALockedQuest) {
  // A quest made directly starts unlocked: it takes conditions but refuses progress.
  QuestData editable;
  editable.AddClearCondition(QC::KILL_VAZIR, 10.0f);
  try {
    editable.IncreaseProgress(QC::KILL_VAZIR, 1.0f);
    // Does not end the test, so the check that nothing was counted still runs.
    ADD_FAILURE() << "no error raised";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Stage Data is not Locked");
  }
  EXPECT_FLOAT_EQ(editable.GetConditionProgress(QC::KILL_VAZIR), 0.0f);
}

TEST(QuestDataTest, LockedQuestIgnoresSettersButTakesARewardType) {
  auto quest = QuestProperties::Instance().DailyQuestDataBuild(0);
  // The values written here differ from those of quest-d0, so a setter that got through would fail
  // the row check.
  quest->SetQuestTitle("x");
  quest->SetCurrentQuestID("x");
  quest->SetNextQuestID("x");
  quest->SetQuestRewardType(Reward::Gold);
  quest->SetFirstClearReward(1);
  quest->SetIsDailyQuest(false);
  quest->SetIsWeekQuest(true);
  quest->AddClearCondition(QC::DISTANCE, 10.0f);
  ExpectRow(*quest, kDaily[0]);
  // The row check looks only at the quest's own condition, so the added one is checked here; a
  // condition without a target reads as 0.
  EXPECT_FLOAT_EQ(quest->GetConditionTarget(QC::DISTANCE), 0.0f);

  // Unlike SetQuestRewardType, this call still takes effect after locking.
  quest->AddRewardType(Reward::None);
  EXPECT_EQ(quest->QuestRewardType(), Reward::None);
}

TEST(QuestDataTest, RewardMarkClearsOnlyBeforeLocking) {
  auto locked = QuestProperties::Instance().DailyQuestDataBuild(2);
  locked->EarnQuestReward();
  // Earning the mark works in either state. Clearing is what depends on the lock: here the mark
  // stays, while the unlocked quest below loses it.
  locked->InitEarnQueestReward(true);
  EXPECT_TRUE(locked->IsEarnQuestReward());

  QuestData editable;
  editable.EarnQuestReward();
  editable.InitEarnQueestReward(false);
  EXPECT_FALSE(editable.IsEarnQuestReward());
}

TEST(QuestDataTest, TargetsOfSeveralConditionsAddUp) {
  // No fixture quiets the log here, so the test does it and undoes it in its last line. The checks
  // between do not return early, so that line is reached.
  Log::SetQuiet(true);
  auto quest = QuestDataBuilder::New()
                   .AddClearCondition(QC::KILL_VAZIR, 3.0f)
                   .AddClearCondition(QC::EARN_GOLD, 7.0f)
                   .SetQuestTitle("no-such-key", 3.0f)
                   .GetDataWithInitAndLockProperties();
  // A title key with no entry is shown as it is.
  EXPECT_EQ(quest->QuestTitle(), "no-such-key");
  // With several conditions, the one added last is reported; the total target is 3 + 7 = 10.
  EXPECT_EQ(quest->GetQuestClearCondition(), QC::EARN_GOLD);
  EXPECT_FLOAT_EQ(quest->GetClearCondition(), 10.0f);
  quest->IncreaseProgress(QC::KILL_VAZIR, 5.0f);
  EXPECT_FLOAT_EQ(quest->GetCurrentQuestState(), 3.0f);
  EXPECT_FALSE(quest->IsQuestCleared());
  // Overshooting the kills again must not stand in for the missing gold.
  quest->IncreaseProgress(QC::KILL_VAZIR, 5.0f);
  // Unclamped kills would add up to 5 + 5 = 10 and meet the total alone. Held at 3, they need the
  // 7 gold to reach 10.
  EXPECT_FALSE(quest->IsQuestCleared());
  quest->IncreaseProgress(QC::EARN_GOLD, 7.0f);
  EXPECT_TRUE(quest->IsQuestCleared());
  Log::SetQuiet(false);
}
}  // namespace
