/*
 * Every setter passes its value to the one shared stage made in the constructor and returns the
 * builder itself, which lets a whole stage be written as one expression on a temporary. The order
 * of the setters is free, but the call that locks must come last, since a value given later would
 * be ignored. The builder keeps its own pointer, so a copied builder works on the same stage.
 */
#include "progression/StageDataBuilder.h"

#include <utility>

StageDataBuilder::StageDataBuilder() : data(std::make_shared<StageData>()) {}

StageDataBuilder StageDataBuilder::New() { return StageDataBuilder{}; }

StageDataBuilder& StageDataBuilder::SetCurrentStageId(const std::string& id) {
  data->SetCurrentStageId(id);
  return *this;
}

StageDataBuilder& StageDataBuilder::AddClearCondition(StageClearCondition condition,
                                                      float progress) {
  data->AddClearCondition(condition, progress);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetTitleString(const std::string& text) {
  data->SetStageTitleString(text);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetSubtitleString(const std::string& text) {
  data->SetStageSubtitleString(text);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetMissionString(const std::string& text) {
  data->SetStageMissionString(text);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetMissionCommentString(const std::string& text) {
  data->SetStageMissionCommentString(text);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetInfiniteMode(bool value) {
  data->SetInfiniteMode(value);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetBossMode(bool value) {
  data->SetBossMode(value);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetTutorialMode(bool value) {
  data->SetTutorialMode(value);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetNextStageId(const std::string& id) {
  data->SetNextStageId(id);
  return *this;
}

StageDataBuilder& StageDataBuilder::SetFirstClearReward(std::int32_t coin) {
  data->SetFirstClearReward(coin);
  return *this;
}

StageDataBuilder& StageDataBuilder::AddDialogMessage(std::shared_ptr<DialogData> dialog) {
  data->AddDialogData(std::move(dialog));
  return *this;
}

// Returns the very object the builder holds, not a copy. A second stage needs a new builder from
// New(), because this one's stage is now locked.
std::shared_ptr<StageData> StageDataBuilder::GetDataWithInitAndLockProperties() {
  data->InitAndLockProperties();
  return data;
}
