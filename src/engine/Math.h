/*
 * Supplies the plain value types and float helpers that positions, colours and transforms are
 * computed with. Affine2D carries the most logic: TRS builds a map from a move, a turn and a
 * scale, Then chains maps from parent to child, and Invert takes a point back into local space.
 * The types hold no shared state, and their arithmetic returns new values, apart from the compound
 * assignments.
 */
#pragma once
// Small value types for a 2D game: vectors, colours, rectangles, a 2D affine map and
// the float helpers the game's rules use. Everything is single precision on purpose.
#include <algorithm>
#include <cmath>

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  // Compares exactly, component by component, with no tolerance for rounding.
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Here t is not clamped, unlike in Mathf::Lerp, so 1.5 goes half the distance past b.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the game expects
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // 0xRRGGBB or 0xRRGGBBAA written as the designer picked them.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  // White with zero alpha, so a fade from white to clear changes only the alpha and does not
  // darken on the way.
  static constexpr Color clear() { return {1, 1, 1, 0}; }
};

// Axis-aligned rectangle, origin at its minimum corner (y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // All four edges count as inside, so two rectangles sharing an edge both contain the points on
  // it.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Maps a local 2D point to a parent space: p' = origin + axisX * p.x + axisY * p.y.
struct Affine2D {
  Vector2 origin{0, 0};
  Vector2 axisX{1, 0};
  Vector2 axisY{0, 1};
  Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
  // Leaves out the origin, as directions and sizes must turn and scale but not move.
  Vector2 ApplyVector(Vector2 v) const { return axisX * v.x + axisY * v.y; }
  // The result applies inner first and then this map, so a parent's map goes on the left:
  // parent.Then(child).
  Affine2D Then(const Affine2D& inner) const {  // this ∘ inner
    return {Apply(inner.origin), ApplyVector(inner.axisX), ApplyVector(inner.axisY)};
  }
  // Solves the two axis equations by Cramer's rule. With origin (10, 0) and axes (2, 0) and (0,
  // 4), the point (14, 8) gives det 8 and local (2, 2). When the axes are almost parallel or one
  // has collapsed to zero, it returns false and leaves local untouched.
  bool Invert(Vector2 p, Vector2& local) const {
    const float det = axisX.x * axisY.y - axisY.x * axisX.y;
    if (std::fabs(det) < 1e-12f) return false;
    const Vector2 d = p - origin;
    local = {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
    return true;
  }
  static Affine2D TRS(Vector2 t, float degrees, Vector2 scale) {
    // Most transforms are not turned; sin(±0) is ±0 and cos(±0) is 1, exactly.
    const float radians = degrees * kDeg2Rad;
    const float c = degrees == 0 ? 1.0f : std::cos(radians), s = degrees == 0 ? radians : std::sin(radians);
    // Scale is applied before the turn: 90 degrees with scale (2, 3) gives axes of about (0, 2)
    // and (-3, 0).
    return {t, Vector2{c, s} * scale.x, Vector2{-s, c} * scale.y};
  }
  // Read from the x axis alone, so a map mirrored by a negative x scale reports an extra half
  // turn.
  float RotationDegrees() const { return std::atan2(axisX.y, axisX.x) * kRad2Deg; }
  // Lengths carry no sign, so a mirrored axis comes back with a positive scale.
  Vector2 Scale() const { return {axisX.magnitude(), axisY.magnitude()}; }
};

namespace Mathf {
// The upper bound is applied last and wins if lo is greater than hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Abs(float v) { return std::fabs(v); }
// Zero counts as positive and gives 1, not 0.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// Floors before the cast, which alone would cut towards zero: -0.5 gives -1 here, not 0.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Returns the target itself once it is within reach, so it cannot overshoot: from 0 to 10 by 4 the
// values are 4, 8, 10. A negative maxDelta moves away from the target.
inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + Sign(target - cur) * maxDelta;
}
}  // namespace Mathf
