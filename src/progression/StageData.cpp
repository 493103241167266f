/*
 * Holds a stage's settings, its threshold and progress per StageClearCondition, its dialogs and
 * its unlock state. The plain setters work until InitAndLockProperties builds the texts and locks
 * the stage; AddProgress and IncreaseProgress throw std::logic_error before that point. The unlock
 * state lives in PlayerPrefs under the stage id: 0 is not cleared, 1 is cleared, and 2 means
 * ShowUnlockPannel has had its turn. IsCleard and ShowUnlockPannel move it forward.
 */
#include "progression/StageData.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/PlayerPrefs.h"
#include "progression/ProgressText.h"
#include "storage/GameRecordManager.h"
#include "storage/Localization.h"

namespace {
constexpr const char* kNotLockedError = "Stage Data is not Locked";

bool InRange(StageClearCondition cond) { return IsValidStageClearCondition(cond); }
std::size_t Index(StageClearCondition cond) { return static_cast<std::size_t>(cond); }

// A threshold as a whole number of metres, truncated; values past the int range saturate.
int TruncateToInt(float value) {
  // NaN fails both comparisons below and would reach the cast, where its conversion is undefined.
  if (std::isnan(value)) return 0;
  // The largest int becomes 2147483648 as a float, one more than an int can hold, so equality has
  // to saturate too.
  if (value >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
}  // namespace

StageData::StageData() {
  ++createdCount_;
  ClearInit();
}

void StageData::ClearInit() {
  locked_ = false;
  totalCondition_ = 0.0f;
  totalProgress_ = 0.0f;
  infiniteMode_ = tutorialMode_ = isBossMode_ = false;
  stageTitleString_.clear();
  stageSubtitleString_.clear();
  stageMissionString_.clear();
  stageMissionCommentString_.clear();
  firstClearCoin_ = 0;
  // Starts from the recorded distance, not from zero: with a record of 1200, a stage asking for
  // 1000 passes the next IsCleard.
  totalRecord_ = GameRecordManager::Instance().GetRecordDistance();
  clearCondition_ = 0.0f;
  registeredDialogs_.clear();
  waitingDialogs_.clear();
  conditions_.fill(0.0f);
  progresses_.fill(0.0f);
}

void StageData::InitAndLockProperties() {
  // A second pass would add the thresholds to totalCondition_ again.
  if (locked_) return;
  locked_ = true;
  for (int i = 0; i < count_of_conditions; ++i) {
    BuildProgressString(i);
    totalCondition_ += conditions_[static_cast<std::size_t>(i)];
  }
  MoveFirstDialogIfReached();
  // A text set before locking is kept, and one is generated only where it is empty.
  if (stageMissionString_.empty()) stageMissionString_ = BuildMissionString();
  if (stageMissionCommentString_.empty()) stageMissionCommentString_ = BuildMissionCommentString();
}

void StageData::BuildProgressString(int index) {
  const auto i = static_cast<std::size_t>(index);
  // A threshold of 0 or less means the condition is unused; its text is then empty rather than "",
  // which is how the getters recognise it.
  if (conditions_[i] > 0.0f) {
    // Rebuilt in place: the text keeps its storage from one rebuild to the next.
    std::string& text = progressStrings_[i] ? *progressStrings_[i] : progressStrings_[i].emplace();
    ProgressText::JoinInto(text, progresses_[i], conditions_[i]);
  } else {
    progressStrings_[i].reset();
  }
}

void StageData::MoveFirstDialogIfReached() {
  if (registeredDialogs_.empty()) return;
  if (registeredDialogs_.front()->Progress() < progresses_[0]) return;
  waitingDialogs_.push_back(std::move(registeredDialogs_.front()));
  registeredDialogs_.pop_front();
}

std::string StageData::BuildMissionString() const {
  std::string mission;
  for (int i = 0; i < count_of_conditions; ++i) {
    const float threshold = conditions_[static_cast<std::size_t>(i)];
    if (threshold <= 0.0f) continue;
    // The break goes between entries, so two used conditions give two lines with none trailing, in
    // enum order.
    if (!mission.empty()) mission += '\n';
    mission += GetMissionTypeString(static_cast<StageClearCondition>(i), TruncateToInt(threshold));
  }
  return mission;
}

std::string StageData::BuildMissionCommentString() const {
  // The infinite mode text takes no argument, while the other one is given the first-clear coins.
  if (infiniteMode_) return Localization::Instance().GetString("cmt-type-02");
  return Localization::Instance().GetString("cmt-type-01", firstClearCoin_);
}

void StageData::AddClearCondition(StageClearCondition cond, float value) {
  if (locked_ || !InRange(cond)) return;
  // Each condition keeps its own threshold, but the two fields below hold just the latest one.
  // After STORY 1000 and then INFINITE 500, IsCleard compares the record with 500.
  conditions_[Index(cond)] = value;
  clearCondition_ = value;
  clearConditionType_ = cond;
}

int StageData::StoredUnlockState() const { return PlayerPrefs::GetInt(currentStageId_); }

void StageData::StoreUnlockState(int state) {
  PlayerPrefs::SetInt(currentStageId_, state);
  PlayerPrefs::Save();
}

// This query can also write: reaching the threshold stores state 1, and from then on the stored
// state answers, whatever the record says. A threshold of 0 is met by a record of 0.
bool StageData::IsCleard() {
  if (StoredUnlockState() != 0) return true;
  if (totalRecord_ < clearCondition_) return false;
  StoreUnlockState(1);
  return true;
}

bool StageData::IsShowUnlockPannel() const { return StoredUnlockState() == 2; }

// Returns true once per clear, on the step from 1 to 2. State 1 comes from IsCleard, so that has
// to have run first.
bool StageData::ShowUnlockPannel() {
  if (StoredUnlockState() != 1) return false;
  StoreUnlockState(2);
  return true;
}

void StageData::RequireLocked() const {
  if (!locked_) throw std::logic_error(kNotLockedError);
}

// Raises the record that IsCleard compares, in memory only; the progress of the single conditions
// is left alone.
void StageData::AddProgress(float value) {
  RequireLocked();
  totalRecord_ += value;
}

// Progress towards one used condition, kept between 0 and its threshold, with its text
// refreshed so that a screen showing it stays true.
void StageData::IncreaseProgress(StageClearCondition condition, float value) {
  RequireLocked();
  // fmax ignores NaN, so a NaN would set the progress back to 0, and an infinite value would fill
  // or empty it at once.
  if (!InRange(condition) || !std::isfinite(value)) return;
  const std::size_t i = Index(condition);
  if (conditions_[i] <= 0.0f) return;
  const float before = progresses_[i];
  progresses_[i] = std::fmin(std::fmax(before + value, 0.0f), conditions_[i]);
  // Adds the change after clamping: 90 of 100 plus 30 stops at 100, so the total grows by 10.
  totalProgress_ += progresses_[i] - before;
  BuildProgressString(static_cast<int>(i));
}

std::optional<std::string> StageData::GetStageClearProgressString(StageClearCondition cond) const {
  if (!InRange(cond)) return std::nullopt;
  return progressStrings_[Index(cond)];
}

std::optional<std::string> StageData::GetStageClearProgressString() {
  // The search runs from the highest condition down and remembers the index, not the text, so
  // later calls return the refreshed string. If none is found the index stays negative and the
  // next call searches again.
  if (progressStringIndex_ < 0) {
    for (int i = count_of_conditions - 1; i >= 0; --i) {
      if (progressStrings_[static_cast<std::size_t>(i)]) {
        progressStringIndex_ = i;
        break;
      }
    }
  }
  if (progressStringIndex_ < 0) return std::nullopt;
  return progressStrings_[static_cast<std::size_t>(progressStringIndex_)];
}

std::string StageData::GetMissionTypeString(StageClearCondition cond, int value) const {
  // Conditions other than INFINITE and STORY share this key.
  const char* key = "mis-type-uk";
  if (cond == StageClearCondition::INFINITE) key = "mis-infinite-if";
  else if (cond == StageClearCondition::STORY) key = "mis-story-01";
  return Localization::Instance().GetString(key, value);
}

void StageData::AddDialogData(std::shared_ptr<DialogData> data) {
  if (data) registeredDialogs_.push_back(std::move(data));
}

// The oldest waiting dialog is handed over and removed, so it is returned once; nullptr means that
// none is waiting.
std::shared_ptr<DialogData> StageData::GetCurrenDialogData() {
  if (waitingDialogs_.empty()) return nullptr;
  auto data = std::move(waitingDialogs_.front());
  waitingDialogs_.pop_front();
  return data;
}

// Like the setters below, this silently ignores a locked stage, because the texts were built from
// these values: this flag picks the mission comment and the coin value goes into it.
void StageData::SetInfiniteMode(bool value) {
  if (!locked_) infiniteMode_ = value;
}
void StageData::SetBossMode(bool value) {
  if (!locked_) isBossMode_ = value;
}
void StageData::SetTutorialMode(bool value) {
  if (!locked_) tutorialMode_ = value;
}
void StageData::SetNextStageId(const std::string& id) {
  if (!locked_) nextStageId_ = id;
}
void StageData::SetCurrentStageId(const std::string& id) {
  if (!locked_) currentStageId_ = id;
}
void StageData::SetStageTitleString(const std::string& text) {
  if (!locked_) stageTitleString_ = text;
}
void StageData::SetStageSubtitleString(const std::string& text) {
  if (!locked_) stageSubtitleString_ = text;
}
void StageData::SetStageMissionString(const std::string& text) {
  if (!locked_) stageMissionString_ = text;
}
void StageData::SetStageMissionCommentString(const std::string& text) {
  if (!locked_) stageMissionCommentString_ = text;
}
void StageData::SetFirstClearReward(std::int32_t coin) {
  if (!locked_) firstClearCoin_ = coin;
}
// Replaces the record taken over in ClearInit; once the stage is locked, AddProgress is the way to
// change it.
void StageData::SetTotalRe(float value) {
  if (!locked_) totalRecord_ = value;
}
