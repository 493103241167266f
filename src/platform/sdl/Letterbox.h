#pragma once
// Where the 9:16 reference screen sits inside a window of any size: the largest
// whole-pixel rectangle of that shape, centred, with black bars around it. Drawing and
// touch mapping both use it, so a drag covers the same reference distance at any size.
// Plain arithmetic with no SDL types, so it can be tested without a window.
#include <algorithm>
#include <cmath>

#include "engine/DrawList.h"
#include "engine/Math.h"

// A rectangle of whole window pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // the game area, in window or output pixels
  float scaleX = 0, scaleY = 0;             // pixels per reference pixel

  static Letterbox Fit(int windowWidth, int windowHeight) {
    Letterbox b;
    if (windowWidth <= 0 || windowHeight <= 0) return b;
    const float scale = std::min(static_cast<float>(windowWidth) / kReferenceWidth,
                                 static_cast<float>(windowHeight) / kReferenceHeight);
    b.width = std::min(windowWidth, std::max(1, static_cast<int>(std::lround(kReferenceWidth * scale))));
    b.height = std::min(windowHeight, std::max(1, static_cast<int>(std::lround(kReferenceHeight * scale))));
    b.x = (windowWidth - b.width) / 2;
    b.y = (windowHeight - b.height) / 2;
    b.scaleX = static_cast<float>(b.width) / kReferenceWidth;
    b.scaleY = static_cast<float>(b.height) / kReferenceHeight;
    return b;
  }

  bool empty() const { return width <= 0 || height <= 0; }

  // A window pixel to reference pixels (origin top left, y down). Points on the bars map
  // outside 0..1080 x 0..1920 rather than being pulled onto the edge.
  Vector2 ToReference(float px, float py) const {
    if (empty()) return {0, 0};
    return {(px - static_cast<float>(x)) / scaleX, (py - static_cast<float>(y)) / scaleY};
  }

  // A reference point to window pixels.
  Vector2 ToWindow(float rx, float ry) const {
    return {static_cast<float>(x) + rx * scaleX, static_cast<float>(y) + ry * scaleY};
  }

  PixelRect area() const { return {x, y, width, height}; }

  // The window pixels a reference rectangle covers (edges rounded to the nearest pixel
  // line), cut to the game area so nothing clipped by it reaches the bars. Empty when they
  // do not meet.
  PixelRect Clip(const Rect& r) const {
    const Vector2 a = ToWindow(r.x, r.y), b = ToWindow(r.xMax(), r.yMax());
    const int x0 = std::max(x, static_cast<int>(std::lround(a.x)));
    const int y0 = std::max(y, static_cast<int>(std::lround(a.y)));
    const int x1 = std::min(x + width, static_cast<int>(std::lround(b.x)));
    const int y1 = std::min(y + height, static_cast<int>(std::lround(b.y)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
};
