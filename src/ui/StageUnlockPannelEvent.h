#pragma once
// The stage-unlock panel's animation events: its sounds and the hide at the end.
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

class StageUnlockPannelEvent : public Component, public AnimationEventReceiver {
 public:
  void UnlockStagePresent();
  void LockerPresent();
  void LockerShake();
  void LockerDone();
  void HideStageUnlcokPannel();
  // Routes an animation event name to the handler of that name.
  void OnAnimationEvent(std::string_view name) override;
};
