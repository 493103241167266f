/*
 * Turns events of a run into progress on the daily quests and carries that progress to and from
 * the record. During a run, Update calls WatchRun, which compares ControlLogic's counters with the
 * values last seen and passes the differences to Add; events from elsewhere come in through
 * Report. Add calls Refresh first, so a new day or newly built quests are dealt with before
 * progress is added. Add only sets dirty_, and the write follows when the run ends, is left or the
 * app pauses, while Report saves at once.
 */
#include "progression/QuestProgress.h"
#include "engine/SaveTransaction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/PlayerPrefs.h"
#include "progression/QuestData.h"
#include "progression/QuestManager.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "storage/GameRecordManager.h"

namespace {
ControlLogic* Logic() { return ControlLogic::instance; }

// Today's date as "yyyy-MM-dd", written into `buffer` (asked every frame of a run, so no
// string is built).
std::string_view Today(std::array<char, 32>& buffer) {
  const DateTime now = DateTime::Now();
  const int n = std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
  // snprintf returns the length it wanted to write, or a negative number on failure, so the length
  // is clamped before it becomes a size.
  return std::string_view(buffer.data(), static_cast<size_t>(std::clamp(n, 0, 10)));
}
// The quests reset only when the date moves forward: a clock set back keeps the day's
// quests (and their taken marks) rather than clearing them. An unreadable day resets.
bool IsNewDay(std::string_view today) {
  if (PlayerPrefs::StringIs(QuestProgress::QUEST_DAY_KEY, today)) return false;
  const std::string stored = PlayerPrefs::GetString(QuestProgress::QUEST_DAY_KEY);
  if (stored.size() != 10 || today.size() != 10) return stored != today;
  // Zero padding makes text order equal to date order: month "09" sorts before "10".
  return std::string_view(stored) < today;
}
}  // namespace

void QuestProgress::Awake() { instance = this; }

QuestProgress::~QuestProgress() {
  // Another component may have registered itself since, and its pointer must survive the end of
  // this one.
  if (instance == this) instance = nullptr;
}

void QuestProgress::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool QuestProgress::StoredDayIsToday() {
  std::array<char, 32> buffer{};
  return PlayerPrefs::StringIs(QUEST_DAY_KEY, Today(buffer));
}

void QuestProgress::Refresh() {
  ControlLogic* logic = Logic();
  if (logic == nullptr) return;
  GameRecordManager& records = GameRecordManager::Instance();
  std::array<char, 32> buffer{};
  const std::string_view today = Today(buffer);
  if (IsNewDay(today)) {
    SaveTransaction newDay;  // cleared quests and the new day are saved together
    records.InitDailyQuest();
    records.SaveRecord();
    PlayerPrefs::SetString(QUEST_DAY_KEY, today);
    PlayerPrefs::Save();
    logic->DailyQuesetInit();
    // New quests may be allocated at the old address, so the remembered pointer is cleared rather
    // than compared.
    restored_ = nullptr;
  }
  if (logic->dailyQuest[0] == nullptr) logic->DailyQuesetInit();
  // The first quest's address stands for the whole set. While it is unchanged the stored states
  // are already in the quests, and a stored 120 would be added a second time.
  if (restored_ == logic->dailyQuest[0].get()) return;
  for (size_t i = 0; i < logic->dailyQuest.size(); ++i) {
    QuestData* q = logic->dailyQuest[i].get();
    if (q == nullptr) continue;
    const float state = records.GetDailyQuestState(static_cast<int>(i));
    const bool taken = state == QuestManager::TAKEN_STATE;
    // For a target of 300, a stored 120 adds 120, while the taken marker adds 300, so the marker
    // itself never becomes progress.
    q->IncreaseProgress(q->GetQuestClearCondition(), taken ? q->GetClearCondition() : state);
    if (taken) q->EarnQuestReward();
  }
  restored_ = logic->dailyQuest[0].get();
}

void QuestProgress::Save() {
  ControlLogic* logic = Logic();
  if (logic == nullptr) return;
  std::array<float, Environment::DailyQuestCount> states{};
  for (size_t i = 0; i < states.size() && i < logic->dailyQuest.size(); ++i) {
    const QuestData* q = logic->dailyQuest[i].get();
    // The marker replaces the progress so that Refresh can tell a claimed quest from one that is
    // finished but unclaimed, which stores its plain progress.
    if (q != nullptr) states[i] = q->IsEarnQuestReward() ? QuestManager::TAKEN_STATE : q->GetCurrentQuestState();
  }
  GameRecordManager::Instance().SaveDailyQuestState(states);
  GameRecordManager::Instance().SaveRecord();
  dirty_ = false;
}

void QuestProgress::Report(QuestClearCondition condition, float value) {
  // Without an instance the report is dropped, which is why QuestItem stores its mark through
  // QuestManager in that case.
  if (instance == nullptr) return;
  instance->Add(condition, value);
  instance->Save();
}

void QuestProgress::Add(QuestClearCondition condition, float value) {
  ControlLogic* logic = Logic();
  if (logic == nullptr || value <= 0) return;
  // This may replace the quests in the logic, so it has to come before the loop; progress added to
  // the old objects would be lost.
  Refresh();
  for (auto& q : logic->dailyQuest)
    if (q != nullptr && q->GetQuestClearCondition() == condition && !q->IsQuestCleared()) {
      q->IncreaseProgress(condition, value);
      dirty_ = true;
    }
}

void QuestProgress::Update() {
  ControlLogic* logic = Logic();
  if (logic == nullptr) return;
  const bool inRun = Environment::Instance().currentView == Environment::GameScreen::Ingame;
  if (inRun) WatchRun();
  // Stored once the run is over or left, not every frame.
  const bool over = logic->gamestate == ControlLogic::GameState::GameOver;
  // wasInRun_ still holds the previous frame's view, so leaving the run is seen on exactly one
  // frame. Save clears dirty_, which keeps the game-over state from writing again on each frame.
  if (dirty_ && (over || (wasInRun_ && !inRun))) Save();
  wasInRun_ = inRun;
}

void QuestProgress::WatchRun() {
  // Update has already checked that the logic exists.
  ControlLogic& logic = *Logic();
  // When the counter falls from 40 to 0 nothing is reported, but the stored value follows it down,
  // so the next kill counts as 1.
  if (logic.killingScore > lastKills_) Add(QuestClearCondition::KILL_VAZIR, static_cast<float>(logic.killingScore - lastKills_));
  lastKills_ = logic.killingScore;
  // A run starts 2 m behind the line (and a new run starts from the last one's distance):
  // only metres past the line count.
  const float d = std::max(logic.distance, 0.0f);
  if (d > lastDistance_) metres_ += d - lastDistance_;
  lastDistance_ = d;
  // Only whole metres are reported and the fraction is carried over: 0.7 and then 0.6 more report
  // 1 and leave about 0.3.
  if (metres_ >= 1) {
    const float whole = std::floor(metres_);
    Add(QuestClearCondition::DISTANCE, whole);
    metres_ -= whole;
  }
  // Counted on the frame the flag turns on, so a bonus time lasting many frames counts once; the
  // revive flag below works the same way.
  if (logic.isBonusTime && !wasBonus_) Add(QuestClearCondition::BONUS_TIME_COUNT, 1);
  wasBonus_ = logic.isBonusTime;
  if (logic.isReviveImmune && !wasReviving_) Add(QuestClearCondition::REVIVE_COUNT, 1);
  wasReviving_ = logic.isReviveImmune;
}

void QuestProgress::OnApplicationPause(bool paused) {
  // A paused app may be ended by the system without another Update, so pending progress is written
  // now.
  if (paused && dirty_) Save();
}
