// What the run shows of the player and camera through the animator and tweens: the running
// state, the fever size, the discarded tweens before the start, the game-over fall and the
// camera shake.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "run/RunSceneFixture.h"

namespace {
// Drives the run by setting its state and gauge directly, advances time, and reads back what the
// animator, the tweens and the camera made of it. Rules are applied in fixed steps and looks
// follow in frames, so a change is given a step and then a frame before it is checked. The
// accessors go through logic, which LoadMainScene sets, and so need a loaded scene.
class RunLooksTest : public RunSceneTest {
 protected:
  Animator& Anim() const { return *logic->player->GetComponent<Animator>(); }
  float PlayerScale() const { return logic->player->transform().localScale.x; }
};

TEST_F(RunLooksTest, TheAnimationStateFollowsTheRun) {
  LoadMainScene();
  EXPECT_EQ(Anim().GetInteger("state"), 0);
  EXPECT_EQ(Anim().currentStateName(), "stand");
  StartRun();
  Frames(1);
  EXPECT_EQ(Anim().GetInteger("state"), 1);
  EXPECT_EQ(Anim().currentStateName(), "run");
  logic->feverNumber = 99;
  // At 60 frames a second a frame is shorter than the 0.02 second step, and some frames run no
  // step at all. Steps(1) goes on until one has turned the full gauge into fever, and the frame
  // after it lets the animator follow.
  Steps(1);
  Frames(1);
  EXPECT_TRUE(Anim().GetBool("isFever"));
  EXPECT_EQ(Anim().currentStateName(), "fever");
  logic->SetState(GameState::Wait);
  Frames(1);
  EXPECT_EQ(Anim().GetInteger("state"), -1);
  EXPECT_EQ(Anim().currentStateName(), "down");
}

TEST_F(RunLooksTest, FeverGrowsThePlayerAndItsEndShrinksItBack) {
  LoadMainScene();
  StartRun();
  EXPECT_FLOAT_EQ(PlayerScale(), 1.3f);
  logic->feverNumber = 99;
  Seconds(0.5f);
  ASSERT_TRUE(logic->isFeverImmune);
  EXPECT_FLOAT_EQ(PlayerScale(), 2.0f);
  ASSERT_TRUE(FramesUntil([&] { return !logic->isFeverImmune; }, 400));
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(PlayerScale(), 1.3f);
}

TEST_F(RunLooksTest, BeforeTheFirstTouchEveryTweenIsDiscardedEachFrame) {
  LoadMainScene();
  GameObject* other = GameObject::Create("other");
  // A duration of 10 cannot run out in two frames, so an inactive tween here was discarded and did
  // not finish.
  Tween t = Tweens::Move(other->transform(), {5, 5, 0}, 10);
  Frames(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(other->transform().localPosition.x, 0.0f);
  StartRun();
  Tween u = Tweens::Move(other->transform(), {5, 5, 0}, 10);
  Frames(10);
  EXPECT_TRUE(u.IsActive()) << "in play tweens run";
}

TEST_F(RunLooksTest, TheGameOverFallPlaysOncePerRun) {
  LoadMainScene();
  StartRun();
  Seconds(1);
  logic->SetState(GameState::GameOver);
  // Taken before the next frame runs, so it is the height from which the fall starts.
  const float y = logic->player->transform().localPosition.y;
  Seconds(1);
  EXPECT_NEAR(logic->player->transform().localPosition.y, y - 0.5f, 1e-4f);
  EXPECT_EQ(Anim().GetInteger("state"), 4);
  EXPECT_EQ(Anim().currentStateName(), "lie");
  Seconds(1);
  // A fall repeated from the new position would have brought the player to y - 1 or lower by now.
  EXPECT_NEAR(logic->player->transform().localPosition.y, y - 0.5f, 1e-4f) << "once, not every frame";
  // The restart button: the next run falls again.
  logic->SetState(GameState::Init);
  Frames(2);
  StartRun();
  Seconds(1);
  logic->SetState(GameState::GameOver);
  const float y2 = logic->player->transform().localPosition.y;
  Seconds(1);
  EXPECT_NEAR(logic->player->transform().localPosition.y, y2 - 0.5f, 1e-4f);
}

TEST_F(RunLooksTest, AHitShakesTheCameraBrieflyAndLeavesItUpright) {
  LoadMainScene();
  TouchNothingOnTheTrack();  // only the one hit below shakes the camera
  StartRun();
  Seconds(1);
  logic->CollisionObstacle(15);
  bool turned = false;
  // The angle may pass through zero in a single frame, so one turned frame out of three is enough.
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    turned = turned || camera->transform().localRotation != 0.0f;
  }
  EXPECT_TRUE(turned);
  Seconds(0.2f);
  // Compared exactly: the shake has to put the rotation back to zero, since a small remainder
  // would leave the view tilted.
  EXPECT_EQ(camera->transform().localRotation, 0.0f);
}
}  // namespace
