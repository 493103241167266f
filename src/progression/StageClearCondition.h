#pragma once
// What a stage asks of the player before it opens; the values index the per-condition
// arrays of a stage, so their number sizes those arrays.
#include <cstdint>
#include <string_view>

enum class StageClearCondition : std::int32_t {
  NO_CONDITION = 0,
  INFINITE = 1,
  STORY = 2,
  CHALLENGE = 3,
  Test_2 = 4,
  Test_3 = 5,
  Test_4 = 6,
};

inline constexpr int STAGE_CLEAR_CONDITION_COUNT = 7;

// True for the seven declared values; anything else cast into the type is not a condition.
bool IsValidStageClearCondition(StageClearCondition condition);
// The member's name as declared ("INFINITE"), or "" for a value outside the declared ones.
std::string_view StageClearConditionName(StageClearCondition condition);
