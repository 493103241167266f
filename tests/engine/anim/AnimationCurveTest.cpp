// Curves: values at and between keys, held ends, straight and smooth segments.
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"

namespace {
// Checks AnimationCurve by sampling it. A table pairs a curve with a time and the value expected
// there, and one loop evaluates every row, so a new case needs just a new row. The later tests
// build a curve key by key and rescale one whose keys do not run from 0 to 1.
struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float t;
  float expected;
};

TEST(AnimationCurve, EvaluatesKeysSegmentsAndEnds) {
  const float inf = std::numeric_limits<float>::infinity();
  const CurveCase cases[] = {
      {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
      {"linear key", AnimationCurve::Linear(0, 0, 2, 4), 2, 4},
      {"before the first key holds", AnimationCurve::Linear(1, 3, 2, 5), -4, 3},
      {"after the last key holds", AnimationCurve::Linear(1, 3, 2, 5), 9, 5},
      {"ease in-out is half way in the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease in-out starts slowly", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
      {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7},
      {"straight lines between three keys", AnimationCurve({{0, 0}, {1, 10}, {3, 0}}, AnimationCurve::Mode::Linear), 2,
       5},
      {"a key with an infinite slope steps", AnimationCurve({{0, 1, 0, inf}, {1, 2, inf, 0}}), 0.9f, 1},
      {"empty curve", AnimationCurve(), 0.5f, 0},
  };
  // The smooth rows follow 3t² - 2t³: at 0.1 that is 0.03 - 0.002 = 0.028, well below the straight
  // line's 0.1.
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f) << c.name;
}

TEST(AnimationCurve, AddedKeysStayInOrderAndSmoothThroughTheMiddle) {
  AnimationCurve c;
  c.AddKey(1, 1);
  c.AddKey(0, 0);
  // AddKey returns the index where the key landed: 1, between the two keys that were added in
  // reverse order.
  EXPECT_EQ(c.AddKey(0.5f, 0.5f), 1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c[0].time, 0);
  EXPECT_FLOAT_EQ(c[2].time, 1);
  // The middle key takes the slope of its neighbours; the curve passes its keys.
  EXPECT_FLOAT_EQ(c[1].outTangent, 1);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
  EXPECT_GT(c.Evaluate(0.75f), 0.5f);
  EXPECT_LT(c.Evaluate(0.75f), 1);
}

TEST(AnimationCurve, ShareOfTheWayFromAnUnnormalisedCurve) {
  // The screen transitions use (curve(u x T) - A) / (B - A): a curve from (0, 2) to (4, 6).
  const AnimationCurve c = AnimationCurve::EaseInOut(0, 2, 4, 6);
  // Here T = 4, A = 2 and B = 6, so u = 0.5 reads the curve at 2, where it is 4, and (4 - 2) / 4 =
  // 0.5.
  const float T = c[c.length() - 1].time, A = c[0].value, B = c[c.length() - 1].value;
  auto share = [&](float u) { return (c.Evaluate(u * T) - A) / (B - A); };
  EXPECT_FLOAT_EQ(share(0), 0);
  EXPECT_FLOAT_EQ(share(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(share(1), 1);
}
}  // namespace
