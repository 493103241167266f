// Touch phases and per-frame movement as the game reads them, and the back key.
#include "engine/Input.h"
#include "support/EngineFixture.h"

namespace {
class InputTest : public EngineTest {
 protected:
  // The count check is EXPECT, not ASSERT, because a fatal check cannot be used in a function that
  // returns a value. GetTouch(0) therefore still runs after a mismatch.
  Touch Only() {
    EXPECT_EQ(Input::touchCount(), 1);
    return Input::GetTouch(0);
  }
};

TEST_F(InputTest, PhasesFollowAPressDragAndRelease) {
  Pointer(InputEvent::Type::Down, 100, 1800);
  RunFrames(1);
  Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Began);
  // 1800 down from the top reads as 120 up from the bottom, so the result rests on a screen 1920
  // high.
  EXPECT_EQ(t.position, (Vector2{100, 120}));  // y up from the bottom
  RunFrames(1);
  EXPECT_EQ(Only().phase, TouchPhase::Stationary);
  Pointer(InputEvent::Type::Move, 130, 1790);
  Pointer(InputEvent::Type::Move, 160, 1780);
  RunFrames(1);
  t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // The sum is 30 + 30 across and 10 + 10 up; taking just the last move would give {30, 20 - 10}.
  EXPECT_EQ(t.deltaPosition, (Vector2{60, 20}));  // both moves of the frame
  Pointer(InputEvent::Type::Up, 160, 1780);
  RunFrames(1);
  // A released touch is still counted for this one frame, so the game can see Ended before it
  // disappears.
  EXPECT_EQ(Only().phase, TouchPhase::Ended);
  RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapInsideOneFrameStillBeginsAndEnds) {
  // All four events are queued before any frame runs, yet each frame shows one phase, so the
  // second Down is held until the first tap has shown Ended.
  Pointer(InputEvent::Type::Down, 500, 500);
  Pointer(InputEvent::Type::Up, 500, 500);
  Pointer(InputEvent::Type::Down, 600, 600);  // a second tap waits its turn
  Pointer(InputEvent::Type::Up, 600, 600);
  const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
  for (TouchPhase p : expected) {
    RunFrames(1);
    EXPECT_EQ(Only().phase, p);
  }
  RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
  backend_->Push({InputEvent::Type::Back});
  RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // No release event is pushed: the key-down state clears by itself with the next frame.
  RunFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, ApplicationPauseReachesComponents) {
  class Pausable : public Component {
   public:
    std::vector<bool> calls;
    void OnApplicationPause(bool p) override { calls.push_back(p); }
    // Quit adds two entries, so an early quit would break the exact {true, false} match below.
    void OnApplicationQuit() override { calls.push_back(true); calls.push_back(true); }
  };
  auto* p = GameObject::Create("p")->AddComponent<Pausable>();
  backend_->Push({InputEvent::Type::PauseApp});
  RunFrames(1);
  backend_->Push({InputEvent::Type::ResumeApp});
  RunFrames(1);
  EXPECT_EQ(p->calls, (std::vector<bool>{true, false}));
  backend_->Push({InputEvent::Type::Quit});
  RunFrames(1);
  EXPECT_TRUE(engine_->quitRequested());
}
}  // namespace
