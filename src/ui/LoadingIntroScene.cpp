/*
 * Runs the title screen up to the hand-over to the main scene. Start zeroes the bar, hides the
 * loading widgets and lets the entry and the button appear by delay; the click then starts the
 * scene load and the scripted bar together. The slider's own value is the state the script reads
 * back to pick its next jump and message. The real load matters only at the end, where the script
 * waits for it.
 */
#include "ui/LoadingIntroScene.h"

#include <cmath>

#include "audio/AudioMasterManager.h"
#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "run/Environment.h"
#include "scenes/IntroScene.h"
#include "services/GameGpgsManager.h"
#include "ui/UiSwitch.h"

namespace {
constexpr float kEntryDelay = 0.3f;
constexpr float kButtonDelay = 0.6f;
constexpr float kStepWait = 0.3f;
constexpr float kBarPerSecond = 0.5f;
constexpr float kLoadedProgress = 0.9f;

void Show(Text* t, bool on) {
  if (t != nullptr) UiSwitch::Show(t->gameObject(), on);
}
}  // namespace

void LoadingIntroScene::Start() {
  if (buildNumber != nullptr) buildNumber->text = std::string("v") + Application::version();
  SetProgress(0);
  HideLoadingUI();
  Show(loadingDialogLabel, false);
  if (loadingDialogLabel != nullptr) loadingDialogLabel->text = LoadingString[0];
  StartCoroutine(StartButtonDelay());
  // The title screen has its own track; the main scene's menus switch to theirs.
  if (auto* music = AudioMasterManager::instance) music->PlayLoadingIntro();
}

Coroutine LoadingIntroScene::StartButtonDelay() {
  co_await WaitSeconds{kEntryDelay};
  UiSwitch::Show(UIentry, true);
  co_await WaitSeconds{kButtonDelay};
  if (startButton != nullptr) UiSwitch::Show(startButton->gameObject(), true);
}

float LoadingIntroScene::Progress() const { return progressBar != nullptr ? progressBar->value() : 0; }

// Rounds to the nearest whole percent instead of cutting off, so 0.256 reads 26%.
void LoadingIntroScene::ShowPercent(float f) {
  if (loadingLabel == nullptr) return;
  loadingLabel->text = std::to_string(static_cast<int>(std::lround(f * 100))) + "%";
}

void LoadingIntroScene::SetProgress(float f) {
  if (progressBar != nullptr) progressBar->SetValue(f);
  ShowPercent(f);
}

// With a fixed step of 0.02 s one call adds 0.01. A plain pass of FakeLoading calls it twice,
// which comes to about a full bar per second there.
void LoadingIntroScene::IncraseProgress() {
  if (progressBar != nullptr) progressBar->SetValue(progressBar->value() + Time::fixedDeltaTime() * kBarPerSecond);
  ShowPercent(Progress());
}

// Leaves the message label alone: Start hides that one itself, and the last message stays up after
// the bar has gone.
void LoadingIntroScene::HideLoadingUI() {
  if (progressBar != nullptr) UiSwitch::Show(progressBar->gameObject(), false);
  Show(loadingLabel, false);
}

void LoadingIntroScene::ActiveLoadingUI() {
  if (progressBar != nullptr) UiSwitch::Show(progressBar->gameObject(), true);
  Show(loadingDialogLabel, true);
  Show(loadingLabel, true);
}

void LoadingIntroScene::OnClickLoadStart() {
  // The loading runs once, however often the button is reached.
  if (started_) return;
  started_ = true;
  // Signing in runs on its own; the loading does not wait for it.
  if (GameGpgsManager* games = GameGpgsManager::instance) games->SocialLogin();
  if (auto* sfx = AudioSFXManager::instance) sfx->PlaySFXBtn3();
  if (startButton != nullptr) UiSwitch::Show(startButton->gameObject(), false);
  ActiveLoadingUI();
  IntroScene::PreloadHome();
  StartCoroutine(FakeLoading());
}

Coroutine LoadingIntroScene::FakeLoading() {
  operation = SceneManager::LoadSceneAsync(Environment::MAIN_SCENE_NUMBER);
  // Holds the new scene back; otherwise it could take over as soon as it is loaded and cut the bar
  // short.
  if (operation != nullptr) operation->allowSceneActivation = false;
  Show(loadingDialogLabel, true);
  co_await WaitFixed{};
  int step = 1;
  for (;;) {
    if (step == 1) {
      IncraseProgress();
      const float v = Progress();
      if (v > kLoadedProgress) {
        flag = 5;
        if (loadingDialogLabel != nullptr) loadingDialogLabel->text = LoadingString[5];
        SetProgress(1);
        co_await WaitSeconds{kStepWait};
        step = 4;
        continue;
      }
      if (v < 0.7f) {
        if (v >= 0.5f) {
          flag = 3;
        } else {
          // Below half the bar jumps instead of creeping. The first pass, near 0, sets message 1
          // and goes on to 0.25 after the wait; the next one finds more than 0.2, sets message 2
          // and goes on to 0.5. From there message 3 stays until the bar passes 0.9.
          flag = v > 0.2f ? 2 : 1;
          step = v > 0.2f ? 2 : 3;
          co_await WaitSeconds{kStepWait};
          continue;
        }
      }
    } else if (step == 2 || step == 3) {
      SetProgress(step == 2 ? 0.5f : 0.25f);
      step = 1;
    } else if (step == 4) {
      HideLoadingUI();
      co_await WaitSeconds{kStepWait};
      step = 5;
      continue;
    } else {
      // Loaded and waiting: the main scene takes over.
      while (operation != nullptr && operation->progress < kLoadedProgress) co_await NextFrame{};
      // Released only when the load has reached 0.9, however early the scripted bar was full.
      if (operation != nullptr) operation->allowSceneActivation = true;
      co_return;
    }
    // The tail of steps 1, 2 and 3.
    IncraseProgress();
    if (loadingDialogLabel != nullptr) loadingDialogLabel->text = LoadingString[static_cast<size_t>(flag)];
    co_await WaitFixed{};
    step = 1;
  }
}
