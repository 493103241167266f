/*
 * Seeds the shared generator in each test, so the draws repeat from run to run, and checks the
 * bounds that each kind of range promises.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {
// Reseeds on each call, so two calls in one comparison do not affect each other, whichever runs
// first.
std::vector<uint32_t> Draw(uint64_t seed, int n) {
  Random::InitState(seed);
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::NextUInt());
  return out;
}
}  // namespace

TEST(Random, SameSeedGivesSameStream) {
  EXPECT_EQ(Draw(42, 100), Draw(42, 100));
  EXPECT_NE(Draw(42, 100), Draw(43, 100));
}

TEST(Random, WholeNumbersStayInHalfOpenRange) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(0, 100);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 100);
    seen.insert(v);
  }
  // With 2000 draws, a given value is missed with a chance of about 0.99^2000, or 2 in a billion.
  EXPECT_EQ(seen.size(), 100u);
  // An empty or reversed whole-number range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(-3, -2), -3);
  for (int i = 0; i < 100; ++i) {
    // This span is 2^32 - 1, too wide for an int subtraction.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(Random, RealsStayInClosedRange) {
  Random::InitState(9);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = Random::Range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 4.0f);
    const float reversed = Random::Range(4.0f, -2.5f);
    ASSERT_GE(reversed, -2.5f);
    ASSERT_LE(reversed, 4.0f);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}
