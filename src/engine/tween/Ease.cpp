/*
 * Turns a share of time into a share of the way by plain arithmetic, with no state. EaseValue is
 * the entry point: it pins times outside 0 to 1 to the exact ends, so the formulas and helpers
 * only see values in between and rounding cannot leave a tween short.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace {
// How far the back curves swing past their ends (a tenth of the way, roughly).
constexpr float kBackOvershoot = 1.70158f;
// Length of one elastic wobble as a share of the tween.
constexpr float kElasticPeriod = 0.3f;

float OutBounce(float t) {
  // Four parabolas of equal steepness, each shifted to its own dip: t = 0.5 falls in the second
  // and gives 0.75 + 0.0156, about 0.766.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  // A quarter-period shift starts the sine at -1, so the curve leaves from 0.
  const float s = kElasticPeriod / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

float InOut(float t, float power) {
  if (t < 0.5f) return 0.5f * std::pow(2 * t, power);
  return 1 - 0.5f * std::pow(2 * (1 - t), power);
}
}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: return 1 - u * u * ((kBackOvershoot + 1) * u - kBackOvershoot);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InSine: return 1 - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1 - std::cos(t * kPi));
  }
  return t;
}
