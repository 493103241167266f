// Delays, loops, time scale and completion actions.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/tween/TweenFixture.h"

namespace {
// Runs single tweens for set stretches of time and checks the value, the state of the handle and
// the number of completions. Value builds a linear tween on the fixture's float, starting from
// whatever that float holds, so a test that needs a start of 0 after an earlier tween resets it.
// Run advances in frames, which is why values read in mid-flight are compared with a tolerance and
// end values more exactly. Tests that reuse the float for several cases kill the old tweens before
// the next one starts.
class TweenTiming : public TweenTest {
 protected:
  float value = 0;
  Tween Value(float to, float seconds) {
    return Tweens::Float(
               nullptr, [this] { return value; }, [this](float v) { value = v; }, to, seconds)
        .SetEase(Ease::Linear);
  }
};

struct LoopCase {
  // -1 loops for ever.
  int loops;
  LoopType type;
  float at;        // seconds after the start
  float expected;  // value 0 -> 1 over 1 s a loop
  bool active;
};

TEST_F(TweenTiming, LoopsRestartOrComeBack) {
  // Odd passes of a yoyo climb and even ones fall, so two loops end at 0 and three at 1. At 10.25
  // s ten passes are over and the eleventh is climbing, which gives 0.25.
  const LoopCase cases[] = {
      {2, LoopType::Restart, 0.5f, 0.5f, true},  {2, LoopType::Restart, 1.25f, 0.25f, true},
      {2, LoopType::Restart, 2.5f, 1.0f, false}, {2, LoopType::Yoyo, 1.25f, 0.75f, true},
      {2, LoopType::Yoyo, 2.5f, 0.0f, false},    {3, LoopType::Yoyo, 3.5f, 1.0f, false},
      {-1, LoopType::Yoyo, 10.25f, 0.25f, true}, {-1, LoopType::Restart, 7.5f, 0.5f, true},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo at " : " restart at ") +
                 std::to_string(c.at));
    value = 0;
    int completions = 0;
    Tween t = Value(1, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    Run(c.at);
    EXPECT_NEAR(value, c.expected, 0.02f);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(completions, c.active ? 0 : 1);
    // An endless tween would go on writing to value in the next case, and its action refers to a
    // counter that ends with this one.
    t.Kill();
  }
}

TEST_F(TweenTiming, AnEndlessLoopKeepsInStepWithACountedOne) {
  float counted = 0;
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    // Both tweens run 0.05 s a loop, so 10 s makes 200 loops. A million loops would last 50000 s,
    // so the counted one never finishes here and shows what the endless one should match.
    Value(1, 0.05f).SetLoops(-1, type);
    Tweens::Float(
        nullptr, [&] { return counted; }, [&](float v) { counted = v; }, 1, 0.05f)
        .SetEase(Ease::Linear)
        .SetLoops(1000000, type);
    Run(10);
    EXPECT_NEAR(value, counted, 1e-3f);
    // Clears both tweens so that the next loop type does not compete with them for the same
    // floats.
    TweenManager::KillAll();
  }
}

TEST_F(TweenTiming, ACurveCanTakeThePlaceOfTheEase) {
  const AnimationCurve rise = AnimationCurve::Linear(0, 0, 1, 2);  // overshoots to twice the way
  // The curve's output scales the distance without being cut off at 1. After 0.25 s it gives 0.5,
  // so value is 5; at the end it gives 2, so value stays at 20 although the target was 10.
  Value(10, 1).SetEase(&rise);
  Run(0.25f);
  EXPECT_NEAR(value, 5, 0.2f);
  Run(0.8f);
  EXPECT_FLOAT_EQ(value, 20);
}

TEST_F(TweenTiming, DelayHoldsTheStartThenRunsTheWholeDuration) {
  Tween t = Value(1, 0.5f).SetDelay(0.5f);
  // The reported duration includes the delay: 0.5 + 0.5.
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
  Run(0.45f);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_TRUE(t.IsActive());
  // During the delay a tween is active but not yet playing.
  EXPECT_FALSE(t.IsPlaying());
  // At 0.75 s in total, 0.25 s of the 0.5 s tween has run, so value is halfway.
  Run(0.3f);
  EXPECT_NEAR(value, 0.5f, 0.04f);
  EXPECT_TRUE(t.IsPlaying());
  Run(0.3f);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTiming, OnCompleteRunsExactlyOnceAndMayStartTheNextTween) {
  std::vector<std::string> log;
  Tween first = Value(1, 0.2f).OnComplete([&] {
    log.push_back("first");
    // Starts a tween on the same float from inside the completion of the first, so it runs from 1
    // to 3.
    Value(3, 0.2f).OnComplete([&] { log.push_back("second"); });
  });
  Run(0.25f);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_GE(value, 1);  // the second one is on its way
  first.Kill(true);     // already over: nothing more happens
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTiming, FollowsScaledTimeUnlessUnscaled) {
  float other = 0;
  Time::SetTimeScale(0.5f);
  Value(1, 1);
  Tweens::Float(
      nullptr, [&] { return other; }, [&](float v) { other = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUnscaled();
  // Run counts unscaled seconds: at half speed 1.05 s moves the scaled tween by about 0.525 s,
  // while the unscaled one finishes.
  Run(1.05f);
  EXPECT_NEAR(value, 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(other, 1);
  const float held = value;
  Time::SetTimeScale(0);
  Run(1.0f);
  EXPECT_FLOAT_EQ(value, held);  // a paused game holds its tweens
  // The time scale is global state, so it is put back before the test ends.
  Time::SetTimeScale(1);
}

TEST_F(TweenTiming, PausedTweensHoldTheirTime) {
  Tween t = Value(1, 1);
  Run(0.25f);
  t.Pause();
  Run(1);
  EXPECT_NEAR(value, 0.25f, 0.02f);
  EXPECT_TRUE(t.IsActive());
  t.Play();
  // The paused second does not count: 0.25 + 0.8 s passes the 1 s end.
  Run(0.8f);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTiming, AValueTweenCountsFromItsOwnStart) {
  std::vector<float> seen;
  // 0.1 s is six frames of 1/60 s, so each update takes off a sixth of 100 and the first reported
  // value is about 83.3.
  Tweens::Value(nullptr, 100, 0, 0.1f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  Run(0.2f);
  // Stops the test here if too few values came, since front and back need a filled list.
  ASSERT_GE(seen.size(), 6u);
  EXPECT_NEAR(seen.front(), 100 - 100 / 6.0f, 1e-3f);  // its first update already runs one frame
  EXPECT_FLOAT_EQ(seen.back(), 0);
  // Read from back to front the values must rise, so in time order they never go up.
  EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend()));
}

TEST_F(TweenTiming, TheActionCanBeReplacedOutsideTweenActions) {
  std::vector<std::string> log;
  Tween t = Value(1, 0.2f).OnComplete([&] { log.push_back("first"); });
  // The tween is already running when its action is replaced, and only the replacement is called.
  RunFrames(2);
  t.OnComplete([&] {
    log.push_back("second");
    Tween(t).OnComplete([&] { log.push_back("third"); });  // refused: it is running this very action
  });
  Run(0.3f);
  EXPECT_EQ(log, std::vector<std::string>{"second"});
}

TEST_F(TweenTiming, ZeroDurationLandsOnTheEndInItsFirstUpdate) {
  int done = 0;
  Value(7, 0).OnComplete([&] { ++done; });
  // With no duration to divide by, one update must reach the target and complete; the later frames
  // check that it does not complete again.
  RunFrames(1);
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_EQ(done, 1);
  RunFrames(3);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTiming, KillStopsWhereItIsOrCompletes) {
  int done = 0;
  Tween t = Value(1, 1).OnComplete([&] { ++done; });
  Run(0.5f);
  // A plain kill leaves value where it is, skips the action and makes the handle invalid.
  t.Kill();
  const float held = value;
  Run(1);
  EXPECT_FLOAT_EQ(value, held);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(t.valid());

  // Completing jumps to the end, even from inside the delay, and runs the action once.
  Tween u = Value(5, 1).SetDelay(1).OnComplete([&] { ++done; });
  RunFrames(2);
  u.Kill(true);
  // The second call has nothing left to complete, so the count stays at one.
  u.Kill(true);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(done, 1);

  // A tween that loops for ever completes at the end of the loop it is in.
  value = 0;
  Tween w = Value(1, 1).SetLoops(-1, LoopType::Yoyo);
  // At 1.5 s the yoyo is halfway back, so the end of its current loop is 0; in its first pass it
  // would have been 1.
  Run(1.5f);
  w.Kill(true);
  EXPECT_FLOAT_EQ(value, 0);
}
}  // namespace
