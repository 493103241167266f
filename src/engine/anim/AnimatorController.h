#pragma once
// Shared description of an animated thing: its parameters, its states (each with a clip)
// and the transitions between states on parameter conditions. Built once in C++ (by the
// templates) and shared by every Animator that plays it; building allocates, playing does not.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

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
  float exitTime = -1;      // when >= 0: only once the state has played this share of its clip
  bool toSelf = false;      // an any-state transition may restart the state it targets
};

// What a state does when its clip has played once and does not loop.
enum class StateEnd : uint8_t { ReturnToDefault, Hold };

class Animator;

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
  StateEnd end = StateEnd::ReturnToDefault;
  // Runs each time an animator enters the state: a template can start the tweens that move
  // a panel in or out here, for states that are motions rather than flip-books.
  std::function<void(Animator&)> onEnter;
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;
};

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  // The first state added is the default one.
  int AddState(std::string name, AnimationClip clip, StateEnd end = StateEnd::ReturnToDefault);
  void SetDefaultState(int state) { defaultState_ = state; }
  // Conditions all have to hold; unknown parameter names are reported and never hold.
  AnimatorTransition& AddTransition(int from, int to, std::initializer_list<AnimatorCondition> conditions,
                                    float exitTime = -1);
  AnimatorTransition& AddAnyStateTransition(int to, std::initializer_list<AnimatorCondition> conditions);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int defaultState() const { return defaultState_; }
  int stateCount() const { return static_cast<int>(states_.size()); }
  const AnimatorState& state(int i) const { return states_[static_cast<size_t>(i)]; }
  AnimatorState& state(int i) { return states_[static_cast<size_t>(i)]; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;  // any-state ones first, then in the order added
  int defaultState_ = 0;
};
