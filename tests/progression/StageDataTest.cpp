/*
 * Covers the life of a StageData object: open for setters at first, then locked, after which
 * setters are ignored and progress may be added. Locking also fills in mission and comment texts
 * that were left out and makes a registered dialog ready to be fetched. Stages come from three
 * sources here: a bare object, StageDataBuilder for made-up combinations, and the StageProperties
 * catalogue for a real stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "progression/DialogDataBuilder.h"
#include "progression/StageDataBuilder.h"
#include "progression/StageProperties.h"
#include "ProgressionTestFixture.h"

namespace {
using SC = StageClearCondition;

// Runs the call and requires a std::logic_error with this exact text. ADD_FAILURE does not throw,
// so a call that raises nothing is reported and the test goes on; an exception of another type is
// not caught here.
void ExpectNotLocked(const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "no error raised";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Stage Data is not Locked");
  }
}

TEST_F(ProgressionTest, ProgressNeedsALockedStage) {
  // A stage made directly starts out unlocked, unlike those from the catalogue.
  StageData editable;
  ExpectNotLocked([&] { editable.AddProgress(1.0f); });
  ExpectNotLocked([&] { editable.IncreaseProgress(SC::INFINITE, 1.0f); });
  // The refused calls must not have changed the total before they raised their error.
  EXPECT_FLOAT_EQ(editable.TotalRe(), 0.0f);

  editable.InitAndLockProperties();
  editable.AddProgress(12.5f);
  EXPECT_FLOAT_EQ(editable.TotalRe(), 12.5f);
}

TEST_F(ProgressionTest, SettersAreIgnoredOnceTheStageIsLocked) {
  auto stage = StageProperties::Instance().BuildStageData("i-2");
  // The name is there for the failure trace, as a lambda cannot be told apart in the output.
  const struct {
    const char* name;
    std::function<void(StageData&)> change;
  } setters[] = {
      {"SetInfiniteMode", [](StageData& s) { s.SetInfiniteMode(true); }},
      {"SetBossMode", [](StageData& s) { s.SetBossMode(true); }},
      {"SetTutorialMode", [](StageData& s) { s.SetTutorialMode(true); }},
      {"SetNextStageId", [](StageData& s) { s.SetNextStageId("x"); }},
      {"SetCurrentStageId", [](StageData& s) { s.SetCurrentStageId("x"); }},
      {"SetStageTitleString", [](StageData& s) { s.SetStageTitleString("x"); }},
      {"SetStageSubtitleString", [](StageData& s) { s.SetStageSubtitleString("x"); }},
      {"SetStageMissionString", [](StageData& s) { s.SetStageMissionString("x"); }},
      {"SetStageMissionCommentString", [](StageData& s) { s.SetStageMissionCommentString("x"); }},
      {"SetFirstClearReward", [](StageData& s) { s.SetFirstClearReward(500); }},
      {"SetTotalRe", [](StageData& s) { s.SetTotalRe(99999.0f); }},
      {"AddClearCondition", [](StageData& s) { s.AddClearCondition(SC::STORY, 10.0f); }},
  };
  for (const auto& setter : setters) {
    SCOPED_TRACE(setter.name);
    // The same stage goes through the whole table without being rebuilt, and every property is
    // checked after each setter, so a setter that changes some other property is noticed as well.
    setter.change(*stage);
    EXPECT_FALSE(stage->IsInfiniteMode() || stage->IsBossMode() || stage->IsTutorialMode());
    EXPECT_EQ(stage->NextStageId(), "i-3");
    EXPECT_EQ(stage->CurrentStageId(), "i-2");
    EXPECT_EQ(stage->StageTitleString(), "2.대학로");
    EXPECT_EQ(stage->StageSubtitleString(), "대학로에 등장하는 인싸들을 모두 처치하세요!");
    EXPECT_EQ(stage->StageMissionString(), "mis-tuto-02");
    EXPECT_EQ(stage->StageMissionCommentString(), "cmt-tuto-02");
    EXPECT_EQ(stage->FirstClearReward(), 0);
    EXPECT_FLOAT_EQ(stage->TotalRe(), 0.0f);
    EXPECT_FLOAT_EQ(stage->GetStageClearCondition(), 3855.0f);
    // STORY never became a condition of this stage, so it has no progress text. A text here would
    // mean that AddClearCondition got through the lock.
    EXPECT_EQ(stage->GetStageClearProgressString(SC::STORY), std::nullopt);
  }
  // The time-attack flag is the one view that stays settable.
  stage->SetIsTimeAttackStage(true);
  EXPECT_TRUE(stage->IsTimeAttackStage());
}

TEST_F(ProgressionTest, LockingFillsMissionAndCommentLeftOut) {
  auto story = StageDataBuilder::New()
                   .SetCurrentStageId("t-1")
                   .AddClearCondition(SC::INFINITE, 100.5f)
                   .AddClearCondition(SC::STORY, 5.0f)
                   .AddClearCondition(SC::Test_2, 7.0f)
                   .SetFirstClearReward(300)
                   .GetDataWithInitAndLockProperties();
  // Each condition adds one line to the mission, joined by line breaks; Test_2 has no text of its
  // own and gets the one ending in "uk".
  EXPECT_EQ(story->StageMissionString(), "mis-infinite-if\nmis-story-01\nmis-type-uk");
  EXPECT_EQ(story->StageMissionCommentString(), "cmt-type-01");
  // The fraction of 100.5 is not cut off in the text: the target reads 101.
  EXPECT_EQ(story->GetStageClearProgressString(SC::INFINITE), "0/101");
  EXPECT_EQ(story->GetStageClearProgressString(), "0/7");  // highest-numbered condition
  EXPECT_FLOAT_EQ(story->GetStageClearCondition(), 7.0f);   // the last condition added
  EXPECT_EQ(story->GetFirstClearCoin(), 300);

  // Infinite mode is a flag apart from the INFINITE condition. With no condition added there is no
  // mission line and no progress, but the comment still switches from type 01 to type 02.
  auto infinite = StageDataBuilder::New().SetInfiniteMode(true).GetDataWithInitAndLockProperties();
  EXPECT_EQ(infinite->StageMissionString(), "");
  EXPECT_EQ(infinite->StageMissionCommentString(), "cmt-type-02");
  EXPECT_EQ(infinite->GetStageClearProgressString(), std::nullopt);
}

TEST_F(ProgressionTest, ConditionsOutsideTheDeclaredOnesAreIgnored) {
  // A cast can carry a value that the enum does not declare; 7 and -1 test both sides of the
  // range.
  const auto bad = static_cast<SC>(7);
  auto stage = StageDataBuilder::New()
                   .AddClearCondition(SC::INFINITE, 10.0f)
                   .AddClearCondition(bad, 99.0f)
                   .AddClearCondition(static_cast<SC>(-1), 99.0f)
                   .GetDataWithInitAndLockProperties();
  // The two later additions were dropped, so 10 is still the last condition added.
  EXPECT_FLOAT_EQ(stage->GetStageClearCondition(), 10.0f);
  EXPECT_EQ(stage->GetStageClearProgressString(bad), std::nullopt);
  // Must neither raise an error nor count towards the valid condition, hence 0/10 below.
  stage->IncreaseProgress(bad, 1.0f);
  EXPECT_EQ(stage->GetStageClearProgressString(), "0/10");
}

TEST_F(ProgressionTest, IncreaseProgressCountsTowardsAUsedConditionOnly) {
  auto stage = StageProperties::Instance().BuildStageData("i-2");
  stage->IncreaseProgress(SC::STORY, 5.0f);  // not a condition of this stage
  EXPECT_EQ(stage->GetStageClearProgressString(SC::STORY), std::nullopt);
  stage->IncreaseProgress(SC::INFINITE, 1000.0f);
  EXPECT_EQ(stage->GetStageClearProgressString(SC::INFINITE), "1000/3855");
  // Progress stops at the target in the text, and the large negative step further down stops at 0.
  stage->IncreaseProgress(SC::INFINITE, 1e9f);
  EXPECT_EQ(stage->GetStageClearProgressString(SC::INFINITE), "3855/3855");
  stage->IncreaseProgress(SC::INFINITE, -1e9f);
  EXPECT_EQ(stage->GetStageClearProgressString(SC::INFINITE), "0/3855");
}

TEST_F(ProgressionTest, OneRegisteredDialogWaitsAfterLocking) {
  // The builder is used again after the first dialog has been taken from it.
  auto builder = DialogDataBuilder::New();
  auto first = builder.AddDialog("a", "img", "hello").BuildAndDestroySelfWithNoCond();
  auto second = builder.AddDialog("bye").BuildAndDestroySelf(SC::STORY, 3.0f);
  auto stage = StageDataBuilder::New()
                   .AddDialogMessage(first)
                   .AddDialogMessage(second)
                   .AddDialogMessage(nullptr)
                   .GetDataWithInitAndLockProperties();
  ASSERT_TRUE(stage->IsExistsDialogQueue());
  // Fetching takes the dialog out of the queue. Of the three registrations just the first comes
  // through; the second dialog and the null pointer leave nothing waiting.
  EXPECT_EQ(stage->GetCurrenDialogData(), first);
  EXPECT_FALSE(stage->IsExistsDialogQueue());
  EXPECT_EQ(stage->GetCurrenDialogData(), nullptr);
}
}  // namespace
