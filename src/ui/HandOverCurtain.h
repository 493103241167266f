#pragma once
// The intro's hand-over to the main scene without a hard cut: a full-screen curtain that
// darkens the intro while it shows its last message ("화면 전환중.."), holds the main scene
// back until the screen is dark (on a slow frame rate the intro's wait is over sooner), lifts
// over the main scene's first moments, then removes itself. It belongs to the intro scene until it starts
// to close, and lives across the scene change from then on.
#include "engine/Component.h"

struct AsyncOperation;
class Image;
class LoadingIntroScene;

class HandOverCurtain : public Component {
 public:
  // Watched until the curtain starts to close.
  LoadingIntroScene* intro = nullptr;
  Image* curtain = nullptr;

  void Start() override;
  void Update() override;
  // After the intro's loading sequence has had its turn this frame, before scenes change.
  void LateUpdate() override;
  // How dark the curtain is now, 0 (clear) to 1.
  float Darkness() const;

 private:
  enum class Phase { Waiting, Closing, Opening };
  void SetDarkness(float a);

  Phase phase_ = Phase::Waiting;
  AsyncOperation* load_ = nullptr;  // the main scene's background load, held until dark
  bool activationAsked_ = false;
  int introScene_ = -1;
  float elapsed_ = 0;
  float openFrom_ = 1;
};
