// Easing curves: fixed ends and hand-computed samples in between.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {
// Compares EaseValue with known samples, then checks rules that hold across the curves: exact
// ends, times held to 0 to 1, and which curves may leave that range. The last two tests go through
// the Ease enum by number, so they reach curves that have no sample row.
struct Sample {
  Ease ease;
  float t;
  float expected;
};

TEST(TweenEase, SamplesMatchTheirFormulas) {
  // InOutQuad shows the two halves: 2t² gives 0.125 at 0.25, and 1 - 2(1 - t)² gives 0.875 at
  // 0.75.
  const Sample samples[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InSine, 0.5f, 0.292893f},     {Ease::OutSine, 0.5f, 0.707107f},   {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::OutBack, 0.5f, 1.087698f},   {Ease::InBack, 0.5f, -0.087698f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.9f, 0.988125f}, {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Sample& s : samples)
    EXPECT_NEAR(EaseValue(s.ease, s.t), s.expected, 1e-4f) << "ease " << static_cast<int>(s.ease) << " at " << s.t;
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The loop stops at InOutSine, so a curve declared after it is not tested until this bound
  // moves.
  for (int e = 0; e <= static_cast<int>(Ease::InOutSine); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_FLOAT_EQ(EaseValue(ease, 0), 0) << e;
    EXPECT_FLOAT_EQ(EaseValue(ease, 1), 1) << e;
    // Out of range times are held at the ends.
    EXPECT_FLOAT_EQ(EaseValue(ease, -0.5f), 0) << e;
    EXPECT_FLOAT_EQ(EaseValue(ease, 1.5f), 1) << e;
  }
}

TEST(TweenEase, OnlyBackAndElasticLeaveTheRange) {
  for (int e = 0; e <= static_cast<int>(Ease::InOutSine); ++e) {
    const Ease ease = static_cast<Ease>(e);
    const bool overshoots = ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::OutElastic;
    bool outside = false;
    for (int i = 1; i < 100; ++i) {
      const float v = EaseValue(ease, static_cast<float>(i) / 100.0f);
      // The small margin keeps float rounding near 0 or 1 from counting as an overshoot.
      outside = outside || v < -1e-6f || v > 1 + 1e-6f;
    }
    EXPECT_EQ(outside, overshoots) << e;
  }
}
}  // namespace
