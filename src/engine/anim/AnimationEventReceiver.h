#pragma once
// Implemented by a component that wants the named events of the clips its object's
// Animator plays (alongside Component: class X : public Component, public AnimationEventReceiver).
#include <string_view>

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view name) = 0;
};
