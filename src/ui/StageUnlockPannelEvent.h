#pragma once
// The stage-unlock panel's animation events: its sounds and the hide at the end.
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

class GameObject;

class StageUnlockPannelEvent : public Component, public AnimationEventReceiver {
 public:
  void UnlockStagePresent();
  void LockerPresent();
  void LockerShake();
  void LockerDone();
  void HideStageUnlcokPannel();
  // Gives the panel this component and an animator whose timeline, replayed each time the
  // panel is shown, calls the four sound events in turn.
  static void Attach(GameObject* panel);
  // Routes an animation event name to the handler of that name.
  void OnAnimationEvent(std::string_view name) override;
};
