#pragma once
// A player's session through the real scenes: the application started at the intro and carried
// to the home screen, buttons pressed the way a script's clicks press them, the stand-in video
// watched to its end, and the results left by one of their buttons.
#include <string>

#include "engine/ui/Button.h"
#include "services/ServicesFixture.h"

class SessionTest : public ServicesTest {
 protected:
  // The application as it starts: the intro scene, the start button, the loading into home.
  void StartFromIntro() {
    backend_ = std::make_unique<HeadlessBackend>();
    engine_ = std::make_unique<Engine>(*backend_);
    ASSERT_EQ(GameSetup::RegisterScenes(), Environment::START_SCENE_NUMBER);
    engine_->LoadSceneNow(Environment::START_SCENE_NUMBER);
    ASSERT_TRUE(Press("startButton"));
    ASSERT_TRUE(FramesUntil([] { return GameUIControl::instance != nullptr; }, 1200)) << "the loading reaches home";
    Frames(2);
    logic = ControlLogic::instance;
    ui = GameUIControl::instance;
    manager = Find("ControlManager")->GetComponent<ControlManager>();
    camera = Find("Main Camera");
    pet = Find("pet");
    ads = GameAdManager::instance;
    adService = LocalAdService::instance;
    store = LocalStoreService::instance;
    games = LocalGamesService::instance;
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(games, nullptr);
    ASSERT_EQ(ui->currentOpenMenu, GameUIControl::OpenMenu::Home);
  }

  // Presses a button as a script's click does: as soon as it can be pressed, within 10 s.
  bool Press(const std::string& name) {
    const bool found = FramesUntil(
        [&] {
          Button* b = Button::FindActiveByName(name);
          return b != nullptr && b->interactable;
        },
        600);
    if (!found || !GameSetup::ClickButton(name)) return false;
    Frames(1);
    return true;
  }

  // Watches the rewarded video to its end and closes it.
  void WatchVideo() {
    ASSERT_TRUE(adService->RewardedShowing());
    ASSERT_TRUE(FramesUntil([&] { return adService->RewardSecondsLeft() == 0; }, 600));
    ASSERT_TRUE(Press("adCloseButton"));
  }

  void Lose() {
    logic->hp = 0;
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate != GameState::Play; }, 600));
  }

  // Skips the result count-up with a tap and presses one of its buttons.
  void LeaveResults(const char* button) {
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::GameOver; }, 600));
    Frames(30);
    Tap();
    ASSERT_TRUE(Press(button)) << button;
  }

  LocalGamesService* games = nullptr;
};
