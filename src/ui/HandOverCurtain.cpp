#include "ui/HandOverCurtain.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "ui/LoadingIntroScene.h"

namespace {
// The last message shows for at least 0.6 s before the main scene may take over.
constexpr int kLastMessage = 5;
constexpr float kCloseSeconds = 0.45f;
constexpr float kOpenSeconds = 0.6f;
// The main scene's first frames are slow (its art loads), and so is a busy machine: the
// curtain moves at most this much time a frame, so it always takes a dozen frames or more.
constexpr float kLongestFrame = 1.0f / 30;
}  // namespace

void HandOverCurtain::Start() {
  introScene_ = SceneManager::activeSceneIndex();
  SetDarkness(0);
}

void HandOverCurtain::Update() {
  const float dt = std::min(Time::unscaledDeltaTime(), kLongestFrame);
  if (phase_ == Phase::Closing && SceneManager::activeSceneIndex() != introScene_) {
    // The main scene has taken over: lift the curtain from wherever it got to.
    phase_ = Phase::Opening;
    openFrom_ = Darkness();
    elapsed_ = 0;
    // This frame is the main scene's first: it is drawn under the curtain as it stands.
    return;
  }
  switch (phase_) {
    case Phase::Waiting:
      if (intro == nullptr || intro->flag != kLastMessage) break;
      // From here on the curtain outlives the intro, and no longer looks at it.
      load_ = intro->operation;
      intro = nullptr;
      SceneManager::DontDestroyOnLoad(gameObject());
      phase_ = Phase::Closing;
      break;
    case Phase::Closing:
      elapsed_ += dt;
      SetDarkness(std::min(1.0f, elapsed_ / kCloseSeconds));
      break;
    case Phase::Opening: {
      load_ = nullptr;
      elapsed_ += dt;
      const float u = std::min(1.0f, elapsed_ / kOpenSeconds);
      // Slow at first, while the home screen settles, then away.
      SetDarkness(openFrom_ * (1 - u * u));
      if (u >= 1) GameObject::Destroy(gameObject());
      break;
    }
  }
}

void HandOverCurtain::LateUpdate() {
  if (phase_ != Phase::Closing || load_ == nullptr || load_->isDone) return;
  activationAsked_ |= load_->allowSceneActivation;
  if (activationAsked_) load_->allowSceneActivation = Darkness() >= 1;
}

float HandOverCurtain::Darkness() const { return curtain != nullptr ? curtain->color.a : 0.0f; }

void HandOverCurtain::SetDarkness(float a) {
  if (curtain == nullptr) return;
  curtain->color.a = a;
  curtain->gameObject()->SetActive(a > 0);
}
