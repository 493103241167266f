#pragma once
// The pooled state of one tween: what it works on, its timing, its values and its place in
// a sequence. Only the tween manager reads and writes these.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class AnimationCurve;
class GameObject;

enum class TweenKind : uint8_t {
  Move,
  LocalMove,
  AnchorMove,
  Jump,
  Scale,
  Rotate,
  LocalRotate,
  ShakeRotation,
  Float,
  SpriteColor,
  GraphicColor,
  Sequence,
  Callback,
};

struct TweenSlot {
  enum class State : uint8_t { Free, Live, Done };

  uint32_t generation = 1;
  State state = State::Free;
  TweenKind kind = TweenKind::Callback;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Shortest;
  WhenInactive whenInactive = WhenInactive::Pause;
  bool relative = false, isFrom = false, started = false, paused = false, unscaled = false;
  bool alphaOnly = false;
  int8_t doneDir = 0;  // inside a sequence: +1 reached its end going forward, -1 its start going back
  int dims = 0;
  int loops = 1;

  const AnimationCurve* curve = nullptr;  // replaces the ease when set
  GameObject* target = nullptr;
  void* subject = nullptr;  // Transform, RectTransform, SpriteRenderer or Graphic, by kind
  float value[4] = {0, 0, 0, 0};
  float start[4] = {0, 0, 0, 0};
  float end[4] = {0, 0, 0, 0};
  float duration = 0;  // one loop; for a sequence the length of its timeline
  float delay = 0;
  float time = 0;  // seconds run, delay included

  float jumpPower = 0;
  int jumpCount = 1;
  float shakeStrength = 0, shakeRandomness = 0;
  int shakeVibrato = 10;
  bool shakeFadeOut = true;
  uint32_t seed = 0;

  std::function<float()> getter;
  std::function<void(float)> setter;
  std::function<void()> onComplete;

  // Sequence links (slot indices, -1 for none).
  int32_t parent = -1, firstChild = -1, lastChild = -1, next = -1, prev = -1;
  float insertAt = 0;      // a child's start on its parent's timeline
  float lastAppendAt = 0;  // a sequence: where its last appended tween starts
};
