/*
 * Checks that a condition lies within 0 to 6 and uses it as an index into a table of names kept in
 * enum order.
 */
#include "progression/StageClearCondition.h"

#include <array>

namespace {
constexpr std::array<std::string_view, STAGE_CLEAR_CONDITION_COUNT> kNames = {
    "NO_CONDITION", "INFINITE", "STORY", "CHALLENGE", "Test_2", "Test_3", "Test_4"};
}  // namespace

bool IsValidStageClearCondition(StageClearCondition condition) {
  const auto index = static_cast<std::int32_t>(condition);
  return index >= 0 && index < STAGE_CLEAR_CONDITION_COUNT;
}

std::string_view StageClearConditionName(StageClearCondition condition) {
  // Without this check a cast value such as 9 would read past the table.
  if (!IsValidStageClearCondition(condition)) return {};
  return kNames[static_cast<std::size_t>(condition)];
}
