/*
 * Produces all random numbers from one 64-bit state shared by every caller, so each draw shifts
 * the results of later ones. Integers, floats and ranges are derived from NextUInt, which seeds
 * itself from the clock if InitState has not run.
 */
#include "engine/Random.h"

#include <chrono>

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

uint64_t state = 0;
bool seeded = false;

void Seed(uint64_t seed) {
  state = 0;
  state = state * kMultiplier + kIncrement;
  state += seed;
  state = state * kMultiplier + kIncrement;
  seeded = true;
}

void EnsureSeeded() {
  if (!seeded) Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}
}  // namespace

void Random::InitState(uint64_t seed) { Seed(seed); }

uint32_t Random::NextUInt() {
  EnsureSeeded();
  const uint64_t old = state;
  state = old * kMultiplier + kIncrement;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  // The top five bits choose a rotation of 0 to 31. Masking the left shift with 31 turns the
  // undefined shift by 32 at rot 0 into a shift by 0.
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // Rejects the few values that would make the low numbers more likely.
  const uint32_t threshold = (0u - span) % span;
  uint32_t r = NextUInt();
  while (r < threshold) r = NextUInt();
  return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float Random::value() {
  // 24 random bits spread over [0, 1], both ends included.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  // Rounding can carry the result slightly past an end, so it is clamped, with the ends swapped
  // when min exceeds max.
  const float v = min + (max - min) * value();
  if (min <= max) return v < min ? min : (v > max ? max : v);
  return v < max ? max : (v > min ? min : v);
}
