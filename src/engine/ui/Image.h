#pragma once
// A sprite on the UI: drawn whole, stretched as a nine-slice panel, or partly filled
// (bars, gauges, radial timers). Without a sprite it is a flat rectangle of its colour.
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"

class Image : public Graphic {
 public:
  enum class Type : uint8_t { Simple, Sliced, Filled };
  enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
  // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  enum FillOrigin : int { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum RadialOrigin : int { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const override;

 private:
  // Draws the part of the sprite between uv (0..1, y up) corners over the same part of r.
  void EmitPart(DrawList& out, const Affine2D& m, const Rect& r, const Rect& uv, Color c) const;
  void EmitSliced(DrawList& out, const Affine2D& m, const Rect& r, Color c) const;
  void EmitFilled(DrawList& out, const Affine2D& m, const Rect& r, Color c) const;
  void EmitRadial(DrawList& out, const Affine2D& m, const Rect& r, Color c) const;
  Rect FitAspect(const Rect& r) const;
  float fillAmount_ = 1;
};
