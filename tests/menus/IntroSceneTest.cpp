// The intro scene from a fresh start: the build number, the delayed start button, the
// scripted loading bar and its messages step by step, and the hand-over to the home screen.
#include <vector>

#include "engine/ui/Slider.h"
#include "menus/MenuSceneFixture.h"
#include "ui/LoadingIntroScene.h"

namespace {
// Drives the intro from its first frame to the home screen in one long test. OpenIntro builds the
// backend and engine itself and loads the start scene, where the shared fixture would open the
// main one. Because of that the fixture's ui and logic pointers are not set here, and the end of
// the test reads the main scene through its static instances.
class IntroSceneTest : public MenuSceneTest {
 protected:
  void OpenIntro() {
    backend_ = std::make_unique<HeadlessBackend>();
    engine_ = std::make_unique<Engine>(*backend_);
    ASSERT_EQ(GameSetup::RegisterScenes(), Environment::START_SCENE_NUMBER);
    engine_->LoadSceneNow(Environment::START_SCENE_NUMBER);
    intro = Obj("introCanvas")->GetComponent<LoadingIntroScene>();
    ASSERT_NE(intro, nullptr);
    Frames(1);
  }
  // Points into the intro scene, so the test stops reading it before the main scene takes over.
  LoadingIntroScene* intro = nullptr;
};

TEST_F(IntroSceneTest, TitleThenStartButtonThenTheScriptedBarThenHome) {
  OpenIntro();
  EXPECT_EQ(TextOf(intro->buildNumber), std::string("v") + Application::version());
  EXPECT_FALSE(Shown(intro->UIentry));
  EXPECT_FALSE(Shown(intro->startButton->gameObject()));
  EXPECT_FALSE(Shown(intro->progressBar->gameObject()));
  EXPECT_EQ(Bgm("intro"), 1) << "the title screen's track";
  Seconds(0.35f);
  EXPECT_TRUE(Shown(intro->UIentry));
  EXPECT_FALSE(Click("startButton"));
  Seconds(0.6f);
  // Presses without the frame that Click adds, so the fixed steps counted below start right at the
  // press.
  ASSERT_TRUE(GameSetup::ClickButton("startButton"));
  EXPECT_FALSE(Shown(intro->startButton->gameObject()));
  EXPECT_EQ(TextOf(intro->loadingDialogLabel), "Google play Login Check");

  // Percent and message after each fixed step until the bar is full.
  struct Seen {
    std::string percent, message;
  };
  std::vector<Seen> seen;
  const uint64_t start = engine_->fixedStepCount();
  // The loop ends when flag reaches 5 or after 200 fixed steps, so a stuck bar fails the checks
  // below instead of hanging the test.
  while (intro->flag != 5 && engine_->fixedStepCount() < start + 200) {
    Steps(1);
    // An entry is added only when the percent or the message differs from the last one, so front()
    // is what the first step showed and back() the final state.
    if (seen.empty() || seen.back().percent != intro->loadingLabel->text || seen.back().message != intro->loadingDialogLabel->text)
      seen.push_back({intro->loadingLabel->text, intro->loadingDialogLabel->text});
  }
  const float pressToFull = static_cast<float>(engine_->fixedStepCount() - start) * Time::fixedDeltaTime();
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen.front().percent, "1%");
  auto has = [&](const char* percent, const char* message) {
    for (const Seen& s : seen)
      if (s.percent == percent && s.message == message) return true;
    return false;
  };
  // Either percent will do for this message, which leaves one percent of play in the step where it
  // first shows.
  EXPECT_TRUE(has("26%", "Initialize Assets") || has("27%", "Initialize Assets"));
  EXPECT_TRUE(has("51%", "Data Loading.."));
  EXPECT_TRUE(has("53%", "인싸 정보 확인중.."));
  EXPECT_TRUE(has("89%", "인싸 정보 확인중.."));
  EXPECT_EQ(seen.back().percent, "100%");
  EXPECT_EQ(seen.back().message, "화면 전환중..");
  for (const Seen& s : seen) EXPECT_NE(s.message, "인싸가 있는곳 찾는중..");
  EXPECT_NEAR(pressToFull, 1.04f, 0.05f);

  // The main scene takes over and opens on the home tab with the managers kept.
  AudioMasterManager* music = AudioMasterManager::instance;
  ASSERT_TRUE(FramesUntil([] { return GameUIControl::instance != nullptr; }, 200));
  // Counted from the press, not from the full bar. With steps of 0.02 s, 1.04 s is 52 steps and
  // 0.6 s is 30, so about 82 are expected and 80 leaves a little slack.
  EXPECT_GE(engine_->fixedStepCount() - start, 80u) << "not before 0.6 s after the bar is full";
  Frames(2);
  EXPECT_EQ(SceneManager::activeSceneIndex(), Environment::MAIN_SCENE_NUMBER);
  EXPECT_EQ(AudioMasterManager::instance, music) << "the intro's music manager lives on";
  EXPECT_EQ(GameUIControl::instance->currentOpenMenu, GameUIControl::OpenMenu::Home);
  EXPECT_TRUE(Shown(GameUIControl::instance->homeMenu));
}
}  // namespace
