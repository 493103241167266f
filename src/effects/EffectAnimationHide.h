#pragma once
// Hides a one-shot effect (spark, arrival burst, touch mark) when its clip reaches its end event.
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

class EffectAnimationHide : public Component, public AnimationEventReceiver {
 public:
  static constexpr const char* kEndEvent = "hide";
  void OnAnimationEvent(std::string_view name) override;
};
