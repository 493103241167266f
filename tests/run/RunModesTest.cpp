// The run modes through the real main scene: fever fill and drain, bonus time and its
// phases, boost and slow with their exclusions and upgrades, and the two kinds of revive.
#include "run/RunSceneFixture.h"

namespace {
// Puts the run into each of its modes through the calls that items, letters and hits make, then
// measures how long the mode lasts and what it excludes. Durations come from the fixed step count,
// so they do not depend on the frame rate. Upgrade levels are set before the scene is loaded, and
// Fresh forgets them between the rows of a table. Frame limits in FramesUntil only stop a hanging
// test; the checks after it judge the timing.
class RunModesTest : public RunSceneTest {
 protected:
  // Goes through the codes from B to S inclusive, which must stay consecutive for this loop to
  // give exactly the five letters.
  void TakeAllLetters() {
    for (int code = Environment::CODE_ALPHA_B; code <= Environment::CODE_ALPHA_S; ++code) logic->EarnBonusAlphabet(code);
  }
  // The step numbers are unsigned, so b must not come before a. A difference of 198 steps gives
  // 3.96 seconds.
  double SecondsBetween(const StepRecord* a, const StepRecord* b) const {
    return static_cast<double>(b->step - a->step) * Engine::kFixedDeltaTime;
  }
  // Takes the player to the revive offer with obstacle hits (50 - 4 x 15 = -10).
  void HitUntilWait() {
    Hits(4);
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Wait; }, 10));
  }
};

TEST_F(RunModesTest, FeverFillsInAbout12Point4SecondsAndDrainsByTheUpgrade) {
  struct Case {
    int feverLevel;
    double drainSeconds;
  };
  // Each fever level adds 0.018 seconds to the drain: level 10 gives 3.96 + 0.18 = 4.14, and level
  // 30 gives 3.96 + 0.54 = 4.5.
  for (const Case c : {Case{0, 3.96}, Case{10, 4.14}, Case{30, 4.5}}) {
    Inventory::Instance().SetItemLevel(ItemType::UPGRADE_FEVER_TIME, c.feverLevel);
    LoadMainScene();
    const uint64_t before = StartRun();
    ASSERT_TRUE(FramesUntil([&] { return logic->isFeverImmune; }, 1000));
    const StepRecord* on = FirstStep([](const StepRecord& s) { return s.isFeverImmune; });
    ASSERT_NE(on, nullptr);
    // 12.4 seconds are 620 steps; the tolerance of 0.03 allows one step either way.
    EXPECT_NEAR(static_cast<double>(on->step - before) * Engine::kFixedDeltaTime, 12.4, 0.03);
    EXPECT_EQ(manager->speed, 7.0f);
    ASSERT_TRUE(FramesUntil([&] { return !logic->isFeverImmune; }, 1000));
    const StepRecord* off = FirstStep([](const StepRecord& s) { return !s.isFeverImmune; }, on->step);
    ASSERT_NE(off, nullptr);
    EXPECT_NEAR(SecondsBetween(on, off), c.drainSeconds, 0.05) << "fever level " << c.feverLevel;
    EXPECT_EQ(logic->feverNumber, 0.0f);
    Fresh();
  }
}

TEST_F(RunModesTest, TheFifthLetterAtAFullishGaugeStartsBonusTimeNotFever) {
  LoadMainScene();
  StartRun();
  // Stops just short of 99, the value other tests set to start a fever. Filling takes about 620
  // steps, some 0.16 each, so the window from 98.8 to 99 is wide enough for a step to land in it.
  ASSERT_TRUE(FramesUntil([&] { return logic->feverNumber >= 98.8f; }, 1000));
  ASSERT_LT(logic->feverNumber, 99.0f);
  TakeAllLetters();
  Steps(1);
  EXPECT_TRUE(logic->isBonusTime);
  EXPECT_FALSE(logic->isFeverImmune);
  EXPECT_EQ(logic->feverNumber, 0.0f);
  const uint64_t from = engine_->fixedStepCount();
  ASSERT_TRUE(FramesUntil([&] { return !logic->isBonusTime; }, 1200));
  for (const StepRecord& r : records_)
    if (r.step >= from && r.isBonusTime) {
      EXPECT_EQ(r.feverNumber, 0.0f) << "the gauge is frozen through bonus time";
    }
  // The gauge was held at zero throughout bonus time, so anything above zero now was gained in
  // these few steps.
  Steps(5);
  EXPECT_GT(logic->feverNumber, 0.0f) << "and fills again afterwards";
}

TEST_F(RunModesTest, BonusTimeIsAnnouncementThenFeverDelayThenTenSeconds) {
  LoadMainScene();
  StartRun();
  Seconds(1);
  // The slow has to be running before the letters arrive, or the check that bonus time ends it
  // would prove nothing.
  logic->EarnSlowItem();
  TakeAllLetters();
  ASSERT_TRUE(FramesUntil([&] { return logic->isBonusTime; }, 10));
  EXPECT_FALSE(logic->isSlowMode) << "bonus time ends a slow";
  const int hp = logic->hp;
  ASSERT_TRUE(FramesUntil([&] { return !logic->isBonusTime; }, 1200));
  for (const StepRecord& r : records_) {
    if (r.isBonusTime) {
      EXPECT_EQ(r.hp, hp) << "no drain during bonus time";
    }
  }

  const StepRecord* start = FirstStep([](const StepRecord& s) { return s.isBonusTime; });
  const StepRecord* fever = FirstStep([](const StepRecord& s) { return s.isStartBonusCountDown; });
  // bonusTime stands at 10 until the count-down moves it. isStartBonusCountDown is already set
  // about 3 seconds earlier, so the two mark different moments.
  const StepRecord* count = FirstStep([](const StepRecord& s) { return s.isBonusTime && s.bonusTime < 10; });
  const StepRecord* end = FirstStep([&](const StepRecord& s) { return !s.isBonusTime; }, start->step);
  ASSERT_TRUE(start && fever && count && end);
  // The phases add up to 1.9 + 3.0 + 10.0 = 14.9 seconds, within the 1200 frames, or 20 seconds,
  // allowed above.
  EXPECT_NEAR(SecondsBetween(start, fever), 1.9, 0.05) << "announcement";
  EXPECT_TRUE(fever->isFeverImmune) << "bonus fever starts with the count-down";
  EXPECT_NEAR(SecondsBetween(fever, count), 3.0, 0.05) << "fever delay";
  EXPECT_NEAR(SecondsBetween(count, end), 10.0, 0.05) << "count-down";
  EXPECT_FALSE(logic->isFeverImmune);
  // The delay counter and the letters are back at their starting values, ready for another bonus
  // time in the same run.
  EXPECT_EQ(logic->bonusBoostDelayCount, 3.0f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(logic->GetAlphaArray(i), 0);
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/bonus_out"), 1);
}

TEST_F(RunModesTest, BonusTimeRunsAtBonusFeverSpeed) {
  LoadMainScene();
  StartRun();
  TakeAllLetters();
  ASSERT_TRUE(FramesUntil([&] { return logic->isBonusTime; }, 10));
  Frames(1);
  EXPECT_EQ(manager->speed, 3.5f) << "the announcement runs at normal speed";
  ASSERT_TRUE(FramesUntil([&] { return logic->isStartBonusCountDown; }, 200));
  Frames(1);
  // Bonus fever is faster than the 7 of an ordinary fever, so this also tells the two apart.
  EXPECT_EQ(manager->speed, 9.0f);
}

TEST_F(RunModesTest, ASecondSpeedUpRestartsTheBoostWithoutASecondSound) {
  LoadMainScene();
  // An item picked up on the way could restart or cancel the boost and spoil the measured time.
  TouchNothingOnTheTrack();
  StartRun();
  logic->EarnSpeedUpItem();
  Seconds(2);
  const uint64_t second = engine_->fixedStepCount();
  logic->EarnSpeedUpItem();
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/speedup_Active"), 1);
  ASSERT_TRUE(FramesUntil([&] { return !logic->isEarnSpeedUp; }, 600));
  const double lasted = static_cast<double>(engine_->fixedStepCount() - second) * Engine::kFixedDeltaTime;
  // Two seconds of the first boost are used up by then. Ignoring the second item would leave 1
  // second, and adding its time would give 4; only a restart gives 3.
  EXPECT_NEAR(lasted, 3.0, 0.05) << "the full boost time from the second item";
}

TEST_F(RunModesTest, SlowAndBoostExcludeEachOther) {
  enum class Mode { Boost, Fever, Bonus };
  struct Case {
    Mode first;
    const char* name;
  };
  for (const Case c : {Case{Mode::Boost, "boost"}, Case{Mode::Fever, "fever"}, Case{Mode::Bonus, "bonus time"}}) {
    LoadMainScene();
    StartRun();
    if (c.first == Mode::Boost) logic->EarnSpeedUpItem();
    if (c.first == Mode::Fever) logic->feverNumber = 99;
    if (c.first == Mode::Bonus) TakeAllLetters();
    // Fever and bonus time begin in a fixed step and not at the call, so the slow item has to wait
    // until the mode is on.
    Steps(2);
    logic->EarnSlowItem();
    Steps(2);
    EXPECT_FALSE(logic->isSlowMode) << "a slow item does nothing during " << c.name;
    EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_slow_item"), 1) << "but its sound plays";
    Fresh();
  }
  // A boost cancels a running slow.
  LoadMainScene();
  StartRun();
  logic->EarnSlowItem();
  Frames(1);
  EXPECT_TRUE(logic->isSlowMode);
  EXPECT_EQ(manager->speed, 1.5f);
  logic->EarnSpeedUpItem();
  Frames(2);
  EXPECT_FALSE(logic->isSlowMode);
  EXPECT_TRUE(logic->isEarnSpeedUp);
  EXPECT_EQ(manager->speed, 7.0f);
  // A speed-up in fever starts no boost.
  logic->feverNumber = 99;
  // The boost from above is still running here, with most of its 3 seconds left. The last check
  // therefore also shows that fever ended it, besides refusing the new one.
  Steps(2);
  ASSERT_TRUE(logic->isFeverImmune);
  logic->EarnSpeedUpItem();
  EXPECT_FALSE(logic->isEarnSpeedUp);
}

TEST_F(RunModesTest, UpgradesAtLevel30EndASlowAtOnceAndStretchABoostToSixSeconds) {
  Inventory::Instance().SetItemLevel(ItemType::UPGRADE_DEBUFF_TIME, 30);
  Inventory::Instance().SetItemLevel(ItemType::UPGRADE_BOOST_TIME, 30);
  LoadMainScene();
  TouchNothingOnTheTrack();
  StartRun();
  logic->EarnSlowItem();
  Steps(1);
  // Each debuff level takes 0.1 seconds off a slow of 3, which leaves nothing at level 30, so the
  // first step already ends it.
  EXPECT_FALSE(logic->isSlowMode);
  Frames(1);
  EXPECT_EQ(manager->speed, 3.5f);

  const uint64_t start = engine_->fixedStepCount();
  logic->EarnSpeedUpItem();
  ASSERT_TRUE(FramesUntil([&] { return !logic->isEarnSpeedUp; }, 600));
  // The boost grows by the same amount per level: 3 + 30 x 0.1 = 6 seconds.
  EXPECT_NEAR(static_cast<double>(engine_->fixedStepCount() - start) * Engine::kFixedDeltaTime, 6.0, 0.05);
}

TEST_F(RunModesTest, TheSlowDurationShrinksWithTheDebuffUpgrade) {
  struct Case {
    int level;
    double seconds;
  };
  for (const Case c : {Case{0, 3.0}, Case{10, 2.0}, Case{25, 0.5}}) {
    Inventory::Instance().SetItemLevel(ItemType::UPGRADE_DEBUFF_TIME, c.level);
    LoadMainScene();
  TouchNothingOnTheTrack();
    StartRun();
    const uint64_t start = engine_->fixedStepCount();
    logic->EarnSlowItem();
    ASSERT_TRUE(FramesUntil([&] { return !logic->isSlowMode; }, 600));
    EXPECT_NEAR(static_cast<double>(engine_->fixedStepCount() - start) * Engine::kFixedDeltaTime, c.seconds, 0.05)
        << "debuff level " << c.level;
    Fresh();
  }
}

TEST_F(RunModesTest, ADiamondReviveRestoresFullHealthAndStartsAFeverOnResume) {
  LoadMainScene();
  StartRun();
  HitUntilWait();
  EXPECT_LT(logic->hp, 0);
  logic->PlayerReviveInGameOver(ControlLogic::ReviveType::UseDia_SuperRevive);
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 400));
  // Health is set to the maximum and not added to what was left, which was below zero. It is read
  // as soon as play resumes, before the drain can lower it.
  EXPECT_EQ(logic->hp, 50);
  const uint64_t resumed = engine_->fixedStepCount();
  Steps(1);
  EXPECT_TRUE(logic->isFeverImmune);
  const StepRecord* fever = FirstStep([](const StepRecord& s) { return s.isFeverImmune; });
  ASSERT_NE(fever, nullptr);
  // The run was far too short to fill the gauge, so a fever in the first step after resuming can
  // only come from the revive.
  EXPECT_LE(fever->step, resumed + 1);
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_revive_currency"), 1);
}

TEST_F(RunModesTest, AnAdvertisementReviveAddsHalfTheMaximumPlusOne) {
  // Three hits and the drain bring health to exactly 0; four hits take it below.
  for (const int hits : {3, 4}) {
    LoadMainScene();
    StartRun();
    Hits(hits);
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Wait; }, 600));
    const int atWait = logic->hp;
    // Compares two truths: health is exactly 0 after three hits and must not be 0 after four.
    EXPECT_EQ(atWait == 0, hits == 3) << atWait;
    const uint64_t revived = engine_->fixedStepCount();
    logic->PlayerReviveInGameOver(ControlLogic::ReviveType::Reward_Revive);
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 400));
    // Half of 50 plus one is 26, added to the health at the offer: 0 becomes 26, and -10 becomes
    // 16. The extra counts from below zero too, so this revive can return much less than half.
    const int after = atWait + 26;
    EXPECT_EQ(logic->hp, after);
    EXPECT_FALSE(logic->isFeverImmune);
    EXPECT_NEAR(static_cast<double>(engine_->fixedStepCount() - revived) * Engine::kFixedDeltaTime, 2.5, 0.05);
    // Immune and blinking for a while after play resumes: no drain.
    EXPECT_TRUE(logic->isReviveImmune);
    Seconds(4);
    EXPECT_EQ(logic->hp, after);
    ASSERT_TRUE(FramesUntil([&] { return !logic->isReviveImmune; }, 600));
    // Blinking changes the sprite's colour, so the end of the immunity has to restore plain white
    // whatever phase the blink was in.
    EXPECT_EQ(logic->playerSprite->color, Color::white());
    Fresh();
  }
}
}  // namespace
