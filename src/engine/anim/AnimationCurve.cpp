/*
 * Builds keyed curves and reads values off them. The keys stay sorted by time, which the binary
 * searches in AddKey and Evaluate rely on. Tangents are stored per key and matter only in Smooth
 * mode.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, Mode m) : mode(m), keys_(keys) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // When both slopes equal the slope between the keys, the cubic becomes a straight line, so
  // Smooth mode can be used here too.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}}, Mode::Smooth);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}, Mode::Smooth);
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}}, Mode::Smooth);
}

int AnimationCurve::AddKey(float time, float value) {
  // A key at an existing time goes in after the ones already there.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const size_t i = static_cast<size_t>(at - keys_.begin());
  keys_.insert(at, Keyframe{time, value, 0, 0});
  // The new key changes what its neighbours see on one side, so their slopes are worked out again
  // too, replacing any set by hand.
  SmoothKey(i);
  if (i > 0) SmoothKey(i - 1);
  if (i + 1 < keys_.size()) SmoothKey(i + 1);
  return static_cast<int>(i);
}

void AnimationCurve::SmoothKey(size_t i) {
  if (i == 0 || i + 1 >= keys_.size()) {
    keys_[i].inTangent = keys_[i].outTangent = 0;
    return;
  }
  const Keyframe& a = keys_[i - 1];
  const Keyframe& b = keys_[i + 1];
  // The key's own value plays no part: between (0, 0) and (2, 4) the middle key gets slope 2.
  const float slope = b.time != a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
  keys_[i].inTangent = keys_[i].outTangent = slope;
}

void AnimationCurve::SmoothTangents() {
  for (size_t i = 0; i < keys_.size(); ++i) SmoothKey(i);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above leave time strictly inside the range, so hi is a real key and has one
  // before it.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  const float span = k1.time - k0.time;
  if (span <= 0) return k1.value;
  const float s = (time - k0.time) / span;
  if (mode == Mode::Linear) return k0.value + (k1.value - k0.value) * s;
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;  // a step
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are per second while s runs from 0 to 1, hence the factor span. With flat keys (0, 0)
  // and (1, 10), time 0.25 gives h01 = 0.15625 and so 1.5625.
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}
