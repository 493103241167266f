// The revive offer's count-down lasts the same on every screen: 4.5 s of game time from the
// moment it shows until it times out into the results, at 30, 60 and 144 frames a second.
#include "run/RunSceneFixture.h"

namespace {
using ReviveOfferTimingTest = RunSceneTest;

TEST_F(ReviveOfferTimingTest, TheCountDownLasts4Point5SecondsAtAnyRefreshRate) {
  for (const double hz : {30.0, 60.0, 144.0}) {
    SCOPED_TRACE(std::to_string(hz) + " frames a second");
    Fresh();
    LoadMainScene(hz);
    TouchNothingOnTheTrack();
    Down(kFingerX, kFingerY);
    Frames(1);
    Up();
    Frames(1);
    ASSERT_EQ(logic->gamestate, GameState::Play);
    logic->hp = 0;
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Wait; }, 600));
    const float shown = Time::time();
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate != GameState::Wait; }, 2000));
    EXPECT_EQ(logic->gamestate, GameState::GameOver);
    EXPECT_NEAR(Time::time() - shown, 4.5f, 1.0f / static_cast<float>(hz) + 0.001f);
  }
}
}  // namespace
