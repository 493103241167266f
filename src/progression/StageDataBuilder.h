#pragma once
// Fills one fresh StageData through chained calls and hands it out locked. Setters reach the
// stage's own setters, so nothing changes once the stage has been locked.
#include <cstdint>
#include <memory>
#include <string>

#include "progression/DialogData.h"
#include "progression/StageData.h"

class StageDataBuilder {
 public:
  static StageDataBuilder New();

  StageDataBuilder& SetCurrentStageId(const std::string& id);
  StageDataBuilder& AddClearCondition(StageClearCondition condition, float progress);
  StageDataBuilder& SetTitleString(const std::string& text);
  StageDataBuilder& SetSubtitleString(const std::string& text);
  StageDataBuilder& SetMissionString(const std::string& text);
  StageDataBuilder& SetMissionCommentString(const std::string& text);
  StageDataBuilder& SetInfiniteMode(bool value);
  StageDataBuilder& SetBossMode(bool value);
  StageDataBuilder& SetTutorialMode(bool value);
  StageDataBuilder& SetNextStageId(const std::string& id);
  StageDataBuilder& SetFirstClearReward(std::int32_t coin);
  StageDataBuilder& AddDialogMessage(std::shared_ptr<DialogData> dialog);

  // Locks the stage (InitAndLockProperties) and returns it.
  std::shared_ptr<StageData> GetDataWithInitAndLockProperties();

 private:
  StageDataBuilder();

  std::shared_ptr<StageData> data;
};
