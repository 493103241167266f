/*
 * On each update, adds a finished run's kills to the stored total, then reports every achievement
 * that is reached but not yet marked. Totals are the saved amount plus the run under way, and
 * InRunThatCounts drops the live part once the run is over, so that nothing counts twice. The
 * marks are bits of one number in the preferences.
 */
#include "services/AchievementWatch.h"

#include <memory>

#include "engine/PlayerPrefs.h"
#include "progression/StageData.h"
#include "progression/StageProperties.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "services/GameGpgsManager.h"
#include "storage/GameRecordManager.h"

namespace {
using Kind = GameGpgsManager::AchievementType;
constexpr int kKinds = 8;
constexpr int kStageTwoIndex = 1;
// Eight kinds give (1 << 8) - 1 = 255, bits 0 to 7 set.
constexpr uint32_t kAllReported = (1u << kKinds) - 1;
// The thresholds of the kill and distance achievements.
constexpr int kKills[] = {100, 3000, 5000};
constexpr float kMetres[] = {1000, 10000, 42195};

ControlLogic* Logic() { return ControlLogic::instance; }
}  // namespace

void AchievementWatch::Start() {
  // Bits beyond the known kinds are masked off, as they would keep the test for kAllReported in
  // Update from ever matching.
  reported_ = static_cast<uint32_t>(PlayerPrefs::GetInt(REPORTED_KEY, 0)) & kAllReported;
  storedKills_ = PlayerPrefs::GetInt(TOTAL_KILL_KEY, 0);
  if (std::shared_ptr<StageData> two = StageProperties::Instance().BuildStageData(kStageTwoIndex))
    stageTwoDistance_ = two->GetStageClearCondition();
}

// A run counts from its first step until it ends: once over, its distance is in the records
// and its kills in the stored total.
bool AchievementWatch::InRunThatCounts() const {
  const ControlLogic* logic = Logic();
  if (logic == nullptr || Environment::Instance().currentView != Environment::GameScreen::Ingame) return false;
  using S = ControlLogic::GameState;
  const S s = logic->gamestate;
  return s == S::Play || s == S::Pause || s == S::Wait || s == S::BONUS_STAGE;
}

int AchievementWatch::TotalKills() const {
  return storedKills_ + (InRunThatCounts() ? Logic()->killingScore : 0);
}

float AchievementWatch::TotalDistance() const {
  return GameRecordManager::Instance().GetRecordDistance() + (InRunThatCounts() ? Logic()->distance : 0.0f);
}

// GameOver lasts for many updates, so runCounted_ lets the kills in only once, and the next run's
// Init clears it. With 90 stored and 15 struck the total becomes 105 and stays there.
void AchievementWatch::CountFinishedRun() {
  const ControlLogic* logic = Logic();
  if (logic == nullptr) return;
  using S = ControlLogic::GameState;
  if (logic->gamestate == S::Init) runCounted_ = false;
  if (logic->gamestate != S::GameOver || runCounted_) return;
  runCounted_ = true;
  if (logic->killingScore <= 0) return;
  storedKills_ += logic->killingScore;
  PlayerPrefs::SetInt(TOTAL_KILL_KEY, storedKills_);
  PlayerPrefs::Save();
}

bool AchievementWatch::Reached(int kind) const {
  switch (static_cast<Kind>(kind)) {
    case Kind::Welcome_HelloWorld: return true;
    case Kind::Open_Stage2: return TotalDistance() >= stageTwoDistance_;
    case Kind::Kill_Vazir_100:
    case Kind::Kill_Vazir_3000:
    // The offset from the group's first kind is the index into the thresholds, so the kinds of a
    // group must be consecutive and in rising order: one past Kill_Vazir_100 gives 3000.
    case Kind::Kill_Vazir_5000: return TotalKills() >= kKills[kind - static_cast<int>(Kind::Kill_Vazir_100)];
    case Kind::Distance_1000:
    case Kind::Distance_10000:
    case Kind::Distance_42195: return TotalDistance() >= kMetres[kind - static_cast<int>(Kind::Distance_1000)];
  }
  return false;
}

// Uses the service without a null check; Update has made that check before calling.
void AchievementWatch::Report(int kind) {
  GameGpgsManager::instance->AchievementProgress(static_cast<Kind>(kind), 100);
  reported_ |= 1u << kind;
  PlayerPrefs::SetInt(REPORTED_KEY, static_cast<int>(reported_));
  PlayerPrefs::Save();
}

void AchievementWatch::Update() {
  // Comes before both early returns, so kills still add up while signed out or after the last
  // achievement.
  CountFinishedRun();
  if (reported_ == kAllReported) return;
  // Reported only while signed in, so an unlock the service never heard of is tried again.
  GameGpgsManager* games = GameGpgsManager::instance;
  if (games == nullptr || !games->IsSignedIn()) return;
  for (int kind = 0; kind < kKinds; ++kind)
    if ((reported_ & (1u << kind)) == 0 && Reached(kind)) Report(kind);
}
