// The run's state machine and counters through the real main scene: the reset before the
// first touch, the start, health drain and its end, hits, coins, records, the cool-down
// store and what advances during a pause.
#include <cmath>

#include "engine/DateTime.h"
#include "run/RunSceneFixture.h"

namespace {
class ControlLogicTest : public RunSceneTest {};

TEST_F(ControlLogicTest, BeforeTheFirstTouchEverythingStaysReset) {
  // Set before the scene loads. Level 4 raises the full health from 50 to the 54 expected below.
  Inventory::Instance().SetItemLevel(ItemType::UPGRADE_HP, 4);
  LoadMainScene();
  Frames(30);
  // Whatever happens while the run waits is undone on the next frame.
  logic->hp = 3;
  logic->feverNumber = 60;
  logic->comboNumber = 7;
  // The letter N fills slot 2, which is read back further down.
  logic->EarnBonusAlphabet(Environment::CODE_ALPHA_N);
  logic->player->transform().localPosition = {1.2f, 40, 0};
  Frames(2);
  EXPECT_EQ(logic->gamestate, GameState::Init);
  EXPECT_EQ(logic->hp, 54);
  EXPECT_EQ(logic->maxHp, 54);
  EXPECT_EQ(logic->feverNumber, 0.0f);
  EXPECT_EQ(logic->comboNumber, 0);
  EXPECT_EQ(logic->GetAlphaArray(2), 0);
  EXPECT_EQ(logic->player->transform().localPosition, Vector3(0, -2, 0));
  EXPECT_EQ(camera->transform().localPosition, Vector3(0, 0, -10));
  EXPECT_EQ(logic->currentStageid, "i-1");
  ASSERT_NE(logic->stageData, nullptr);
  for (const auto& q : logic->dailyQuest) EXPECT_NE(q, nullptr);
}

TEST_F(ControlLogicTest, OnlyANewTouchWhileSwipesAreFreeStartsTheRun) {
  LoadMainScene();
  logic->BlockingSwipe();
  Down(kFingerX, kFingerY);
  Frames(2);
  EXPECT_EQ(logic->gamestate, GameState::Init) << "a touch while swipes are blocked starts nothing";
  logic->UnblockSwipe();
  // Swipes are free again by now, so the one thing that still prevents a start is that the touch
  // is not new.
  Move(kFingerX + 40, kFingerY);  // the same finger, now dragging
  Frames(2);
  EXPECT_EQ(logic->gamestate, GameState::Init) << "a drag that began earlier starts nothing";
  // The finger has to leave the screen first, or the touch made by StartRun would not count as
  // new.
  Up();
  Frames(1);
  StartRun();
  EXPECT_EQ(ui->currentOpenMenu, GameUIControl::OpenMenu::Ingame);
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_start"), 1);
}

TEST_F(ControlLogicTest, HealthDrainsAPointEvery52StepsAndTheRunEndsAfterOneRevive) {
  LoadMainScene();
  // The drain alone: the runner touches nothing on the track (no potions, no obstacles).
  TouchNothingOnTheTrack();
  const uint64_t before = StartRun();
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate != GameState::Play; }, 4000));
  EXPECT_EQ(logic->gamestate, GameState::Wait);
  // Point k is lost at the 52nd step of each period; the step after the 50th point ends it.
  for (int k : {1, 2, 25, 50}) {
    const StepRecord* r = FirstStep([&](const StepRecord& s) { return s.hp == 50 - k; }, before + 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->step - before, static_cast<uint64_t>(52 * k)) << "point " << k;
  }
  const StepRecord* wait = FirstStep([](const StepRecord& s) { return s.state == GameState::Wait; });
  ASSERT_NE(wait, nullptr);
  // Health reaches 0 at step 2600, and the run reacts one step later, at 2601.
  EXPECT_EQ(wait->step - before, 52u * 50u + 1u);

  // The revive offer was shown; an advertisement pays for the revive.
  ui->isReviveShowed = true;
  logic->PlayerReviveInGameOver(ControlLogic::ReviveType::Reward_Revive);
  // Play does not have to resume at once, so the test waits for it instead of checking straight
  // after the call.
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 400));
  EXPECT_EQ(logic->hp, 26);
  // Nothing on the track is touched, so the remaining points drain away as before. This time the
  // run goes to GameOver without passing through Wait.
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate != GameState::Play; }, 6000));
  EXPECT_EQ(logic->gamestate, GameState::GameOver) << "the revive offer shows once a run";
  EXPECT_EQ(logic->hp, 0);
}

TEST_F(ControlLogicTest, ObstacleHitsWithinTheImmunityCostOnce) {
  struct Case {
    int stepsBetween;
    int lost;
  };
  // lost is the total of both hits. 50 steps (1 second) after the first hit the second is still
  // free; at 53 steps it costs another 15.
  for (const Case c : {Case{1, 15}, Case{40, 15}, Case{50, 15}, Case{53, 30}, Case{80, 30}}) {
    LoadMainScene();
    StartRun();
    const int start = logic->hp;
    logic->CollisionObstacle(15);
    EXPECT_EQ(start - logic->hp, 15);
    EXPECT_TRUE(logic->isCollisionImmune);
    Steps(static_cast<uint64_t>(c.stepsBetween));
    const int beforeSecond = logic->hp;  // the drain may have taken a point meanwhile
    logic->CollisionObstacle(15);
    // Takes away the first hit, leaving what the second one cost: 0 or 15.
    EXPECT_EQ(beforeSecond - logic->hp, c.lost - 15) << c.stepsBetween << " steps apart";
    // The sound goes with the damage, so an ignored hit is silent: 15 / 15 is one sound, 30 / 15
    // is two.
    EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_hit_player"), c.lost / 15);
    Fresh();
  }
}

TEST_F(ControlLogicTest, CoinValuesFollowTheStage) {
  struct Case {
    const char* stored;
    const char* stage;
    int perCoin;
  };
  // An empty store falls back to i-1. Just i-2 and i-3 pay more than 1 a coin; i-4 and the unknown
  // i-x pay 1, and the unknown id is kept as it is.
  for (const Case c : {Case{"", "i-1", 1}, Case{"i-1", "i-1", 1}, Case{"i-2", "i-2", 3}, Case{"i-3", "i-3", 5},
                       Case{"i-4", "i-4", 1}, Case{"i-x", "i-x", 1}}) {
    // Stored before the scene loads, so that the run starts with this stage.
    PlayerPrefs::SetString("StageData", c.stored);
    LoadMainScene();
    EXPECT_EQ(logic->CurrentStageId(), c.stage);
    logic->IncreaseEarnCoin();
    logic->IncreaseEarnCoin();
    EXPECT_EQ(logic->earnCoin, 2 * c.perCoin) << c.stored;
    Fresh();
  }
}

TEST_F(ControlLogicTest, SelectStageStoresThePanelIndexPlusOne) {
  LoadMainScene();
  logic->SelectStage(1);
  EXPECT_EQ(PlayerPrefs::GetString("StageData"), "i-2");
  EXPECT_EQ(logic->GetStageNumber(), 2);
  // Throws away the values in memory, so the next read shows what reached the file.
  PlayerPrefs::ResetForTests();  // saved at once
  EXPECT_EQ(PlayerPrefs::GetString("StageData"), "i-2");
}

TEST_F(ControlLogicTest, RecordsCountTiesAsNewAndAreSaved) {
  struct Case {
    float storedDistance, distance;
    int storedKills, kills;
    bool record;
  };
  for (const Case c : {Case{0, 0, 0, 0, true}, Case{41.5f, 41.5f, 9, 9, true}, Case{41.5f, 50, 9, 12, true},
                       Case{41.5f, 41.4f, 9, 8, false}}) {
    LoadMainScene();
    // Neither old record is saved to disk, just set in memory. That is why a run without a new
    // record reads back 0 below instead of 41.5 and 9.
    PlayerPrefs::SetFloat("DISTANCE_SCORE", c.storedDistance);
    PlayerPrefs::SetInt("KILLING_SCORE", c.storedKills);
    logic->distance = c.distance;
    logic->killingScore = c.kills;
    // IsTopDistance and IsKillingScoreNewRecord do more than compare: on a record or a tie they
    // also store the new value and save it.
    EXPECT_EQ(logic->IsTopDistance(), c.record) << c.storedDistance << " vs " << c.distance;
    EXPECT_EQ(logic->IsKillingScoreNewRecord(), c.record) << c.storedKills << " vs " << c.kills;
    PlayerPrefs::ResetForTests();  // what is on disk
    EXPECT_EQ(PlayerPrefs::GetFloat("DISTANCE_SCORE"), c.record ? c.distance : 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("KILLING_SCORE"), c.record ? c.kills : 0);
    Fresh();
  }
}

// A clock on which no time passes, so start and end times can be compared to the second.
double ElapsedForClock() { return 0; }

TEST_F(ControlLogicTest, CoolDownStoreKeepsDatesAndOffsetZeroClearsIt) {
  DateTime::SetFixedClock(DateTime(2026, 12, 23, 10, 0, 0), &ElapsedForClock);
  LoadMainScene();
  logic->SetItemCoolTimeSetup(Environment::FREE_GOLD, 300);
  EXPECT_EQ(logic->GetStartTime("FR_GOLD"), "2026-12-23 10:00:00");
  EXPECT_EQ(logic->GetEndTime("FR_GOLD"), "2026-12-23 10:05:00");
  // 21600 seconds are 6 hours, which moves 10:00 to 16:00. The end time lies under "et_" followed
  // by the id.
  logic->SetItemCoolTimeSetup(Environment::One_Day_Upgrade, 21600);
  PlayerPrefs::ResetForTests();  // every write was saved
  EXPECT_EQ(PlayerPrefs::GetString("et_OD_Up"), "2026-12-23 16:00:00");
  for (double offset : {0.0, -5.0}) {
    // Sets a real cool-down again on each pass, so that there is something for the zero or
    // negative offset to clear.
    logic->SetItemCoolTimeSetup(Environment::FREE_GOLD, 300);
    logic->SetItemCoolTimeSetup(Environment::FREE_GOLD, offset);
    EXPECT_EQ(logic->GetStartTime("FR_GOLD"), "");
    EXPECT_EQ(logic->GetEndTime("FR_GOLD"), "") << offset;
  }
  EXPECT_EQ(logic->GetEndTime("FR_DIA"), "") << "a cool-down never set reads empty";
  EXPECT_EQ(logic->GetEndTime("OD_Up"), "2026-12-23 16:00:00") << "other ids are left alone";
  // The fixed clock is shared state; left in place it would freeze time for later tests.
  DateTime::UseRealClock();
}

TEST_F(ControlLogicTest, DuringPauseOnlyTheHitImmunityAdvances) {
  LoadMainScene();
  StartRun();
  Seconds(2);
  // Sets up a combo, a collected letter and a fresh hit, so that the pause has several running
  // timers to hold or let go.
  logic->StartComboTime();
  logic->EarnBonusAlphabet(Environment::CODE_ALPHA_B);
  logic->CollisionObstacle(15);
  logic->SetState(GameState::Pause);  // the pause button
  // One frame for the pause to take hold; values sampled earlier could still change.
  Frames(1);
  const int hp = logic->hp;
  const float gt = logic->gt, fever = logic->feverNumber, combo = logic->comboTime;
  const Vector3 player = logic->player->transform().localPosition;
  const Vector3 cam = camera->transform().localPosition;
  // Long enough for the hit immunity, which lasts little more than a second, to run out.
  Seconds(2.5f);
  EXPECT_EQ(logic->hp, hp);
  EXPECT_EQ(logic->gt, gt);
  EXPECT_EQ(logic->feverNumber, fever);
  EXPECT_EQ(logic->comboTime, combo);
  EXPECT_TRUE(logic->isComboTime);
  EXPECT_EQ(logic->player->transform().localPosition, player);
  EXPECT_EQ(camera->transform().localPosition, cam);
  EXPECT_FALSE(logic->isCollisionImmune) << "the hit immunity runs out in any state";

  // Closing the pause panel resumes play 3 seconds later.
  const uint64_t closed = engine_->fixedStepCount();
  logic->ChangeStatePauseAndPlay();
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 400));
  // Counted in fixed steps rather than real time, so the speed of the machine does not matter; the
  // tolerance covers the wait being checked once a frame.
  const double seconds = static_cast<double>(engine_->fixedStepCount() - closed) * Engine::kFixedDeltaTime;
  EXPECT_NEAR(seconds, 3.0, 0.05);
  EXPECT_EQ(logic->PauseExitTime(), 3.0f);
}

TEST_F(ControlLogicTest, DuringPauseTheBonusCountDownStopsWhileBoostTimersRunOn) {
  LoadMainScene();
  StartRun();
  // The letter codes are consecutive, so the loop collects the full word, which brings on the
  // bonus.
  for (int code = Environment::CODE_ALPHA_B; code <= Environment::CODE_ALPHA_S; ++code) logic->EarnBonusAlphabet(code);
  // Waits until the count-down has visibly moved below 9.5; pausing before it runs would prove
  // nothing.
  ASSERT_TRUE(FramesUntil([&] { return logic->isBonusTime && logic->bonusTime < 9.5f; }, 800));
  logic->SetState(GameState::Pause);
  Frames(1);
  const float bonus = logic->bonusTime, delay = logic->bonusBoostDelayCount;
  Seconds(3);
  EXPECT_EQ(logic->bonusTime, bonus);
  EXPECT_EQ(logic->bonusBoostDelayCount, delay);
  EXPECT_TRUE(logic->isBonusTime);
  Fresh();

  // The boost is a timed sequence of its own: it runs out during a pause.
  LoadMainScene();
  StartRun();
  logic->EarnSpeedUpItem();
  logic->SetState(GameState::Pause);
  Seconds(3.1f);
  EXPECT_FALSE(logic->isEarnSpeedUp);
}

TEST_F(ControlLogicTest, GameOverEndsEveryMode) {
  LoadMainScene();
  StartRun();
  logic->EarnSlowItem();
  logic->StartComboTime();
  logic->EarnBonusAlphabet(Environment::CODE_ALPHA_O);
  logic->SetState(GameState::GameOver);
  // The modes are ended by the frame after the change of state, not by SetState alone.
  Frames(1);
  EXPECT_FALSE(logic->isSlowMode);
  EXPECT_FALSE(logic->isComboTime);
  EXPECT_EQ(logic->comboNumber, 0);
  EXPECT_EQ(logic->GetAlphaArray(1), 0);
  // Switched on again after the game is already over: the reset has to work on later frames too,
  // not just at the moment the run ends.
  logic->feverNumber = 50;
  logic->isFeverImmune = true;
  Frames(1);
  EXPECT_FALSE(logic->isFeverImmune);
  EXPECT_EQ(logic->feverNumber, 0.0f);
}
}  // namespace
