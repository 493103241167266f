#pragma once
// Base of every UI element that draws: a tint colour and whether it catches touches.
// The canvas walks its tree and asks each active graphic to add its draw commands.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

class RectTransform;

class Graphic : public Component {
 public:
  Color color;
  // Multiplies color; widgets set it for press and disabled feedback so the colour the
  // scene picked stays untouched.
  Color tint;
  bool raycastTarget = true;
  // m maps the graphic's own space (origin at its pivot) to canvas space; r is its rect.
  virtual void Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const = 0;
  RectTransform* rectTransform() const;
  // color x tint, faded by the canvas groups above.
  Color DrawColor(float alpha) const;
};

// Adds a draw command for a textured or flat quad covering `local` under `m`.
void EmitQuad(DrawList& out, const Affine2D& m, const Rect& local, int texture, const Rect& src, Color color,
              bool flipX = false, bool flipY = false);
