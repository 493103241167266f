#pragma once
// A label: UTF-8 text (Korean included) laid out inside the rectangle, with size, colour,
// alignment, weight, line spacing and an optional outline or shadow. Lines break at spaces
// and at "\n". With best fit on, a text too large for its box is shown smaller (down to
// the minimum size) rather than broken inside a word or spilling out; a text that does not
// fit even then is reported once as "text overflow: OBJECT "TEXT"".
#include <string>

#include "engine/ui/Graphic.h"

class Text : public Graphic {
 public:
  float fontSize = 40;  // the size it is shown at when it fits; best fit only shrinks
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  float lineSpacing = 1.0f;
  bool bestFit = true;
  float minFontSize = 0;  // 0: a share of fontSize (see Text.cpp)
  // A border drawn around the glyphs (width in reference pixels, 0 for none) and a copy of
  // the glyphs drawn offset beneath them (alpha 0 for none), to stand out on busy backdrops.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  Vector2 shadowOffset{0, 0};  // reference pixels, y up
  Color shadowColor{0, 0, 0, 0};

  // Assigning keeps the string's storage, so a label changed every frame stops
  // allocating once it has held its longest text.
  std::string text;

  // Lays the text out for its rectangle now (drawing does it whenever something changed).
  void Layout() const;
  // What the last layout chose: the size, the text with its line breaks, and whether it fits.
  float shownFontSize() const { return shownSize_; }
  const std::string& shownText() const { return shown_; }
  bool overflowing() const { return overflow_; }

  // The draw command points into this label's laid-out text: valid until the text changes.
  void Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const override;

 private:
  void Fit(float width, float height) const;
  bool FitsAt(float size, float width, float height) const;
  void ReportOverflow() const;

  // The layout is redone only when one of these differs from what it was made for.
  mutable std::string laidFor_;
  mutable float laidWidth_ = -1, laidHeight_ = -1, laidSize_ = -1, laidMin_ = -1, laidSpacing_ = -1;
  mutable bool laidBold_ = false, laidBestFit_ = false;
  mutable std::string shown_;
  mutable float shownSize_ = 0;
  mutable bool overflow_ = false;
  mutable bool reported_ = false;
};
