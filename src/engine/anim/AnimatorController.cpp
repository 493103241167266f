/*
 * Collects the parameters, states and transitions that animators play from. Entries refer to each
 * other by index, and since parameters and states are only ever appended, an index handed out
 * stays valid. Parameters have to be added before the transitions that test them, because names
 * are looked up once, in AddTransition.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/Log.h"

int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  // Adding a name again returns the first one's index and ignores the new type and default.
  if (const int existing = FindParameter(name); existing >= 0) return existing;
  // A trigger always starts unset, whatever default was asked for.
  if (type == AnimatorParameterType::Trigger) defaultValue = 0;
  parameters_.push_back({std::move(name), type, defaultValue});
  return static_cast<int>(parameters_.size() - 1);
}

int AnimatorController::AddState(std::string name, AnimationClip clip, StateEnd end) {
  states_.push_back({std::move(name), std::move(clip), 1, end, {}});
  return static_cast<int>(states_.size() - 1);
}

AnimatorTransition& AnimatorController::AddTransition(int from, int to,
                                                      std::initializer_list<AnimatorCondition> conditions,
                                                      float exitTime) {
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  t.exitTime = exitTime;
  t.conditions.assign(conditions.begin(), conditions.end());
  for (AnimatorCondition& c : t.conditions) {
    // Resolved here so that checking a condition during play needs no search by name.
    c.index = FindParameter(c.parameter);
    if (c.index < 0) Log::Error("animator: transition uses unknown parameter \"" + c.parameter + "\"");
  }
  if (from == kAnyState) {
    // Any-state transitions are checked first; keep them ahead of the others, in order.
    auto at = transitions_.begin();
    while (at != transitions_.end() && at->from == kAnyState) ++at;
    // Inserting moves later transitions, and appending may reallocate, so use the returned
    // reference before adding another transition.
    return *transitions_.insert(at, std::move(t));
  }
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(int to,
                                                              std::initializer_list<AnimatorCondition> conditions) {
  // Passes no exit time, so the default of -1 applies and the transition need not wait for the
  // clip.
  return AddTransition(kAnyState, to, conditions);
}

// Names are not checked for duplicates when states are added; the earliest one is found.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}
