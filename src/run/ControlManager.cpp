/*
 * Each frame Update reads the first touch and the run state held by ControlLogic::instance, then
 * picks the speed, the pose and any sideways step; FixedUpdate spends that speed moving the player
 * up the track. Steering changes x and the forward run changes y of the same local position, so
 * the two combine freely. The player must be assigned before Start, which looks up its animator
 * once.
 */
#include "run/ControlManager.h"

#include "effects/EffectController.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "platform/ads/AdService.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"

namespace {
// The game-over fall: a short double hop down the track.
constexpr float kFallDrop = 0.5f;
constexpr float kFallJumpPower = 0.3f;
constexpr int kFallJumps = 2;
constexpr float kFallSeconds = 0.4f;

constexpr int kAnimRunning = 1;
constexpr int kAnimDown = -1;
constexpr int kAnimLying = 4;

using GameState = ControlLogic::GameState;

bool InRun() { return Environment::Instance().currentView == Environment::GameScreen::Ingame; }
bool Running(GameState s) { return s == GameState::Play || s == GameState::BONUS_STAGE; }
}  // namespace

void ControlManager::Start() {
  if (player == nullptr) return;
  playerRb = player->GetComponent<Rigidbody2D>();
  animator_ = player->GetComponent<Animator>();
}

void ControlManager::Update() {
  // Under a full-screen advertisement the touches are the advertisement's, not the run's.
  if (AdService::CoversScreen()) return;
  // Comes before the screen check below, so touches show their effect in the menus too.
  TouchEffectControl();
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  // Between runs (and in the menus) the speed is the plain one: no mode of a run that was
  // left carries over.
  if (logic->gamestate == GameState::Init) ChooseSpeed();
  if (!InRun()) return;
  switch (logic->gamestate) {
    case GameState::Init:
    // Rearms the game-over fall for the next run.
    case GameState::Ready: isAnimateGameOver = false; break;
    case GameState::Play:
      ChooseSpeed();
      SetAnimation(kAnimRunning);
      break;
    case GameState::Wait: SetAnimation(kAnimDown); break;
    case GameState::GameOver: GameOverAnimation(); break;
    default: break;
  }
  SwipeLogic();
}

void ControlManager::TouchEffectControl() {
  if (!Environment::Instance().IsGraphicHighSpec() || Input::touchCount() == 0) return;
  EffectController* fx = EffectController::instance;
  if (fx == nullptr) return;
  const Touch t = Input::GetTouch(0);
  switch (t.phase) {
    case TouchPhase::Ended:
    case TouchPhase::Canceled: fx->DragEffectHide(); break;
    case TouchPhase::Moved: fx->DragEffectShow(t.position); break;
    case TouchPhase::Began: fx->ShowTouchEffect(t.position); break;
    case TouchPhase::Stationary: break;
  }
}

// The first mode that matches wins: slow beats fever, and fever beats boost. The upgrade adds only
// to the slow and plain speeds: at level 10 it is 1.0, giving 2.5 and 4.5, while a boost stays at
// 7. The caller must have checked that the instance exists.
void ControlManager::ChooseSpeed() {
  const ControlLogic& logic = *ControlLogic::instance;
  const float upgrade = Environment::Instance().GetUpgradeSpeed();
  if (logic.isSlowMode)
    speed = Environment::playerSlowSpeed + upgrade;
  else if (logic.isFeverImmune)
    speed = logic.isBonusTime ? Environment::BonusSpeed : Environment::playerBoostSpeed;
  else if (logic.isEarnSpeedUp)
    speed = Environment::playerBoostSpeed;
  else
    speed = Environment::playerDefaultSpeed + upgrade;
}

void ControlManager::SwipeLogic() {
  ControlLogic* logic = ControlLogic::instance;
  if (logic->isBlockSwipe || Input::touchCount() == 0) return;
  const Touch t = Input::GetTouch(0);
  if (logic->gamestate == GameState::Init) {
    // Only a new touch starts the run; a finger already resting on the screen does not.
    if (t.phase == TouchPhase::Began) logic->OnGameStart();
    return;
  }
  if (Running(logic->gamestate) && t.phase == TouchPhase::Moved) SteerBy(t.deltaPosition.x);
}

void ControlManager::SteerBy(float pixels) {
  if (player == nullptr) return;
  Vector3& p = player->transform().localPosition;
  // At 0.008 units a pixel, 50 pixels add 0.4: from x 1.0 the player goes to 1.4, but from 1.5 the
  // result 1.9 is outside the band and the player stays.
  const float x = p.x + pixels * speedModif;
  // Outside the band the move is dropped, not clamped.
  if (x <= -kBandHalfWidth || x >= kBandHalfWidth) return;
  p = {x, p.y, 0};
}

void ControlManager::FixedUpdate() {
  ControlLogic* logic = ControlLogic::instance;
  if (!InRun() || logic == nullptr || player == nullptr) return;
  if (logic->gamestate == GameState::Init) {
    // Holds the player at the start until the run begins, discarding wherever the last run ended.
    player->transform().localPosition = startPosition;
  } else if (Running(logic->gamestate)) {
    player->transform().localPosition.y += speed * Time::fixedDeltaTime();
  }
}

void ControlManager::SetAnimation(int a) {
  if (animator_ != nullptr) animator_->SetInteger("state", a);
}

void ControlManager::GameOverAnimation() {
  // Update calls this on every frame of GameOver; the flag lets the jump and its coroutine start
  // once.
  if (isAnimateGameOver || player == nullptr) return;
  isAnimateGameOver = true;
  const Vector3 p = player->transform().localPosition;
  JumpPlayerTo({p.x, p.y - kFallDrop, p.z});
  StartCoroutine(LieDownAfterFall());
}

Coroutine ControlManager::LieDownAfterFall() {
  co_await WaitFixed();
  SetAnimation(kAnimLying);
}

void ControlManager::JumpPlayerTo(Vector3 to) {
  Tweens::Jump(player->transform(), to, kFallJumpPower, kFallJumps, kFallSeconds);
}
