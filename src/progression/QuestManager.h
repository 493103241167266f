#pragma once
// The quest board: fills its rows with the run core's six daily quests when opened. A taken
// reward is kept in the record file's daily quest states, so it stays taken after a restart.
#include <vector>

#include "engine/Component.h"

class GameObject;

class QuestManager : public Component {
 public:
  enum class QuestCategory { Daily = 0, Week = 1, Main = 2 };
  // The stored daily state of a quest whose reward was taken (the file keeps no negatives).
  static constexpr float TAKEN_STATE = 1.0e9f;

  GameObject* dailyQuestParent = nullptr;
  GameObject* weekQuestParent = nullptr;
  GameObject* mainQuestParent = nullptr;
  std::vector<GameObject*> dailyQuests;
  std::vector<GameObject*> weekQuests;
  std::vector<GameObject*> mainQuests;
  QuestCategory currentCategory = QuestCategory::Daily;

  void UpdateQuestData();
  void GetDailyQuest();
  void OnInitQuest() { currentCategory = QuestCategory::Daily; }
  void GetWeekQuest() {}
  void GetMainQuest() {}
  void GetItemList(QuestCategory /*category*/) {}
  // Marks daily quest `index` as taken in the record file and saves it.
  static void StoreTaken(int index);
};
