/*
 * Range-checks condition values and maps them to names; the lookup checks first, so an undeclared
 * value never indexes the table.
 */
#include "progression/QuestClearCondition.h"

#include <array>

namespace {
// Order must follow the enum, whose value is the index: 2 gives KILL_VAZIR.
constexpr std::array<std::string_view, QUEST_CLEAR_CONDITION_COUNT> kNames = {
    "NO_CONDITION", "DISTANCE",          "KILL_VAZIR", "TRY_UPGRADE",
    "EARN_GOLD",    "BONUS_TIME_COUNT",  "SPEND_GOLD", "QUEST_CLEAR_COUNT",
    "SPEND_DIA",    "REVIVE_COUNT",      "WATCH_ADS",  "STAGE_OPEN"};
}  // namespace

bool IsValidQuestClearCondition(QuestClearCondition condition) {
  const auto index = static_cast<std::int32_t>(condition);
  return index >= 0 && index < QUEST_CLEAR_CONDITION_COUNT;
}

std::string_view QuestClearConditionName(QuestClearCondition condition) {
  if (!IsValidQuestClearCondition(condition)) return {};
  return kNames[static_cast<std::size_t>(condition)];
}
