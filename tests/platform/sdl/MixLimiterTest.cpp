// The last stage of the desktop sound mix: the limiter that gives the headroom back and
// holds peaks under full scale, and the throttle on copies of one effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/sdl/EffectThrottle.h"
#include "platform/sdl/MixLimiter.h"

namespace {
constexpr int kRate = 44100;
constexpr float kMakeUp = 2.2f, kCeiling = 0.89f;

// Stereo frames of a sine at `level` of full scale.
std::vector<int16_t> Sine(float level, float hz, int frames) {
  std::vector<int16_t> out;
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(std::lround(level * 32767.0 * std::sin(2 * M_PI * hz * i / kRate)));
    out.push_back(v);
    out.push_back(v);
  }
  return out;
}

int Peak(const std::vector<int16_t>& s, size_t from = 0) {
  int p = 0;
  for (size_t i = from; i < s.size(); ++i) p = std::max(p, std::abs(static_cast<int>(s[i])));
  return p;
}

TEST(MixLimiter, QuietMixIsOnlyLiftedAndLoudMixStaysUnderTheCeiling) {
  struct Case {
    float level;  // of the mix coming in, with the voices' headroom
    bool held;    // whether the limiter must hold it down
  };
  const Case cases[] = {{0.1f, false}, {0.35f, false}, {0.5f, true}, {0.9f, true}, {1.0f, true}};
  const int ceiling = static_cast<int>(kCeiling * MixLimiter::kFullScale);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    MixLimiter limiter(kMakeUp, kCeiling, 0.25f, kRate);
    std::vector<int16_t> mix = Sine(c.level, 440, kRate / 2);
    const int in = Peak(mix);
    limiter.Process(mix, 2);
    EXPECT_LE(Peak(mix), ceiling);
    EXPECT_LT(Peak(mix), MixLimiter::kFullScale);
    if (c.held) {
      EXPECT_GT(Peak(mix, mix.size() / 2), ceiling * 95 / 100);  // held at the ceiling, not far below
    } else {
      EXPECT_NEAR(Peak(mix), in * kMakeUp, 2.0);
    }
  }
}

TEST(MixLimiter, GainComesBackAfterALoudMoment) {
  MixLimiter limiter(kMakeUp, kCeiling, 0.25f, kRate);
  std::vector<int16_t> loud = Sine(1.0f, 440, kRate / 10);
  limiter.Process(loud, 2);
  EXPECT_LT(limiter.gain(), 0.5f);
  std::vector<int16_t> quiet = Sine(0.1f, 440, kRate);  // a second of quiet music
  limiter.Process(quiet, 2);
  EXPECT_GT(limiter.gain(), 0.95f);
  // Both channels share the gain: a left-only peak lowers the right channel too.
  std::vector<int16_t> lopsided(200, 0);
  for (size_t i = 0; i < lopsided.size(); i += 2) {
    lopsided[i] = 32000;
    lopsided[i + 1] = 3000;
  }
  limiter.Process(lopsided, 2);
  EXPECT_LT(lopsided.back(), static_cast<int16_t>(3000 * kMakeUp * 0.5f));
}

TEST(EffectThrottle, TwoCopiesStartInABurstAndTheThirdWaits) {
  struct Step {
    uint64_t ms;
    bool allowed;
  };
  const Step steps[] = {
      {1000, true},  {1000, true},  {1016, false}, {1049, false},  // third inside 50 ms of the first
      {1050, true},                                                  // 50 ms after the first
      {1066, true},  {1100, true},  {1101, false}, {5000, true}, {5000, true}, {5000, false},
  };
  EffectThrottle throttle;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.ms);
    EXPECT_EQ(throttle.Allow(s.ms), s.allowed);
  }
}
}  // namespace
