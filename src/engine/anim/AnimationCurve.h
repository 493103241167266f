#pragma once
// A value over time given by keys: straight lines between keys, or smooth (cubic Hermite)
// curves using each key's slopes. Before the first key and after the last the end values hold.
#include <cstddef>
#include <initializer_list>
#include <vector>

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key (value per second); infinite = step
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  enum class Mode { Smooth, Linear };

  AnimationCurve() = default;
  explicit AnimationCurve(std::initializer_list<Keyframe> keys, Mode mode = Mode::Smooth);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: starts and stops gently.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // Keeps the keys in time order; the new key gets slopes from its neighbours.
  int AddKey(float time, float value);
  // Sets every key's slopes from its neighbours (Catmull-Rom style), ends flat.
  void SmoothTangents();
  float Evaluate(float time) const;

  Mode mode = Mode::Smooth;
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int i) const { return keys_[static_cast<size_t>(i)]; }

 private:
  void SmoothKey(size_t i);
  std::vector<Keyframe> keys_;
};
