#pragma once
// What a quest counts; the values index the per-condition arrays of a quest, so their
// number sizes those arrays.
#include <cstdint>
#include <string_view>

enum class QuestClearCondition : std::int32_t {
  NO_CONDITION = 0,
  DISTANCE = 1,
  KILL_VAZIR = 2,
  TRY_UPGRADE = 3,
  EARN_GOLD = 4,
  BONUS_TIME_COUNT = 5,
  SPEND_GOLD = 6,
  QUEST_CLEAR_COUNT = 7,
  SPEND_DIA = 8,
  REVIVE_COUNT = 9,
  WATCH_ADS = 10,
  STAGE_OPEN = 11,
};

inline constexpr int QUEST_CLEAR_CONDITION_COUNT = 12;

// True for the twelve declared values; anything else cast into the type is not a condition.
bool IsValidQuestClearCondition(QuestClearCondition condition);
// The member's name as declared ("KILL_VAZIR"), or "" for a value outside the declared ones.
std::string_view QuestClearConditionName(QuestClearCondition condition);
