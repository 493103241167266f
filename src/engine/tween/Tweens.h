#pragma once
// Starting tweens: each function starts one on a transform, a UI rectangle, a renderer's
// colour or any float, and returns its handle for easing, delay, loops and completion.
// Every tween is tied to the object it works on: freed with it, paused while it is inactive.
#include <functional>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class GameObject;
class Transform;
class RectTransform;
class SpriteRenderer;
class Graphic;

class Tweens {
 public:
  static Tween Move(Transform& t, Vector3 to, float duration);
  static Tween LocalMove(Transform& t, Vector3 to, float duration);
  static Tween AnchorMove(RectTransform* rt, Vector2 to, float duration);
  // Hops `jumps` times with arcs `power` high on the way to `to` (world position).
  static Tween Jump(Transform& t, Vector3 to, float power, int jumps, float duration);
  static Tween Scale(Transform& t, Vector3 to, float duration);
  static Tween Scale(Transform& t, float to, float duration);
  // World rotation about z, in degrees.
  static Tween Rotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
  // Shakes the local z rotation up to `strength` degrees, `vibrato` swings a second;
  // randomness 0..180 varies each swing's size; it ends where it started.
  static Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true);
  // Any float through a getter and a setter (a slider, an alpha, a counter). `link` may be null.
  static Tween Float(GameObject* link, std::function<float()> get, std::function<void(float)> set, float to,
                     float duration);
  // A number from `from` to `to` handed to `set` each frame (count-ups, timers).
  static Tween Value(GameObject* link, float from, float to, float duration, std::function<void(float)> set);
  static Tween Color(SpriteRenderer* r, ::Color to, float duration);
  static Tween Color(Graphic* g, ::Color to, float duration);
  static Tween Fade(SpriteRenderer* r, float alpha, float duration);
  static Tween Fade(Graphic* g, float alpha, float duration);
  static ::Sequence Sequence();
};
