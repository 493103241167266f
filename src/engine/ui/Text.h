#pragma once
// A label: UTF-8 text (Korean included) laid out by the backend inside the rectangle,
// with size, colour, alignment, weight and line spacing. Line breaks are "\n".
#include <string>

#include "engine/ui/Graphic.h"

class Text : public Graphic {
 public:
  float fontSize = 40;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  float lineSpacing = 1.0f;

  // Assigning keeps the string's storage, so a label changed every frame stops
  // allocating once it has held its longest text.
  std::string text;

  // The draw command points into this label's text: it is valid until the text changes.
  void Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const override;
};
