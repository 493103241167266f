#pragma once
// Keeps a burst of one sound effect from piling up: at most two copies of the same clip may
// start within a short window (a row of coins picked up on consecutive frames would
// otherwise stack a dozen copies of one sound into a loud smear). Times are milliseconds.
#include <cstdint>

class EffectThrottle {
 public:
  static constexpr int kCopies = 2;
  static constexpr uint64_t kWindowMs = 50;

  // True when a copy may start at `now`; the start is then counted.
  bool Allow(uint64_t now);

 private:
  uint64_t starts_[kCopies] = {};  // the latest starts, oldest first
  int count_ = 0;                  // starts so far, up to kCopies
};
