/*
 * Dumps the stages and daily quests as JSON by building each one from its properties singleton and
 * writing it field by field. The caller supplies the writer with an object already open; each
 * entry then opens and closes its own object inside one of two arrays.
 */
#include "progression/ProgressionCatalogueJson.h"

#include <optional>
#include <string>

#include "engine/JsonWriter.h"
#include "progression/QuestProperties.h"
#include "progression/StageProperties.h"

namespace {
// An absent text becomes null, which keeps it distinct from an empty string.
void OptionalText(JsonWriter& json, const std::optional<std::string>& text) {
  if (text) json.String(*text);
  else json.Null();
}

const char* RewardTypeName(Environment::QuestRewardType type) {
  switch (type) {
    case Environment::QuestRewardType::Gold: return "Gold";
    case Environment::QuestRewardType::Diamond: return "Diamond";
    default: return "None";
  }
}

void WriteStage(JsonWriter& json, int index, StageData& stage) {
  json.BeginObject();
  json.Key("index").Int(index);
  json.Key("id").String(stage.CurrentStageId());
  json.Key("condition").String(StageClearConditionName(stage.GetClearConditionType()));
  json.Key("threshold").Float(stage.GetStageClearCondition());
  json.Key("title").String(stage.StageTitleString());
  json.Key("subtitle").String(stage.StageSubtitleString());
  json.Key("mission").String(stage.StageMissionString());
  json.Key("comment").String(stage.StageMissionCommentString());
  json.Key("nextId").String(stage.NextStageId());
  json.Key("progressStrings").BeginArray();
  // The array position is the condition's numeric value, so a condition without a text must still
  // write null to keep the later ones in place.
  for (int c = 0; c < StageData::count_of_conditions; ++c)
    OptionalText(json, stage.GetStageClearProgressString(static_cast<StageClearCondition>(c)));
  json.EndArray();
  json.Key("progressString");
  OptionalText(json, stage.GetStageClearProgressString());
  json.EndObject();
}

void WriteQuest(JsonWriter& json, int number, const QuestData& quest) {
  // This is the condition added last, and target and progressString describe it alone, while the
  // totals cover all conditions. With targets 3 and then 5 added, target is 5 and totalCondition
  // is 8.
  const QuestClearCondition condition = quest.GetQuestClearCondition();
  json.BeginObject();
  json.Key("number").Int(number);
  json.Key("id").String(quest.CurrentQuestID());
  json.Key("title").String(quest.QuestTitle());
  json.Key("condition").String(QuestClearConditionName(condition));
  json.Key("target").Float(quest.GetConditionTarget(condition));
  json.Key("rewardType").String(RewardTypeName(quest.QuestRewardType()));
  json.Key("reward").Int(quest.FirstClearReward());
  json.Key("isDailyQuest").Bool(quest.IsDailyQuest());
  json.Key("isWeekQuest").Bool(quest.IsWeekQuest());
  json.Key("nextId").String(quest.NextQuestID());
  json.Key("totalCondition").Float(quest.GetClearCondition());
  json.Key("totalProgress").Float(quest.GetCurrentQuestState());
  json.Key("progressString");
  OptionalText(json, quest.GetStageClearProgressString(condition));
  json.EndObject();
}
}  // namespace

void WriteProgressionCatalogue(JsonWriter& json) {
  const StageProperties& stages = StageProperties::Instance();
  json.Key("stages").BeginArray();
  for (int i = 0; i < stages.StageMax(); ++i) {
    // An index that builds no stage is skipped, so the array position can differ from the written
    // index.
    if (auto stage = stages.BuildStageData(i)) WriteStage(json, i, *stage);
  }
  json.EndArray();

  const QuestProperties& quests = QuestProperties::Instance();
  json.Key("dailyQuests").BeginArray();
  for (int i = 0; i < QuestProperties::dailyQuestCount; ++i) {
    if (auto quest = quests.DailyQuestDataBuild(i)) WriteQuest(json, i, *quest);
  }
  json.EndArray();
}
