#pragma once
// Draws a sprite at its object's place in the world, tinted, flipped, in sorting order.
#include "engine/Component.h"
#include "engine/Math.h"

struct Sprite;

class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;
  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false, flipY = false;
  int sortingOrder = 0;
  // When set, the sprite is stretched to this world size instead of its natural one.
  Vector2 drawSize{0, 0};
  uint32_t creationOrder() const { return order_; }

 private:
  uint32_t order_;
};

// The world camera: orthographic, centred on its object, half height orthographicSize.
class Camera : public Component {
 public:
  // The track spans x = -2 .. 2; this shows 4.5 x 8 world units.
  float orthographicSize = 4.0f;
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
  void Awake() override;
  void OnDestroy() override;
  static Camera* main();
  float pixelsPerUnit() const;
  // Screen points are reference pixels with the origin at the bottom left.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Where this transform is drawn on the screen this frame: both it and the camera between
  // their fixed steps (for UI that must sit on a moving object).
  Vector3 DrawnScreenPoint(const Transform& t) const;
};
