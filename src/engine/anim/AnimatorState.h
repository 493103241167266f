#pragma once
// One state of an animator controller: the clip it plays and what it does at its end.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"

class Animator;

// What a state does when its clip has played once and does not loop.
enum class StateEnd : uint8_t { ReturnToDefault, Hold };

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
  StateEnd end = StateEnd::ReturnToDefault;
  // Runs each time an animator enters the state: a template can start the tweens that move
  // a panel in or out here, for states that are motions rather than flip-books.
  std::function<void(Animator&)> onEnter;
};
