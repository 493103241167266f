/*
 * Pins down the five built-in stages and how a player unlocks them. StageProperties builds a
 * locked stage by index or by id, and the stage takes the total distance recorded at that moment,
 * so the tests set the distance first and build afterwards. IsCleard turns a reached threshold
 * into a stored 1 under the stage id in PlayerPrefs, and ShowUnlockPannel turns that into a 2 once
 * the unlock has been announced. Saved values are proved by dropping the in-memory store and
 * reading the file again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "progression/StageProperties.h"
#include "ProgressionTestFixture.h"

namespace {
using SC = StageClearCondition;

struct StageRowCase {
  int index;
  const char* id;
  SC condition;
  float threshold;
  const char* title;
  const char* subtitle;
  const char* mission;
  const char* comment;
  const char* nextId;
  // nullptr stands for "no progress text", which is what a threshold of 0 gives.
  const char* progress;
};

// Indexes count from 0 and ids from 1, so index 4 is i-5. Its nextId, i-6, names a stage the
// catalogue does not hold.
const StageRowCase kRows[] = {
    {0, "i-1", SC::INFINITE, 0.0f, "1.교실", "인싸를 처치하기 좋은 필드입니다. 인싸들을 모두 처치하세요!",
     "mis-tuto-01", "cmt-tuto-01", "i-2", nullptr},
    {1, "i-2", SC::INFINITE, 3855.0f, "2.대학로", "대학로에 등장하는 인싸들을 모두 처치하세요!",
     "mis-tuto-02", "cmt-tuto-02", "i-3", "0/3855"},
    {2, "i-3", SC::INFINITE, 95000.0f, "3.강남거리",
     "강남거리 인싸가 몰려옵니다. 인싸들을 모두 처치하세요!", "mis-inf-03", "cmt-inf-03", "i-4",
     "0/95000"},
    {3, "i-4", SC::INFINITE, 205000.0f, "업데이트예정", "다음 업데이트를 기대해주세요.", "mis-inf-04",
     "cmt-inf-04", "i-5", "0/205000"},
    {4, "i-5", SC::CHALLENGE, 1.0f, "업데이트예정", "다음 업데이트를 기대해주세요.", "mis-inf-04",
     "cmt-inf-04", "i-6", "0/1"},
};

TEST_F(ProgressionTest, CatalogueRowsAreBuiltLockedByIndexAndById) {
  const StageProperties& catalogue = StageProperties::Instance();
  EXPECT_EQ(catalogue.StageMax(), 5);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.id);
    auto byIndex = catalogue.BuildStageData(row.index);
    auto byId = catalogue.BuildStageData(row.id);
    ASSERT_TRUE(byIndex && byId);
    // Both lookups must give the same content, so one set of checks runs over the two objects.
    for (const auto& stage : {byIndex, byId}) {
      EXPECT_TRUE(stage->IsLocked());
      EXPECT_EQ(stage->CurrentStageId(), row.id);
      EXPECT_EQ(stage->GetClearConditionType(), row.condition);
      EXPECT_FLOAT_EQ(stage->GetStageClearCondition(), row.threshold);
      EXPECT_EQ(stage->StageTitleString(), row.title);
      EXPECT_EQ(stage->StageSubtitleString(), row.subtitle);
      EXPECT_EQ(stage->StageMissionString(), row.mission);
      EXPECT_EQ(stage->StageMissionCommentString(), row.comment);
      EXPECT_EQ(stage->NextStageId(), row.nextId);
      // The accessor returns an optional: a row without progress text has to compare equal to
      // nullopt, not to an empty string.
      EXPECT_EQ(stage->GetStageClearProgressString(),
                row.progress ? std::optional<std::string>(row.progress) : std::nullopt);
      EXPECT_FALSE(stage->IsInfiniteMode() || stage->IsBossMode() || stage->IsTutorialMode());
      EXPECT_EQ(stage->FirstClearReward(), 0);
      EXPECT_FALSE(stage->IsExistsDialogQueue());
    }
  }
}

struct AvailabilityCase {
  float total;
  const char* id;
  bool available;
};

TEST_F(ProgressionTest, StageIsAvailableOnceTheTotalDistanceReachesItsThreshold) {
  // Most thresholds are tried just below and exactly at the limit, because reaching the value
  // already counts: 3854.9 keeps i-2 closed and 3855 opens it.
  const AvailabilityCase cases[] = {
      {0.0f, "i-1", true},          {3854.9f, "i-2", false},     {3855.0f, "i-2", true},
      {0.0f, "i-5", false},         {1.0f, "i-5", true},         {94999.0f, "i-3", false},
      {95000.0f, "i-3", true},      {204999.0f, "i-4", false},   {205000.0f, "i-4", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.total));
    // Has to come before the build, since a stage does not follow later changes of the total.
    SetTotalDistance(c.total);
    auto stage = StageProperties::Instance().BuildStageData(c.id);
    ASSERT_TRUE(stage);
    // The same question asked in two ways: with a distance passed in, and with the distance the
    // stage took when it was built.
    EXPECT_EQ(stage->IsStageClear(GameRecordManager::Instance().GetRecordDistance()), c.available);
    EXPECT_EQ(stage->IsStageCleared(), c.available);
  }
}

struct InvalidCase {
  const char* name;  // nullptr: look the stage up by `index` instead
  int index;
  const char* log;
};

TEST_F(ProgressionTest, UnknownStagesGiveNoDataAndALogLine) {
  // An id can fail at two points. "i-6" is well formed and becomes index 5, so the index check
  // rejects it and logs 5. The other names fail while being read and are logged as given,
  // including the capital letter, the trailing space and the number 0.
  const InvalidCase cases[] = {
      {"i-6", 0, "uidStage is not valid uidStage: 5\n"},
      {"x", 0, "stageName is not valid stageName: x\n"},
      {"", 0, "stageName is not valid stageName: \n"},
      {"i-0", 0, "stageName is not valid stageName: i-0\n"},
      {"I-1", 0, "stageName is not valid stageName: I-1\n"},
      {"i-1 ", 0, "stageName is not valid stageName: i-1 \n"},
      {nullptr, 5, "uidStage is not valid uidStage: 5\n"},
      {nullptr, 100, "uidStage is not valid uidStage: 100\n"},
      {nullptr, -1, "uidStage is not valid uidStage: -1\n"},
  };
  Log::SetQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    // Capture restarts for each case, so the comparison below sees the lines of a single lookup.
    Log::StartCapture();
    auto stage = c.name ? StageProperties::Instance().BuildStageData(c.name)
                        : StageProperties::Instance().BuildStageData(c.index);
    EXPECT_EQ(Log::StopCapture(), c.log);
    EXPECT_EQ(stage, nullptr);
  }
  Log::StartCapture();
  // The cast selects the overload that takes a name; a null name is reported like an empty one.
  EXPECT_EQ(StageProperties::Instance().BuildStageData(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(Log::StopCapture(), "stageName is not valid stageName: \n");
  // The quiet flag is shared by the whole process, so it is put back for the tests that follow.
  Log::SetQuiet(false);
}

TEST_F(ProgressionTest, EachBuildIsANewObjectWithTheDistanceOfThatMoment) {
  SetTotalDistance(100.0f);
  auto first = StageProperties::Instance().BuildStageData("i-2");
  auto second = StageProperties::Instance().BuildStageData("i-2");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Progress belongs to the object: 100 + 50 gives 150 here, while the second stage stays at 100.
  first->AddProgress(50.0f);
  EXPECT_FLOAT_EQ(first->TotalRe(), 150.0f);
  EXPECT_FLOAT_EQ(second->TotalRe(), 100.0f);

  SetTotalDistance(4000.0f);
  // Still holds the 100 from its own build, far below 3855. The stage built on the next line sees
  // 4000 and counts as cleared.
  EXPECT_FALSE(second->IsStageCleared());
  EXPECT_TRUE(StageProperties::Instance().BuildStageData(1)->IsStageCleared());
}

TEST_F(ProgressionTest, IsCleardStoresTheUnlockOnceAndSavesIt) {
  SetTotalDistance(3854.9f);
  auto below = StageProperties::Instance().BuildStageData("i-2");
  EXPECT_FALSE(below->IsCleard());
  // A failed check must leave no key behind, not even a 0.
  EXPECT_FALSE(PlayerPrefs::HasKey("i-2"));

  SetTotalDistance(3855.0f);
  auto stage = StageProperties::Instance().BuildStageData("i-2");
  EXPECT_TRUE(stage->IsCleard());
  PlayerPrefs::ResetForTests();  // read back from the file: the store was saved
  EXPECT_EQ(PlayerPrefs::GetInt("i-2"), 1);
  // Announced in between: a second IsCleard must not write 1 over the 2.
  EXPECT_TRUE(stage->ShowUnlockPannel());
  EXPECT_TRUE(stage->IsCleard());
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("i-2"), 2);
}

TEST_F(ProgressionTest, IsCleardKeepsAStoredUnlockWhateverTheDistance) {
  // An unlock stored by hand while the total is still short of 95000: the stored value alone has
  // to be enough for IsCleard.
  PlayerPrefs::SetInt("i-3", 1);
  auto stage = StageProperties::Instance().BuildStageData("i-3");
  EXPECT_FALSE(stage->IsStageCleared());
  EXPECT_TRUE(stage->IsCleard());
  EXPECT_EQ(PlayerPrefs::GetInt("i-3"), 1);
}

TEST_F(ProgressionTest, UnlockAnnouncementShowsOnceAtTheEndOfTheCrossingRun) {
  // One end-of-run check, as the game-over screen makes it.
  const auto endOfRun = [](float runDistance) {
    // Runs add up in the recorded total: 3000, then 3854, then 3855, which is the first total to
    // reach the threshold of i-2.
    GameRecordManager::Instance().AddRecordDistance(runDistance);
    auto second = StageProperties::Instance().BuildStageData(1);
    // IsCleard stands first because it also stores the unlock. A stage that is not cleared, or was
    // already announced, falls through to false.
    if (second->IsCleard() && !second->IsShowUnlockPannel()) return second->ShowUnlockPannel();
    return false;
  };
  EXPECT_FALSE(endOfRun(3000.0f));
  EXPECT_FALSE(endOfRun(854.0f));  // 3854 m
  EXPECT_TRUE(endOfRun(1.0f));     // 3855 m
  EXPECT_FALSE(endOfRun(500.0f));
  EXPECT_EQ(PlayerPrefs::GetInt("i-2"), 2);
}

TEST_F(ProgressionTest, ShowUnlockPannelIsTrueOnlyForAClearedUnannouncedStage) {
  auto stage = StageProperties::Instance().BuildStageData("i-2");
  EXPECT_FALSE(stage->ShowUnlockPannel());  // not cleared
  EXPECT_FALSE(PlayerPrefs::HasKey("i-2"));
  SetTotalDistance(5000.0f);
  // Built again because the earlier object keeps the distance from before the change.
  stage = StageProperties::Instance().BuildStageData("i-2");
  ASSERT_TRUE(stage->IsCleard());
  EXPECT_FALSE(stage->IsShowUnlockPannel());
  EXPECT_TRUE(stage->ShowUnlockPannel());
  EXPECT_TRUE(stage->IsShowUnlockPannel());
  // The first call stored the 2, so asking again on the same object gives false.
  EXPECT_FALSE(stage->ShowUnlockPannel());
  EXPECT_EQ(PlayerPrefs::GetInt("i-2"), 2);
}
}  // namespace
