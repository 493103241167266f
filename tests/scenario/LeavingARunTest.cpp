// Leaving a run, whatever mode it was in (slow, boost, revive immunity, the three phases of
// bonus time, fever) and however it is left (the pause panel's retry or home, the results'
// retry or home): the next run and the menus start clean, with no sequence of the old run
// still running, no mode on, and no bonus coin of it left on the track.
#include <string>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "services/ServicesFixture.h"
#include "world/MemoryPool.h"

namespace {
enum class Mode { Slow, Boost, ReviveImmunity, BonusNotice, BonusLeadIn, BonusCountDown, Fever };
enum class Way { PauseRetry, PauseHome, ResultsRetry, ResultsHome };

const char* Name(Mode m) {
  const char* names[] = {"slow", "boost", "revive immunity", "bonus notice", "bonus lead-in", "bonus count-down", "fever"};
  return names[static_cast<int>(m)];
}
const char* Name(Way w) {
  const char* names[] = {"pause retry", "pause home", "results retry", "results home"};
  return names[static_cast<int>(w)];
}
bool GoesHome(Way w) { return w == Way::PauseHome || w == Way::ResultsHome; }
bool ThroughResults(Way w) { return w == Way::ResultsRetry || w == Way::ResultsHome; }
// Health does not drain in bonus time or revive immunity, so those runs cannot end in the
// results.
bool CanDie(Mode m) { return m == Mode::Slow || m == Mode::Boost || m == Mode::Fever; }

// The sounds of the run's modes; none may play in the menus.
const std::vector<std::string> kModeSounds = {"AudioAssets/SFX/boost",         "AudioAssets/SFX/bonus_time",
                                              "AudioAssets/SFX/bonus_out",     "AudioAssets/SFX/speedup_Active",
                                              "AudioAssets/SFX/sfx_slow_item", "AudioAssets/BGM/bonus"};

class LeavingARunTest : public ServicesTest {
 protected:
  void TakeAllLetters() {
    for (int code = Environment::CODE_ALPHA_B; code <= Environment::CODE_ALPHA_S; ++code) logic->EarnBonusAlphabet(code);
  }

  void StartMode(Mode m) {
    switch (m) {
      case Mode::Slow: logic->EarnSlowItem(); break;
      case Mode::Boost: logic->EarnSpeedUpItem(); break;
      case Mode::ReviveImmunity:
        logic->hp = 0;
        ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Wait; }, 60));
        logic->PlayerReviveInGameOver(ControlLogic::ReviveType::Reward_Revive);
        ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 400));
        break;
      case Mode::BonusNotice:
        TakeAllLetters();
        ASSERT_TRUE(FramesUntil([&] { return logic->isBonusTime; }, 10));
        break;
      case Mode::BonusLeadIn:
        TakeAllLetters();
        ASSERT_TRUE(FramesUntil([&] { return logic->isStartBonusCountDown; }, 400));
        break;
      case Mode::BonusCountDown:
        TakeAllLetters();
        ASSERT_TRUE(FramesUntil([&] { return logic->isBonusTime && logic->bonusTime < 10; }, 600));
        break;
      case Mode::Fever:
        logic->feverNumber = 99;
        ASSERT_TRUE(FramesUntil([&] { return logic->isFeverImmune; }, 10));
        break;
    }
    Seconds(0.5f);
  }

  void Leave(Way w) {
    if (ThroughResults(w)) {
      logic->hp = 0;
      ASSERT_TRUE(Press("OnClickExitRevivePannel"));
      ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::GameOver; }, 600));
      Frames(30);
      Tap();
      ASSERT_TRUE(Press(w == Way::ResultsRetry ? "resultRetryBtn" : "resultHomeBtn"));
      return;
    }
    ASSERT_TRUE(Press("pauseButton"));
    ASSERT_EQ(logic->gamestate, GameState::Pause);
    ASSERT_TRUE(Press(w == Way::PauseRetry ? "pauseRetryButton" : "pauseHomeButton"));
  }

  // Presses a button as soon as it can be pressed, within 10 s.
  bool Press(const std::string& name) {
    const bool found = FramesUntil(
        [&] {
          Button* b = Button::FindActiveByName(name);
          return b != nullptr && b->interactable;
        },
        600);
    if (!found || !Click(name)) return false;
    Frames(1);
    return true;
  }

  // Every mode flag of the run is off, the speed is the plain one and the runner looks normal.
  std::string Dirty() const {
    std::string out;
    auto flag = [&](bool on, const char* what) {
      if (on) out += std::string(what) + " ";
    };
    flag(logic->isSlowMode, "isSlowMode");
    flag(logic->isEarnSpeedUp, "isEarnSpeedUp");
    flag(logic->isReviveImmune, "isReviveImmune");
    flag(logic->isFeverImmune, "isFeverImmune");
    flag(logic->isStartBonusCountDown, "isStartBonusCountDown");
    flag(logic->isBonusTime, "isBonusTime");
    flag(logic->isChangeMusic, "isChangeMusic");
    flag(logic->bonusBoostDelayCount != 3.0f, "bonusBoostDelayCount");
    flag(!(logic->playerSprite->color == Color::white()), "sprite colour");
    flag(manager->speed != Environment::playerDefaultSpeed, "speed");
    flag(ActiveBonusCoins() > 0, "bonus coins");
    return out;
  }

  int ActiveBonusCoins() const {
    int n = 0;
    for (GameObject* c : MemoryPool::instance->bonusCoinPool) n += c != nullptr && c->activeSelf();
    return n;
  }

  int ModeSoundsPlayed() const {
    int n = 0;
    for (const std::string& s : kModeSounds) n += PlayedCount(s);
    return n;
  }

  // Frames for `seconds` of game time; the first frame where something of the old run shows.
  std::string StaysClean(float seconds, const char* where) {
    const uint64_t end = engine_->fixedStepCount() + static_cast<uint64_t>(seconds / Engine::kFixedDeltaTime);
    while (engine_->fixedStepCount() < end) {
      engine_->Frame();
      const std::string d = Dirty();
      if (!d.empty()) return std::string(where) + ": " + d;
    }
    return "";
  }

  // The menus after a go-home: clean for a while and silent of the run's modes; then the next
  // run is started from the stage select.
  std::string CheckMenusThenStartAgain() {
    if (!FramesUntil([] { return Environment::Instance().currentView == Environment::GameScreen::MenuUI; }, 600))
      return "never reached the menus";
    const int sounds = ModeSoundsPlayed();
    std::string d = StaysClean(6, "menus");
    if (!d.empty()) return d;
    if (ModeSoundsPlayed() != sounds) return "a mode's sound played in the menus";
    if (!Press("OnClickStageSelectOpen") || !Press("stageSelectButton")) return "could not start again";
    if (!FramesUntil([] { return Environment::Instance().currentView == Environment::GameScreen::Ingame; }, 600))
      return "never reached the run";
    return "";
  }

  // The next run: clean while it waits for its touch and for its first seconds of play.
  std::string CheckNextRun() {
    if (!FramesUntil([&] { return logic->gamestate == GameState::Init && !logic->isBlockSwipe; }, 600))
      return "the next run never waited for its touch";
    std::string d = StaysClean(1, "waiting for the touch");
    if (!d.empty()) return d;
    TouchNothingOnTheTrack();
    StartRun();
    return StaysClean(6, "the next run");
  }
};

TEST_F(LeavingARunTest, NothingOfTheRunLeftReachesTheNextRunOrTheMenus) {
  for (Mode m : {Mode::Slow, Mode::Boost, Mode::ReviveImmunity, Mode::BonusNotice, Mode::BonusLeadIn,
                 Mode::BonusCountDown, Mode::Fever})
    for (Way w : {Way::PauseRetry, Way::PauseHome, Way::ResultsRetry, Way::ResultsHome}) {
      if (ThroughResults(w) && !CanDie(m)) continue;
      SCOPED_TRACE(std::string(Name(m)) + " left by " + Name(w));
      Fresh();
      LoadWithServices();
      StartRun();
      Seconds(1);
      StartMode(m);
      Leave(w);
      if (GoesHome(w)) {
        EXPECT_EQ(CheckMenusThenStartAgain(), "");
      }
      EXPECT_EQ(CheckNextRun(), "");
    }
}

// The next bonus time after one left from the pause panel is a whole one: its music, its
// lead-in and its ten seconds.
TEST_F(LeavingARunTest, TheBonusTimeAfterOneLeftMidwayIsWhole) {
  LoadWithServices();
  StartRun();
  Seconds(1);
  StartMode(Mode::BonusCountDown);
  Seconds(3);
  Leave(Way::PauseRetry);
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Init && !logic->isBlockSwipe; }, 600));
  TouchNothingOnTheTrack();
  StartRun();
  const int music = PlayedCount("AudioAssets/BGM/bonus");
  TakeAllLetters();
  ASSERT_TRUE(FramesUntil([&] { return logic->isBonusTime; }, 10));
  const uint64_t start = engine_->fixedStepCount();
  ASSERT_TRUE(FramesUntil([&] { return logic->isStartBonusCountDown; }, 400));
  const uint64_t leadIn = engine_->fixedStepCount();
  ASSERT_TRUE(FramesUntil([&] { return !logic->isBonusTime; }, 1200));
  const uint64_t end = engine_->fixedStepCount();
  EXPECT_EQ(PlayedCount("AudioAssets/BGM/bonus"), music + 1) << "the bonus music plays again";
  EXPECT_NEAR(static_cast<double>(leadIn - start) * Engine::kFixedDeltaTime, 1.9, 0.05) << "announcement";
  EXPECT_NEAR(static_cast<double>(end - leadIn) * Engine::kFixedDeltaTime, 13.0, 0.1) << "lead-in and count-down";
}

// Bonus coins laid ahead of the runner go with the bonus time that was left: the next run,
// outside bonus time, finds none of them on its track (so none can pay gold).
TEST_F(LeavingARunTest, BonusCoinsOfALeftBonusTimeAreNotThereInTheNextRun) {
  for (Way w : {Way::PauseRetry, Way::PauseHome}) {
    SCOPED_TRACE(Name(w));
    Fresh();
    LoadWithServices();
    StartRun();
    StartMode(Mode::BonusCountDown);
    ASSERT_GT(ActiveBonusCoins(), 0) << "bonus coins lie ahead";
    Leave(w);
    if (GoesHome(w)) {
      ASSERT_EQ(CheckMenusThenStartAgain(), "");
    }
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Init && !logic->isBlockSwipe; }, 600));
    EXPECT_EQ(ActiveBonusCoins(), 0);
    EXPECT_TRUE(MemoryPool::instance->IsRevertBonusTime()) << "the spawner takes fresh bonus pivots next time";
    TouchNothingOnTheTrack();
    StartRun();
    Seconds(12);
    EXPECT_EQ(ActiveBonusCoins(), 0) << "the run passed where they lay";
  }
}
}  // namespace
