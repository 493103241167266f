/*
 * Keeps the daily quests as a constant table and turns a row into a locked QuestData on request.
 * Create feeds the row through a QuestDataBuilder, and CreateDaily wraps it in a function without
 * arguments so that dailyCreator can hold plain function pointers. Lookup by id finds the row's
 * index and continues through lookup by number, so both return a new object, unlike the shared set
 * built in the constructor.
 */
#include "progression/QuestProperties.h"

#include "progression/QuestDataBuilder.h"

namespace {
// One row of the daily catalogue, in quest-number order.
struct DailyQuestRow {
  const char* id;
  const char* titleKey;
  QuestClearCondition condition;
  // Create uses this both as the number in the title and as the threshold, so the two agree.
  float target;
  Environment::QuestRewardType rewardType;
  std::int32_t reward;
};

using Reward = Environment::QuestRewardType;
// A row's position is its quest number, so reordering rows changes what each number returns. The
// first quest counts claims and advances from the claim button rather than from the run.
constexpr DailyQuestRow kDailyQuests[] = {
    {"quest-d0", "quest-d0-title", QuestClearCondition::QUEST_CLEAR_COUNT, 4.0f, Reward::Diamond,
     200},
    {"quest-d1", "quest-d1-title", QuestClearCondition::KILL_VAZIR, 300.0f, Reward::Gold, 1000},
    {"quest-d2", "quest-d2-title", QuestClearCondition::DISTANCE, 1500.0f, Reward::Gold, 3000},
    {"quest-d3", "quest-d3-title", QuestClearCondition::BONUS_TIME_COUNT, 5.0f, Reward::Gold, 5000},
    {"quest-d4", "quest-d4-title", QuestClearCondition::REVIVE_COUNT, 2.0f, Reward::Diamond, 50},
    {"quest-d5", "quest-d5-title", QuestClearCondition::TRY_UPGRADE, 1.0f, Reward::Diamond, 50},
};

std::shared_ptr<QuestData> Create(const DailyQuestRow& row) {
  return QuestDataBuilder::New()
      .SetCurrentQuestId(row.id)
      .SetQuestTitle(row.titleKey, row.target)
      .AddClearCondition(row.condition, row.target)
      .SetDailyQuest(true)
      .SetNextQuestID("null")
      .SetRewardType(row.rewardType)
      .SetFirstClearReward(row.reward)
      .GetDataWithInitAndLockProperties();
}

template <int N>
std::shared_ptr<QuestData> CreateDaily() {
  return Create(kDailyQuests[N]);
}
}  // namespace

QuestProperties& QuestProperties::Instance() {
  // Created on the first call, which is also when the titles of the shared set are looked up.
  static QuestProperties instance;
  return instance;
}

QuestProperties::QuestProperties()
    : dailyCreator{&CreateDaily<0>, &CreateDaily<1>, &CreateDaily<2>,
                   &CreateDaily<3>, &CreateDaily<4>, &CreateDaily<5>} {
  // The pointer list above has to grow with the table: entries left out of the initialiser would
  // be null, and the loop calls each one.
  static_assert(std::size(kDailyQuests) == dailyQuestCount, "one creation function per row");
  for (std::size_t i = 0; i < dailyCreator.size(); ++i) dailyQuest[i] = dailyCreator[i]();
}

std::shared_ptr<QuestData> QuestProperties::DailyQuestDataBuild(int number) const {
  if (number < 0 || number >= dailyQuestCount) return nullptr;
  return dailyCreator[static_cast<std::size_t>(number)]();
}

std::shared_ptr<QuestData> QuestProperties::DailyQuestDataBuild(std::string_view id) const {
  for (std::size_t i = 0; i < std::size(kDailyQuests); ++i) {
    if (id == kDailyQuests[i].id) return DailyQuestDataBuild(static_cast<int>(i));
  }
  return nullptr;
}

std::shared_ptr<QuestData> QuestProperties::DailyQuestDataBuild(const char* id) const {
  // Making a string_view from a null pointer is undefined behaviour, so null is caught before the
  // conversion.
  return id ? DailyQuestDataBuild(std::string_view(id)) : nullptr;
}
