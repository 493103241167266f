#pragma once
// The real main scene opened on its menus, headless, with a fresh data folder and a clock that
// runs with game time; clicks go through the scripts' lookup, so only what a player can press.
#include <string>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "run/RunSceneFixture.h"
#include "ui/UiSwitch.h"
#include "ui/UpgradeMenu.h"

class MenuSceneTest : public RunSceneTest {
 protected:
  void SetUp() override {
    RunSceneTest::SetUp();
    DateTime::SetFixedClock(DateTime(2026, 12, 23, 12, 0, 0), &GameSeconds);
  }
  void TearDown() override {
    RunSceneTest::TearDown();
    DateTime::UseRealClock();
  }
  static double GameSeconds() { return static_cast<double>(Time::time()); }

  // Opens the main scene as the intro hands over to it: on the home tab.
  void OpenMenus() {
    backend_ = std::make_unique<HeadlessBackend>();
    engine_ = std::make_unique<Engine>(*backend_);
    GameSetup::RegisterScenes();
    engine_->LoadSceneNow(Environment::MAIN_SCENE_NUMBER);
    logic = ControlLogic::instance;
    ui = GameUIControl::instance;
    ASSERT_NE(ui, nullptr);
    Frames(1);
  }
  // The application as it starts again: the engine goes, the files stay.
  void Restart() {
    engine_.reset();
    backend_.reset();
    PlayerPrefs::ResetForTests();
    Inventory::ResetForTests();
    GameRecordManager::ResetForTests();
    Environment::ResetForTests();
    OpenMenus();
  }
  bool Click(const std::string& name) {
    const bool ok = GameSetup::ClickButton(name);
    Frames(1);
    return ok;
  }
  // Presses the stage select's start and waits until the run's screen has opened again.
  bool EnterChosenStage() {
    if (!Click("stageSelectButton")) return false;
    if (!FramesUntil([] { return Environment::Instance().currentView == Environment::GameScreen::Ingame; }, 600))
      return false;
    Seconds(2);
    return true;
  }
  void BackKey() {
    backend_->Push({InputEvent::Type::Back});
    Frames(1);
  }
  GameObject* Obj(const char* name) const { return engine_->activeScene()->Find(name); }
  bool Shown(const GameObject* go) const { return go != nullptr && go->activeInHierarchy(); }
  std::string TextOf(const Text* t) const { return t != nullptr ? t->text : "<none>"; }
  UpgradeMenu* Upgrades() const { return ui->Upgrades(); }
  int Sfx(const char* name) const { return PlayedCount(std::string("AudioAssets/SFX/") + name); }
  int Bgm(const char* name) const { return PlayedCount(std::string("AudioAssets/BGM/") + name); }
};
