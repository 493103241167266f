#pragma once
// The intro's hand-over to the main scene without a hard cut: a full-screen curtain that
// darkens the intro while it shows its last message ("화면 전환중..") and lifts over the main
// scene's first moments, then removes itself. It belongs to the intro scene until it starts
// to close, and lives across the scene change from then on.
#include "engine/Component.h"

class Image;
class LoadingIntroScene;

class HandOverCurtain : public Component {
 public:
  // Watched until the curtain starts to close.
  LoadingIntroScene* intro = nullptr;
  Image* curtain = nullptr;

  void Start() override;
  void Update() override;
  // How dark the curtain is now, 0 (clear) to 1.
  float Darkness() const;

 private:
  enum class Phase { Waiting, Closing, Opening };
  void SetDarkness(float a);

  Phase phase_ = Phase::Waiting;
  int introScene_ = -1;
  float elapsed_ = 0;
  float openFrom_ = 1;
};
