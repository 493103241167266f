#pragma once
// A move between animator states, taken when all its conditions on parameters hold.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class ConditionMode : uint8_t {
  If,        // bool true, or trigger set
  IfNot,     // bool false
  Equals,    // int
  NotEqual,  // int
  Greater,   // int or float
  Less,      // int or float
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
  int index = -1;  // resolved when the transition is added

  static AnimatorCondition IntEquals(std::string p, int v) { return {std::move(p), ConditionMode::Equals, float(v)}; }
  static AnimatorCondition IntNotEqual(std::string p, int v) {
    return {std::move(p), ConditionMode::NotEqual, float(v)};
  }
  static AnimatorCondition Greater(std::string p, float v) { return {std::move(p), ConditionMode::Greater, v}; }
  static AnimatorCondition Less(std::string p, float v) { return {std::move(p), ConditionMode::Less, v}; }
  static AnimatorCondition Bool(std::string p, bool v) {
    return {std::move(p), v ? ConditionMode::If : ConditionMode::IfNot, 0};
  }
  static AnimatorCondition Trigger(std::string p) { return {std::move(p), ConditionMode::If, 0}; }
};

struct AnimatorTransition {
  int from = -1;  // kAnyState for "from any state"
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  float exitTime = -1;  // when >= 0: only once the state has played this share of its clip
  bool toSelf = false;  // an any-state transition may restart the state it targets
};
