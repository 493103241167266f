#pragma once
// Easing curves: how a tween's share of the way (0 to 1) grows with its share of the time.
// OutQuad is the default for every tween.
#include <cstdint>

enum class Ease : uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  InSine,
  OutSine,
  InOutSine,
};

// The eased share for t in [0, 1]; 0 maps to 0 and 1 to 1 for every curve. Back and
// elastic curves overshoot in between.
float EaseValue(Ease ease, float t);
