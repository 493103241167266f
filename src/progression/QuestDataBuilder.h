#pragma once
// Fills one fresh QuestData through chained calls and hands it out locked. Setters reach the
// quest's own setters, so nothing changes once the quest has been locked.
#include <cstdint>
#include <memory>
#include <string>

#include "progression/QuestData.h"

class QuestDataBuilder {
 public:
  static QuestDataBuilder New();

  QuestDataBuilder& SetCurrentQuestId(const std::string& id);
  // Title := the text of `stringid` with the value, printed without decimals, as {0}.
  QuestDataBuilder& SetQuestTitle(const std::string& stringid, float conditionValue);
  QuestDataBuilder& AddClearCondition(QuestClearCondition condition, float progress);
  QuestDataBuilder& SetDailyQuest(bool value);
  QuestDataBuilder& SetWeekQuest(bool value);
  QuestDataBuilder& SetNextQuestID(const std::string& id);
  QuestDataBuilder& SetRewardType(QuestData::RewardType type);
  QuestDataBuilder& SetFirstClearReward(std::int32_t value);

  // Locks the quest (InitAndLockProperties) and returns it.
  std::shared_ptr<QuestData> GetDataWithInitAndLockProperties();

 private:
  QuestDataBuilder();

  std::shared_ptr<QuestData> data;
};
