#pragma once
// A texture drawn through a movable window of it (uvRect, 0..1 with y up): screen
// transitions and scrolling backdrops. Without a texture it is a flat rectangle.
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"

class RawImage : public Graphic {
 public:
  const Sprite* texture = nullptr;
  Rect uvRect{0, 0, 1, 1};
  void Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const override;
};
