#pragma once
// The stage-unlock panel's animation events: each plays its sound and moves the card with it
// (the card pops in, the lock drops onto the map, shakes and springs open), and the hide at
// the end.
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

class GameObject;
class Image;
struct Sprite;

class StageUnlockPannelEvent : public Component, public AnimationEventReceiver {
 public:
  // Set in the scene: the card that pops in, the stage's map under the lock, and the lock.
  GameObject* card = nullptr;
  Image* mapImage = nullptr;
  Image* locker = nullptr;
  const Sprite* lockedSprite = nullptr;
  const Sprite* openSprite = nullptr;

  void UnlockStagePresent();
  void LockerPresent();
  void LockerShake();
  void LockerDone();
  void HideStageUnlcokPannel();
  // Gives the panel this component and an animator whose timeline, replayed each time the
  // panel is shown, calls the four sound events in turn.
  static StageUnlockPannelEvent* Attach(GameObject* panel);
  // Routes an animation event name to the handler of that name.
  void OnAnimationEvent(std::string_view name) override;

 private:
  // Where the lock rests on the map; taken from the scene the first time.
  bool restKnown_ = false;
  float restY_ = 0;
};
