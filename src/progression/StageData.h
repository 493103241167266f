#pragma once
// One stage as the menus and the run see it: ids, display texts, clear thresholds over the
// total distance run, and the unlock state kept in the preference store.
//
// Built and locked by StageDataBuilder; once locked, setters are ignored and progress may be
// recorded. "No value" results: std::optional for texts, a null std::shared_ptr for dialogs.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "progression/DialogData.h"
#include "progression/StageClearCondition.h"

class StageData {
 public:
  static constexpr int count_of_conditions = STAGE_CLEAR_CONDITION_COUNT;

  // Starts editable, with the player's total distance read from the record store.
  StageData();

  bool IsLocked() const { return locked_; }
  // Locks the stage and fills the texts derived from its conditions; once only.
  void InitAndLockProperties();

  void AddClearCondition(StageClearCondition cond, float value);
  float GetStageClearCondition() const { return clearCondition_; }
  // The condition of the last AddClearCondition (NO_CONDITION before any).
  StageClearCondition GetClearConditionType() const { return clearConditionType_; }

  bool IsStageClear(float distance) const { return distance >= clearCondition_; }
  bool IsStageCleared() const { return totalRecord_ >= clearCondition_; }
  // Unlock state in the preference store under the stage id: 0 not cleared, 1 cleared,
  // 2 cleared and announced.
  bool IsCleard();
  bool IsShowUnlockPannel() const;
  bool ShowUnlockPannel();

  // Both throw std::logic_error("Stage Data is not Locked") on an editable stage.
  void AddProgress(float value);
  void IncreaseProgress(StageClearCondition condition, float value);

  std::optional<std::string> GetStageClearProgressString(StageClearCondition cond) const;
  // The text of the highest-numbered condition that has one; looked up once, then remembered.
  std::optional<std::string> GetStageClearProgressString();
  std::string GetMissionTypeString(StageClearCondition cond, int value) const;

  void AddDialogData(std::shared_ptr<DialogData> data);
  bool IsExistsDialogQueue() const { return !waitingDialogs_.empty(); }
  // Takes the next waiting dialog; nullptr when none waits.
  std::shared_ptr<DialogData> GetCurrenDialogData();
  std::int32_t GetFirstClearCoin() const { return firstClearCoin_; }

  bool IsInfiniteMode() const { return infiniteMode_; }
  bool IsBossMode() const { return isBossMode_; }
  bool IsTutorialMode() const { return tutorialMode_; }
  bool IsTimeAttackStage() const { return isTimeAttackStage_; }
  const std::string& NextStageId() const { return nextStageId_; }
  const std::string& CurrentStageId() const { return currentStageId_; }
  const std::string& StageTitleString() const { return stageTitleString_; }
  const std::string& StageSubtitleString() const { return stageSubtitleString_; }
  const std::string& StageMissionString() const { return stageMissionString_; }
  const std::string& StageMissionCommentString() const { return stageMissionCommentString_; }
  std::int32_t FirstClearReward() const { return firstClearCoin_; }
  float TotalRe() const { return totalRecord_; }

  // Ignored once the stage is locked.
  void SetInfiniteMode(bool value);
  void SetBossMode(bool value);
  void SetTutorialMode(bool value);
  void SetNextStageId(const std::string& id);
  void SetCurrentStageId(const std::string& id);
  void SetStageTitleString(const std::string& text);
  void SetStageSubtitleString(const std::string& text);
  void SetStageMissionString(const std::string& text);
  void SetStageMissionCommentString(const std::string& text);
  void SetFirstClearReward(std::int32_t coin);
  void SetTotalRe(float value);
  // Allowed at any time.
  void SetIsTimeAttackStage(bool value) { isTimeAttackStage_ = value; }

  // How many stage objects this process has made (diagnostics).
  static int CreatedCount() { return createdCount_; }

 private:
  void ClearInit();
  void RequireLocked() const;
  void BuildProgressString(int index);
  void MoveFirstDialogIfReached();
  std::string BuildMissionString() const;
  std::string BuildMissionCommentString() const;
  int StoredUnlockState() const;
  void StoreUnlockState(int state);

  bool locked_ = false;
  std::array<float, count_of_conditions> conditions_{};
  std::array<float, count_of_conditions> progresses_{};
  std::array<std::optional<std::string>, count_of_conditions> progressStrings_{};
  std::string stageTitleString_;
  std::string stageSubtitleString_;
  std::string stageMissionString_;
  std::string stageMissionCommentString_;
  bool infiniteMode_ = false;
  bool tutorialMode_ = false;
  bool isBossMode_ = false;
  bool isTimeAttackStage_ = false;
  std::string currentStageId_;
  std::string nextStageId_;
  std::int32_t firstClearCoin_ = 0;
  std::deque<std::shared_ptr<DialogData>> registeredDialogs_;
  std::deque<std::shared_ptr<DialogData>> waitingDialogs_;
  float totalCondition_ = 0.0f;
  float totalProgress_ = 0.0f;
  float totalRecord_ = 0.0f;
  float clearCondition_ = 0.0f;
  StageClearCondition clearConditionType_ = StageClearCondition::NO_CONDITION;
  int progressStringIndex_ = -1;

  static inline int createdCount_ = 0;
};
