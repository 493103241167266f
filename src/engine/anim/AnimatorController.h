#pragma once
// Shared description of an animated thing: its parameters, its states (each with a clip)
// and the transitions between states on parameter conditions. Built once in C++ (by the
// templates) and shared by every Animator that plays it; building allocates, playing does not.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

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
