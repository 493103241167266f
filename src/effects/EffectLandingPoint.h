#pragma once
// Keeps a landing point of the effect canvas on a widget of another canvas (the run's coin
// counter, the top menu's gold and diamond counters), so what flies there lands on the counter
// wherever its screen lays it out, banner margin included.
#include "engine/Component.h"

class RectTransform;

class EffectLandingPoint : public Component {
 public:
  // The widget to sit on; a widget without a rectangle is ignored.
  void Follow(GameObject* widget);

  void OnEnable() override;
  // After the frame's layout work, so a counter that moved this frame is met before drawing.
  void LateUpdate() override;

 private:
  void Place();

  RectTransform* self_ = nullptr;
  const RectTransform* widget_ = nullptr;
};
