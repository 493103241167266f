/*
 * Builds a quest step by step: each setter passes its argument to the one QuestData made in the
 * constructor and returns the same builder, so that the calls can be chained.
 * GetDataWithInitAndLockProperties ends the chain.
 */
#include "progression/QuestDataBuilder.h"

#include "progression/ProgressText.h"
#include "storage/Localization.h"

QuestDataBuilder::QuestDataBuilder() : data(std::make_shared<QuestData>()) {}

// The setters return a reference to this temporary, which lives until the end of the full
// expression, so a chain started here has to finish in the same statement.
QuestDataBuilder QuestDataBuilder::New() { return QuestDataBuilder{}; }

QuestDataBuilder& QuestDataBuilder::SetCurrentQuestId(const std::string& id) {
  data->SetCurrentQuestID(id);
  return *this;
}

QuestDataBuilder& QuestDataBuilder::SetQuestTitle(const std::string& stringid,
                                                  float conditionValue) {
  // The title is looked up now and stored as finished text, not as a key.
  data->SetQuestTitle(
      Localization::Instance().GetString(stringid, ProgressText::FormatF0(conditionValue)));
  return *this;
}

QuestDataBuilder& QuestDataBuilder::AddClearCondition(QuestClearCondition condition,
                                                      float progress) {
  data->AddClearCondition(condition, progress);
  return *this;
}

QuestDataBuilder& QuestDataBuilder::SetDailyQuest(bool value) {
  data->SetIsDailyQuest(value);
  return *this;
}

QuestDataBuilder& QuestDataBuilder::SetWeekQuest(bool value) {
  data->SetIsWeekQuest(value);
  return *this;
}

QuestDataBuilder& QuestDataBuilder::SetNextQuestID(const std::string& id) {
  data->SetNextQuestID(id);
  return *this;
}

QuestDataBuilder& QuestDataBuilder::SetRewardType(QuestData::RewardType type) {
  data->SetQuestRewardType(type);
  return *this;
}

QuestDataBuilder& QuestDataBuilder::SetFirstClearReward(std::int32_t value) {
  data->SetFirstClearReward(value);
  return *this;
}

// The builder keeps its pointer, so a second call returns the same quest; start from New for
// another one.
std::shared_ptr<QuestData> QuestDataBuilder::GetDataWithInitAndLockProperties() {
  data->InitAndLockProperties();
  return data;
}
