#include "progression/QuestData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "progression/ProgressText.h"
#include "storage/Localization.h"

namespace {
constexpr const char* kNotLockedError = "Stage Data is not Locked";
constexpr const char* kProgressLog = "진행도 >>.{0}   >> MAX  {1}";
// The progress text is rebuilt once more than this much progress has gathered.
constexpr float kProgressTextRefreshStep = 1.0f;

std::size_t Index(QuestClearCondition cond) { return static_cast<std::size_t>(cond); }
}  // namespace

QuestData::QuestData() { ++createdCount_; }

void QuestData::InitAndLockProperties() {
  if (locked_) return;
  locked_ = true;
  for (std::size_t i = 0; i < conditions_.size(); ++i) {
    BuildProgressString(i);
    totalCondition_ += conditions_[i];
  }
}

void QuestData::BuildProgressString(std::size_t index) {
  if (conditions_[index] > 0.0f) {
    // Rebuilt in place: the text keeps its storage from one rebuild to the next.
    std::string& text = progressStrings_[index] ? *progressStrings_[index] : progressStrings_[index].emplace();
    ProgressText::JoinInto(text, progresses_[index], conditions_[index]);
  } else {
    progressStrings_[index].reset();
  }
}

void QuestData::AddClearCondition(QuestClearCondition cond, float value) {
  if (locked_ || !IsValidQuestClearCondition(cond)) return;
  conditions_[Index(cond)] = value;
  questClearCondition_ = cond;
}

void QuestData::IncreaseProgress(QuestClearCondition condition, float value) {
  if (!locked_) throw std::logic_error(kNotLockedError);
  // A count only grows; a negative or non-number step would corrupt the totals for good.
  if (!IsValidQuestClearCondition(condition) || !std::isfinite(value) || value < 0.0f) return;
  const std::size_t i = Index(condition);
  const float target = conditions_[i];
  if (target <= 0.0f || progresses_[i] > target) return;
  const float before = progresses_[i];
  progresses_[i] += value;
  // Progress comes every frame of a run: the diagnostic line is only built when wanted.
  if (Log::InfoWanted()) {
    const std::string numbers[] = {Localization::ArgumentText(progresses_[i]),
                                   Localization::ArgumentText(target)};
    Log::Info(Localization::Format(kProgressLog, numbers));
  }
  progresses_[i] = std::min(progresses_[i], target);
  // Only what the condition counted goes into the total, so that overshooting one condition
  // never completes a quest whose other conditions are still open.
  totalProgress_ = std::min(totalProgress_ + (progresses_[i] - before), totalCondition_);
  RefreshProgressText(i, value);
}

void QuestData::RefreshProgressText(std::size_t index, float value) {
  progressTextAccumulator_ += value;
  if (progressTextAccumulator_ > kProgressTextRefreshStep) {
    BuildProgressString(index);
    progressTextAccumulator_ -= kProgressTextRefreshStep;
  } else {
    Log::Info("end");
  }
}

void QuestData::InitEarnQueestReward([[maybe_unused]] bool isForce) {
  if (!locked_) isEarnQuestReward_ = false;
}

void QuestData::InitProgress(QuestClearCondition cond) {
  if (!IsValidQuestClearCondition(cond)) return;
  progresses_[Index(cond)] = 0.0f;
  totalProgress_ = 0.0f;
  progressTextAccumulator_ = 0.0f;
}

std::optional<std::string> QuestData::GetStageClearProgressString(QuestClearCondition cond) const {
  if (!IsValidQuestClearCondition(cond)) return std::nullopt;
  return progressStrings_[Index(cond)];
}

float QuestData::GetConditionTarget(QuestClearCondition cond) const {
  return IsValidQuestClearCondition(cond) ? conditions_[Index(cond)] : 0.0f;
}

float QuestData::GetConditionProgress(QuestClearCondition cond) const {
  return IsValidQuestClearCondition(cond) ? progresses_[Index(cond)] : 0.0f;
}

void QuestData::SetQuestTitle(const std::string& title) {
  if (!locked_) questTitle_ = title;
}
void QuestData::SetCurrentQuestID(const std::string& id) {
  if (!locked_) currentQuestId_ = id;
}
void QuestData::SetNextQuestID(const std::string& id) {
  if (!locked_) nextQuestId_ = id;
}
void QuestData::SetQuestRewardType(RewardType type) {
  if (!locked_) questRewardType_ = type;
}
void QuestData::SetFirstClearReward(std::int32_t value) {
  if (!locked_) firstClearReward_ = value;
}
void QuestData::SetIsDailyQuest(bool value) {
  if (!locked_) isDailyQuest_ = value;
}
void QuestData::SetIsWeekQuest(bool value) {
  if (!locked_) isWeekQuest_ = value;
}
