#pragma once
// Feeds the daily quests from what the player does (kills, metres, bonus times, revives, upgrades,
// claims) and keeps their progress in the record file for the local day.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "progression/QuestClearCondition.h"

class QuestData;

class QuestProgress : public Component {
 public:
  static constexpr const char* QUEST_DAY_KEY = "QUEST_DAY";
  static inline QuestProgress* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  ~QuestProgress() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Adds to every daily quest that counts this condition, and stores the states.
  static void Report(QuestClearCondition condition, float value);
  // Starts the day again when the local date is not the stored one; restores stored states
  // into freshly built quests.
  void Refresh();
  void Save();
  // The stored quest day is today's (so Refresh would start nothing afresh and write nothing).
  static bool StoredDayIsToday();

 private:
  void Add(QuestClearCondition condition, float value);
  void WatchRun();
  const QuestData* restored_ = nullptr;
  int lastKills_ = 0;
  float metres_ = 0;
  float lastDistance_ = 0;
  bool wasBonus_ = false;
  bool wasReviving_ = false;
  bool wasInRun_ = false;
  bool dirty_ = false;
};
