/*
 * Compares each new start with the oldest one remembered; a refused start leaves the record
 * unchanged.
 */
#include "platform/sdl/EffectThrottle.h"

bool EffectThrottle::Allow(uint64_t now) {
  if (count_ == kCopies && now - starts_[0] < kWindowMs) return false;
  for (int i = 1; i < kCopies; ++i) starts_[i - 1] = starts_[i];
  starts_[kCopies - 1] = now;
  if (count_ < kCopies) ++count_;
  return true;
}
