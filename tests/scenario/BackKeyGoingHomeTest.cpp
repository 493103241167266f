// The back key while a home button's transition runs (about 2 s from the press until the
// home screen has opened) does not quit the application, although the menu already reads
// Home; once home has opened, it quits as it always does on the home tab.
#include "engine/ui/Button.h"
#include "run/RunSceneFixture.h"

namespace {
class BackKeyGoingHomeTest : public RunSceneTest {
 protected:
  bool Press(const char* name) {
    if (!FramesUntil([&] {
          Button* b = Button::FindActiveByName(name);
          return b != nullptr && b->interactable;
        }, 600))
      return false;
    const bool ok = GameSetup::ClickButton(name);
    Frames(1);
    return ok;
  }
  void Back() { backend_->Push({InputEvent::Type::Back}); }
};

TEST_F(BackKeyGoingHomeTest, ABackPressDuringTheGoHomeTransitionDoesNotQuit) {
  for (const char* from : {"pauseHomeButton", "resultHomeBtn"}) {
    SCOPED_TRACE(from);
    Fresh();
    LoadMainScene();
    TouchNothingOnTheTrack();
    StartRun();
    Seconds(1);
    if (std::string(from) == "pauseHomeButton") {
      ASSERT_TRUE(Press("pauseButton"));
    } else {
      logic->hp = 0;
      ASSERT_TRUE(Press("OnClickExitRevivePannel"));
      Frames(30);
      Tap();
    }
    ASSERT_TRUE(Press(from));
    ASSERT_EQ(ui->currentOpenMenu, GameUIControl::OpenMenu::Home);
    // A press every tenth of a second through the whole transition.
    for (int i = 0; i < 20; ++i) {
      Back();
      Frames(6);
      ASSERT_FALSE(engine_->quitRequested()) << "back pressed " << (i + 1) * 0.1 << " s into the transition";
    }
    Frames(10);
    ASSERT_EQ(Environment::Instance().currentView, Environment::GameScreen::MenuUI);
    Back();
    Frames(1);
    EXPECT_TRUE(engine_->quitRequested()) << "on the home screen the back key quits";
  }
}
}  // namespace
