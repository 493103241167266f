/*
 * Fills the board's rows with the daily quests held by ControlLogic, pairing row and quest by
 * index. QuestProgress first brings the quests up to date, then stored marks are applied and each
 * QuestItem draws its quest. StoreTaken writes a claim straight to the record for the case without
 * a QuestProgress.
 */
#include "progression/QuestManager.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "progression/QuestData.h"
#include "progression/QuestItem.h"
#include "progression/QuestProgress.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "storage/GameRecordManager.h"

void QuestManager::UpdateQuestData() { GetDailyQuest(); }

void QuestManager::GetDailyQuest() {
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  // Has to run before the quests are read, since a new day makes it rebuild them and reset their
  // stored states.
  if (QuestProgress::instance != nullptr) QuestProgress::instance->Refresh();
  if (logic->dailyQuest[0] == nullptr) logic->DailyQuesetInit();
  GameRecordManager& records = GameRecordManager::Instance();
  // The shorter list sets the limit, so neither is read past its end.
  const size_t rows = std::min(dailyQuests.size(), logic->dailyQuest.size());
  for (size_t i = 0; i < rows; ++i) {
    auto& quest = logic->dailyQuest[i];
    if (quest != nullptr && records.GetDailyQuestState(static_cast<int>(i)) == TAKEN_STATE) quest->EarnQuestReward();
    if (dailyQuests[i] == nullptr) continue;
    if (auto* item = dailyQuests[i]->GetComponent<QuestItem>()) item->SetUpQuest(quest, static_cast<int>(i));
  }
}

void QuestManager::StoreTaken(int index) {
  if (index < 0 || index >= Environment::DailyQuestCount) return;
  GameRecordManager& records = GameRecordManager::Instance();
  std::array<float, Environment::DailyQuestCount> states{};
  // The save takes the whole array, so the other quests' states are read back first to keep them.
  for (int i = 0; i < Environment::DailyQuestCount; ++i) states[static_cast<size_t>(i)] = records.GetDailyQuestState(i);
  states[static_cast<size_t>(index)] = TAKEN_STATE;
  records.SaveDailyQuestState(states);
  records.SaveRecord();
}
