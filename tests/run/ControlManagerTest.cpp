// Player input and movement through the real main scene: the speed of each mode, the
// finger-following band and which states take drags.
#include "run/RunSceneFixture.h"

namespace {
class ControlManagerTest : public RunSceneTest {
 protected:
  float PlayerX() const { return logic->player->transform().localPosition.x; }
};

TEST_F(ControlManagerTest, SpeedTableWithTheSpeedUpgradeAtLevel10) {
  Inventory::Instance().SetItemLevel(ItemType::UPGRADE_SPEED, 10);
  LoadMainScene();
  StartRun();
  struct Case {
    const char* mode;
    std::function<void()> enter;
    float speed;
  };
  const Case cases[] = {
      {"normal", [] {}, 4.5f},
      {"slow", [&] { logic->EarnSlowItem(); }, 2.5f},
      {"boost", [&] { logic->EarnSpeedUpItem(); }, 7.0f},
      {"fever", [&] { logic->feverNumber = 99; }, 7.0f},
      {"bonus fever", [&] {
         for (int c = Environment::CODE_ALPHA_B; c <= Environment::CODE_ALPHA_S; ++c) logic->EarnBonusAlphabet(c);
         FramesUntil([&] { return logic->isStartBonusCountDown; }, 200);
       }, 9.0f},
  };
  for (const Case& c : cases) {
    c.enter();
    Steps(2);
    EXPECT_FLOAT_EQ(manager->speed, c.speed) << c.mode;
    // The player runs up by speed x fixed step each step.
    const float y = logic->player->transform().localPosition.y;
    Steps(1);
    EXPECT_FLOAT_EQ(logic->player->transform().localPosition.y, y + c.speed * Engine::kFixedDeltaTime) << c.mode;
  }
}

TEST_F(ControlManagerTest, ADragThatWouldLeaveTheBandIsDroppedNotClamped) {
  struct Case {
    std::vector<float> drags;  // reference pixels, one drag each
    float x;
  };
  const Case cases[] = {
      {{200}, 1.6f},          // inside
      {{225}, 0.0f},          // exactly to 1.8: dropped
      {{300}, 0.0f},          // beyond: dropped
      {{-225}, 0.0f},         // the left edge too
      {{200, 30}, 1.6f},      // 1.84 from 1.6: dropped
      {{200, 20}, 1.76f},     // a slower drag stops just inside
      {{-200, -20}, -1.76f},
  };
  for (const Case& c : cases) {
    LoadMainScene();
    StartRun();
    for (float px : c.drags) Drag(px);
    EXPECT_NEAR(PlayerX(), c.x, 1e-4f) << c.drags.size() << " drags ending with " << c.drags.back();
    EXPECT_EQ(logic->player->transform().localPosition.z, 0.0f);
    Fresh();
  }
}

TEST_F(ControlManagerTest, DragsMoveThePlayerOnlyWhileTheRunIsLive) {
  for (GameState st : {GameState::Pause, GameState::Wait, GameState::GameOver}) {
    LoadMainScene();
    StartRun();
    logic->SetState(st);
    Frames(1);
    Drag(100);
    EXPECT_EQ(PlayerX(), 0.0f) << static_cast<int>(st);
    Fresh();
  }
  // Before the run the touch starts it, and the same finger then steers.
  LoadMainScene();
  Drag(100);
  EXPECT_EQ(logic->gamestate, GameState::Play);
  EXPECT_NEAR(PlayerX(), 0.8f, 1e-5f);
}

TEST_F(ControlManagerTest, OutsideTheRunThePlayerStandsAtTheOrigin) {
  LoadMainScene();
  Environment::Instance().currentView = Environment::GameScreen::MenuUI;
  Tap();
  Frames(2);
  EXPECT_EQ(logic->gamestate, GameState::Init) << "the menus take the touch, not the run";
  EXPECT_EQ(logic->player->transform().localPosition, Vector3(0, 0, 0));
  Environment::Instance().currentView = Environment::GameScreen::Ingame;
  Frames(2);
  EXPECT_EQ(logic->player->transform().localPosition, Vector3(0, -2, 0));
}
}  // namespace
