/*
 * Divides frame count by frame rate; a rate of zero or less counts as one frame per second.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

float AnimationClip::length() const {
  const float rate = frameRate > 0 ? frameRate : 1.0f;
  return static_cast<float>(std::max(1, frameCount())) / rate;
}
