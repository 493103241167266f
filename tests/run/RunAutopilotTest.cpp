// The self-steering player: it starts the run with a touch, steers only by dragging, stays
// in the band, seeks what pays and dodges obstacles, and replays exactly for a seed.
#include <cmath>

#include "engine/Physics2D.h"
#include "run/RunAutopilot.h"
#include "run/RunSceneFixture.h"
#include "world/MemoryPool.h"

namespace {
// Runs the real main scene with a RunAutopilot in place of a person's finger and judges it by
// where the player goes. Each case loads the scene first and calls Fly next, because every load
// builds a new engine and the pilot has to be added to that one. The pilot then supplies the
// touches while the tests only advance frames. Results come from the step records gathered by the
// base fixture or from the player's position at the end.
class RunAutopilotTest : public RunSceneTest {
 protected:
  // The engine gets a bare pointer while pilot_ keeps ownership. In the looping tests Fresh drops
  // the old engine before the next Fly replaces the pilot it was using.
  void Fly(uint64_t seed) {
    pilot_ = std::make_unique<RunAutopilot>(seed);
    engine_->AddInputSource(pilot_.get());
  }
  std::vector<float> PlayerXs() const {
    std::vector<float> xs;
    for (const StepRecord& r : records_) xs.push_back(r.player.x);
    return xs;
  }
  // Something on the track ahead, as the pools will place it.
  GameObject* Place(const char* tag, Vector3 at) {
    GameObject* go = GameObject::Create(tag);
    go->tag = tag;
    go->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
    go->transform().localPosition = at;
    return go;
  }
  // Puts the spawner's opening away, so only what a case places lies ahead.
  static void ClearTrack() { MemoryPool::instance->GameOverForceInit(false); }
  std::unique_ptr<RunAutopilot> pilot_;
};

TEST_F(RunAutopilotTest, StartsTheRunAndWeavesInsideTheBand) {
  LoadMainScene();
  Fly(11);
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 120));
  Seconds(20);
  // Both start at 0, the middle of the band, so the first two checks pass only if the player went
  // more than 0.4 to each side.
  float lo = 0, hi = 0;
  for (float x : PlayerXs()) {
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_GT(-lo, 0.4f);
  EXPECT_GT(hi, 0.4f);
  EXPECT_LT(hi, ControlManager::kBandHalfWidth);
  EXPECT_GT(lo, -ControlManager::kBandHalfWidth);
  EXPECT_GT(logic->player->transform().localPosition.y, 60.0f);
}

TEST_F(RunAutopilotTest, TheSameSeedPlaysTheSameRun) {
  std::vector<float> runs[3];
  const uint64_t seeds[3] = {5, 5, 6};
  for (int i = 0; i < 3; ++i) {
    LoadMainScene();
    Fly(seeds[i]);
    Seconds(8);
    runs[i] = PlayerXs();
    // Fresh empties the records and seeds the shared random generator alike each time, leaving the
    // pilot's seed as the only difference between runs.
    Fresh();
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NE(runs[0], runs[2]);
}

TEST_F(RunAutopilotTest, SteersTowardWhatPays) {
  struct Case {
    const char* tag;
    float x;
  };
  for (const Case c : {Case{"Coin", 1.0f}, Case{"Enemy", -1.0f}, Case{"Item", 0.5f}}) {
    LoadMainScene();
    Fly(3);
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 120));
    ClearTrack();
    const float y = logic->player->transform().localPosition.y + 5.0f;
    Place(c.tag, {c.x, y, 0});
    ASSERT_TRUE(FramesUntil([&] { return logic->player->transform().localPosition.y >= y; }, 600));
    EXPECT_NEAR(logic->player->transform().localPosition.x, c.x, 0.3f) << c.tag;
    Fresh();
  }
}

TEST_F(RunAutopilotTest, FindsTheGapInARowOfObstacles) {
  for (const float gap : {1.0f, -1.5f, 0.0f}) {
    LoadMainScene();
    Fly(8);
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 120));
    ClearTrack();
    const float y = logic->player->transform().localPosition.y + 5.0f;
    for (int lane = 0; lane < 7; ++lane) {
      // Lanes run from -1.5 to 1.5 in steps of 0.5, so lane 5 gives 1.0. Multiples of 0.5 are
      // exact in a float, which makes the plain comparison with gap reliable.
      const float x = -1.5f + 0.5f * static_cast<float>(lane);
      if (x != gap) Place("Obstacle", {x, y, 0});
    }
    ASSERT_TRUE(FramesUntil([&] { return logic->player->transform().localPosition.y >= y; }, 600));
    // With the gap at 1.0 the neighbours at 0.5 and 1.5 reach 0.2 inwards, leaving 0.7 to 1.3
    // free.
    EXPECT_NEAR(logic->player->transform().localPosition.x, gap, 0.25f) << "gap at " << gap;
    Fresh();
  }
}
}  // namespace
