#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace {
// A partly filled quarter of a radial fill is drawn as this many strips.
constexpr int kRadialStrips = 8;
// Directions from the centre where a radial fill starts, by fill origin.
constexpr Vector2 kRadialStart[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

Rect Part(const Rect& r, const Rect& uv) {
  return {r.x + uv.x * r.width, r.y + uv.y * r.height, uv.width * r.width, uv.height * r.height};
}

// The uv rectangle of (a, b) offsets from the centre along the sweep s and the start d.
Rect RadialCell(Vector2 s, Vector2 d, float a0, float a1, float b0, float b1) {
  const Vector2 c{0.5f, 0.5f};
  const Vector2 p = c + s * a0 + d * b0, q = c + s * a1 + d * b1;
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
}
}  // namespace

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (sprite == nullptr || rt == nullptr) return;
  rt->sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void Image::Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const {
  const Color c = DrawColor(alpha);
  if (c.a <= 0) return;
  switch (type) {
    case Type::Sliced:
      EmitSliced(out, m, r, c);
      break;
    case Type::Filled:
      EmitFilled(out, m, FitAspect(r), c);
      break;
    case Type::Simple:
      EmitPart(out, m, FitAspect(r), {0, 0, 1, 1}, c);
      break;
  }
}

void Image::EmitPart(DrawList& out, const Affine2D& m, const Rect& r, const Rect& uv, Color c) const {
  const float sw = sprite ? static_cast<float>(sprite->width) : 0;
  const float sh = sprite ? static_cast<float>(sprite->height) : 0;
  // Texture rows run top down.
  const Rect src{uv.x * sw, (1 - uv.yMax()) * sh, uv.width * sw, uv.height * sh};
  EmitQuad(out, m, Part(r, uv), sprite ? sprite->texture : -1, src, c);
}

Rect Image::FitAspect(const Rect& r) const {
  if (!preserveAspect || sprite == nullptr || sprite->width <= 0 || sprite->height <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
  const Vector2 pivot{-r.x / r.width, -r.y / r.height};
  Rect fit = r;
  if (r.width / r.height > aspect) {
    fit.width = r.height * aspect;
    fit.x += (r.width - fit.width) * pivot.x;
  } else {
    fit.height = r.width / aspect;
    fit.y += (r.height - fit.height) * pivot.y;
  }
  return fit;
}

void Image::EmitSliced(DrawList& out, const Affine2D& m, const Rect& r, Color c) const {
  const float* b = sprite ? sprite->border : nullptr;
  if (b == nullptr || (b[0] <= 0 && b[1] <= 0 && b[2] <= 0 && b[3] <= 0)) {
    EmitPart(out, m, r, {0, 0, 1, 1}, c);
    return;
  }
  const float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
  // Borders keep their pixel size unless the rectangle is too small for both.
  const float sx = b[0] + b[2] > r.width ? r.width / (b[0] + b[2]) : 1.0f;
  const float sy = b[1] + b[3] > r.height ? r.height / (b[1] + b[3]) : 1.0f;
  const float xs[4] = {r.x, r.x + b[0] * sx, r.xMax() - b[2] * sx, r.xMax()};
  const float ys[4] = {r.y, r.y + b[1] * sy, r.yMax() - b[3] * sy, r.yMax()};
  const float us[4] = {0, b[0], sw - b[2], sw};
  const float vs[4] = {sh, sh - b[1], b[3], 0};  // texture rows, bottom up
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      const Rect src{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      EmitQuad(out, m, local, sprite->texture, src, c);
    }
  }
}

void Image::EmitFilled(DrawList& out, const Affine2D& m, const Rect& r, Color c) const {
  const float f = fillAmount_;
  if (f <= 0) return;
  if (f >= 1) {
    EmitPart(out, m, r, {0, 0, 1, 1}, c);
    return;
  }
  switch (fillMethod) {
    case FillMethod::Horizontal:
      EmitPart(out, m, r, {fillOrigin == Right ? 1 - f : 0, 0, f, 1}, c);
      break;
    case FillMethod::Vertical:
      EmitPart(out, m, r, {0, fillOrigin == Top ? 1 - f : 0, 1, f}, c);
      break;
    case FillMethod::Radial360:
      EmitRadial(out, m, r, c);
      break;
  }
}

// Whole quarters are one quad each; the quarter the edge lies in is a staircase of strips
// across the start direction, each as wide as the wedge is at the strip's middle.
void Image::EmitRadial(DrawList& out, const Affine2D& m, const Rect& r, Color c) const {
  Vector2 d = kRadialStart[fillOrigin & 3];
  Vector2 s = fillClockwise ? Vector2{d.y, -d.x} : Vector2{-d.y, d.x};
  const float quarters = fillAmount_ * 4;
  const int whole = static_cast<int>(quarters);
  for (int q = 0; q < whole; ++q) {
    EmitPart(out, m, r, RadialCell(s, d, 0, 0.5f, 0, 0.5f), c);
    const Vector2 next = s;
    s = -d;
    d = next;
  }
  const float part = quarters - static_cast<float>(whole);
  if (part <= 0) return;
  const float slope = std::tan(part * kPi * 0.5f);
  constexpr float kStrip = 0.5f / kRadialStrips;
  for (int i = 0; i < kRadialStrips; ++i) {
    const float b0 = kStrip * static_cast<float>(i);
    const float width = std::min(0.5f, (b0 + kStrip * 0.5f) * slope);
    EmitPart(out, m, r, RadialCell(s, d, 0, width, b0, b0 + kStrip), c);
  }
}
