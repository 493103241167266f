#pragma once
// The game's random numbers: one deterministic PCG32 stream, the same on every platform
// and library, seeded from the time unless a run fixes the seed with InitState.
#include <cstdint>

class Random {
 public:
  static void InitState(uint64_t seed);
  // Whole number in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Real number in [min, max].
  static float Range(float min, float max);
  // Real number in [0, 1].
  static float value();
  // The next raw 32 bits of the stream.
  static uint32_t NextUInt();
};
