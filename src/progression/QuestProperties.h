#pragma once
// The quest catalogue: six daily quests (no weekly or main quests), each built afresh with
// zero progress on demand, by number (0-5) or by id ("quest-d0" ...).
//
// Anything else gives nullptr. The six are also built once when the catalogue is created.
#include <array>
#include <memory>
#include <string_view>

#include "progression/QuestData.h"

class QuestProperties {
 public:
  static constexpr int dailyQuestCount = Environment::DailyQuestCount;
  using DailyQuests = std::array<std::shared_ptr<QuestData>, dailyQuestCount>;

  static QuestProperties& Instance();

  std::shared_ptr<QuestData> DailyQuestDataBuild(int number) const;
  std::shared_ptr<QuestData> DailyQuestDataBuild(std::string_view id) const;
  // A null id gives nullptr.
  std::shared_ptr<QuestData> DailyQuestDataBuild(const char* id) const;

  // The daily quests built when the catalogue was created.
  const DailyQuests& DailyQuest() const { return dailyQuest; }

 private:
  using Creator = std::shared_ptr<QuestData> (*)();

  QuestProperties();

  std::array<Creator, dailyQuestCount> dailyCreator;
  DailyQuests dailyQuest;
};
