/*
 * Moves the camera in the fixed step and settles its rotation in LateUpdate, while a tween held in
 * shake_ does the shaking. Following needs the in-game view and a state of Play or BONUS_STAGE; a
 * shake can be asked for at any time once a camera is set.
 */
#include "run/CameraShakeLogic.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"

namespace {
// The camera keeps this far above the player while it runs, eased in at this rate.
constexpr float kCameraAbovePlayer = 5.0f;
constexpr float kCameraZ = -10.0f;
constexpr float kFollowRate = 2.0f;
constexpr float kShakeRandomness = 90.0f;
}  // namespace

void CameraShakeLogic::FixedUpdate() {
  ControlLogic* logic = ControlLogic::instance;
  if (myMainCamera == nullptr || logic == nullptr || logic->player == nullptr) return;
  if (Environment::Instance().currentView != Environment::GameScreen::Ingame) return;
  if (logic->gamestate != ControlLogic::GameState::Play && logic->gamestate != ControlLogic::GameState::BONUS_STAGE) return;
  const Vector3 target{0, logic->player->transform().localPosition.y + kCameraAbovePlayer, kCameraZ};
  // At a fixed step of 0.02 s this is 0.04, so each step closes 4% of the gap. The cap at 1 keeps
  // a long step from overshooting the target.
  const float f = std::min(1.0f, kFollowRate * Time::fixedDeltaTime());
  Vector3& p = myMainCamera->transform().localPosition;
  p = p + (target - p) * f;
}

void CameraShakeLogic::LateUpdate() {
  if (myMainCamera == nullptr || Environment::Instance().currentView != Environment::GameScreen::Ingame) return;
  // The shake turns the camera for its few frames; otherwise the camera stays upright.
  if (!ShakeRunning()) myMainCamera->transform().localRotation = 0;
}

void CameraShakeLogic::CameraShake() {
  if (myMainCamera == nullptr) return;
  StartShake();
  myMainCamera->transform().localRotation = 0;
}

void CameraShakeLogic::StartShake() {
  // Ends the former shake first, so two tweens never turn the camera at once.
  shake_.Kill();
  shake_ = Tweens::ShakeRotation(myMainCamera->transform(), duration, strength, vibro, kShakeRandomness, true);
}

bool CameraShakeLogic::ShakeRunning() const { return shake_.IsActive(); }
