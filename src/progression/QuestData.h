#pragma once
// One quest: its title, reward, per-condition targets and the progress made towards them.
// Built and locked by QuestDataBuilder; once locked, setters are ignored and progress counts.
//
// "No value" results: std::optional for texts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "progression/QuestClearCondition.h"
#include "run/Environment.h"

class QuestData {
 public:
  static constexpr int count_of_conditions = QUEST_CLEAR_CONDITION_COUNT;
  using RewardType = Environment::QuestRewardType;

  QuestData();

  bool IsLocked() const { return locked_; }
  // Locks the quest and builds the progress texts of its used conditions; once only.
  void InitAndLockProperties();

  void AddClearCondition(QuestClearCondition cond, float value);
  // Sets the reward type even on a locked quest.
  void AddRewardType(RewardType type) { questRewardType_ = type; }
  // Throws std::logic_error("Stage Data is not Locked") on an editable quest. Progress of a
  // condition stays within 0 and its target; its text is refreshed only once more than one
  // unit has gathered since the last refresh.
  void IncreaseProgress(QuestClearCondition condition, float value);
  bool IsQuestCleared() const { return totalCondition_ <= totalProgress_; }
  void EarnQuestReward() { isEarnQuestReward_ = true; }
  // Clears the taken mark, only while the quest is not locked.
  void InitEarnQueestReward(bool isForce);
  void InitProgress(QuestClearCondition cond);
  std::optional<std::string> GetStageClearProgressString(QuestClearCondition cond) const;

  const std::string& QuestTitle() const { return questTitle_; }
  const std::string& CurrentQuestID() const { return currentQuestId_; }
  const std::string& NextQuestID() const { return nextQuestId_; }
  RewardType QuestRewardType() const { return questRewardType_; }
  std::int32_t FirstClearReward() const { return firstClearReward_; }
  bool IsDailyQuest() const { return isDailyQuest_; }
  bool IsWeekQuest() const { return isWeekQuest_; }
  bool IsEarnQuestReward() const { return isEarnQuestReward_; }
  float GetCurrentQuestState() const { return totalProgress_; }
  float GetClearCondition() const { return totalCondition_; }
  // The condition most recently added, and the target and progress of one condition
  // (0 for a value outside the declared conditions).
  QuestClearCondition GetQuestClearCondition() const { return questClearCondition_; }
  float GetConditionTarget(QuestClearCondition cond) const;
  float GetConditionProgress(QuestClearCondition cond) const;

  // Ignored once the quest is locked.
  void SetQuestTitle(const std::string& title);
  void SetCurrentQuestID(const std::string& id);
  void SetNextQuestID(const std::string& id);
  void SetQuestRewardType(RewardType type);
  void SetFirstClearReward(std::int32_t value);
  void SetIsDailyQuest(bool value);
  void SetIsWeekQuest(bool value);

  // How many quest objects this process has made (diagnostics).
  static int CreatedCount() { return createdCount_; }

 private:
  void BuildProgressString(std::size_t index);
  void RefreshProgressText(std::size_t index, float value);

  bool locked_ = false;
  RewardType questRewardType_ = RewardType::None;
  std::int32_t firstClearReward_ = 0;
  QuestClearCondition questClearCondition_ = QuestClearCondition::NO_CONDITION;
  std::array<float, count_of_conditions> conditions_{};
  std::array<float, count_of_conditions> progresses_{};
  std::array<std::optional<std::string>, count_of_conditions> progressStrings_{};
  std::string questTitle_;
  float totalCondition_ = 0.0f;
  float totalProgress_ = 0.0f;
  bool isDailyQuest_ = false;
  bool isWeekQuest_ = false;
  std::string currentQuestId_;
  std::string nextQuestId_;
  bool isEarnQuestReward_ = false;
  // Progress gathered since the progress text was last rebuilt.
  float progressTextAccumulator_ = 0.0f;

  static inline int createdCount_ = 0;
};
