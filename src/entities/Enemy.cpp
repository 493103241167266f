/*
 * Readies a pooled enemy for the track and plays out its one collision with the runner. Init
 * clears what the last use left behind, sets State::Idle, lets OnInit choose the starting state
 * and then picks the animations for the stage. Update and FixedUpdate hand over to the subclass
 * callbacks only while the Ingame screen is shown. A touch moves the state to Hit, switches the
 * box off and starts tweens that carry the enemy away, so Init must run again before it can be
 * struck again.
 */
#include "entities/Enemy.h"

#include "audio/AudioSFXManager.h"
#include "effects/EffectController.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "entities/EntityTally.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"

namespace {
// Has to match the scale the template gives the enemy, because Init restores this value after
// squash and fever tweens have changed it.
constexpr float kEnemyScale = 1.5f;
constexpr Vector3 kShadowScale{0.6f, 0.6f, 1};
constexpr Vector3 kSquash{1.5f, 0.4f, 1.5f};
constexpr Vector3 kFeverSquash{1.5f, 0.4f, 1};
constexpr float kSquashSeconds = 0.3f;
constexpr float kKnockSeconds = 1;
constexpr float kSpinDegrees = 1080;
constexpr float kFeverSpinDegrees = 360;
constexpr float kFeverGrow = 5;
constexpr float kFeverShrink = 1.2f;
constexpr float kFeverScaleSeconds = 0.3f;

bool InRun() {
  return Environment::Instance().currentView == Environment::GameScreen::Ingame;
}
}  // namespace

void Enemy::Awake() {
  box_ = GetComponent<BoxCollider2D>();
  body_ = GetComponent<Rigidbody2D>();
}

void Enemy::Init() {
  ControlLogic* logic = ControlLogic::instance;
  // Zero-based from here on: stage 1 is stored as 0, and a missing ControlLogic counts as stage 1.
  stageNumber = (logic != nullptr ? logic->GetStageNumber() : 1) - 1;
  // Installing first clears what a previous engine left in the tween pool.
  TweenManager::Install();
  // Must come before the scale and rotation are reset, or a knock still running from the last use
  // would go on changing them.
  TweenManager::Kill(gameObject());
  if (body_ != nullptr) body_->velocity = {0, 0};
  transform().localScale = {kEnemyScale, kEnemyScale, kEnemyScale};
  transform().localRotation = 0;
  if (box_ != nullptr) box_->SetEnabled(true);
  state = State::Idle;
  IdleAnimation();
  OnInit();
  VazirAnimationSetup();
  ShadowSetup();
}

// Value 2 takes the night set, 1 the gangnam set and anything else the school set, so stages above
// 3 look like stage 1. enemyType must be set before Init, since it is the index into the set.
void Enemy::VazirAnimationSetup() {
  const EnemyLooks::Set& set = stageNumber == 2   ? gangnamNightAniamtor
                               : stageNumber == 1 ? gangnamAnimator
                                                  : schoolAnimator;
  const AnimatorController* c = set[static_cast<size_t>(enemyType)];
  if (animator != nullptr && animator->controller() != c) {
    animator->SetController(c);
    // The idle value Init sent earlier went to the previous controller, so the new one is told
    // again.
    IdleAnimation();
  }
}

void Enemy::ShadowSetup() {
  Transform* sprite = transform().Find("sprite");
  Transform* shadow = sprite != nullptr ? sprite->Find("shadow") : nullptr;
  shadowSpr = shadow != nullptr ? shadow->gameObject() : nullptr;
  // A couple keeps whatever shadow scale it has.
  if (enemyType == EnemyType::Couple || shadowSpr == nullptr) return;
  shadowSpr->transform().localScale = kShadowScale;
}

void Enemy::Update() {
  if (!InRun()) {
    // Leaving the run screen puts the enemy away on its next update.
    gameObject()->SetActive(false);
    return;
  }
  UpdateCallback();
}

void Enemy::FixedUpdate() {
  if (InRun()) FixedUpdateCallback();
}

void Enemy::ModeDown() {
  WalkAniamtion();
  if (enemyType == EnemyType::Couple) return;
  transform().localPosition.y -= speed * Time::fixedDeltaTime();
}

void Enemy::SetAnimationState(int value) {
  if (animator != nullptr && animator->controller() != nullptr)
    animator->SetInteger(EnemyLooks::kStateParameter, value);
}
void Enemy::IdleAnimation() {
  SetAnimationState(Environment::EnemyIdleAnimationNumber);
}
void Enemy::WalkAniamtion() {
  SetAnimationState(Environment::EnemyWalkAnimationNumber);
}
void Enemy::HitAnimation() {
  SetAnimationState(Environment::EnemyHitAnimationNumber);
}

// The sound, tally and knock happen even without a ControlLogic; only the combo and score depend
// on one.
void Enemy::OnTriggerEnter2D(Collider2D* other) {
  if (other == nullptr || other->gameObject()->tag != "Player") return;
  if (AudioSFXManager::instance != nullptr) AudioSFXManager::instance->PlaySFXRandomHit();
  EntityTally::Count(EntityTally::EnemyStruck);
  PlayerCollision();
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  logic->StartComboTime();
  logic->IncreaseKillingScore();
}

void Enemy::PlayerCollision() {
  // The Hit state stops NomalEnemy from walking, so ModeDown does not pull against the knock
  // tweens.
  state = State::Hit;
  HitAnimation();
  CollisionEffect();
  if (EffectController::instance != nullptr)
    EffectController::instance->EffectShowHitStartSpark(transform().position());
  if (ControlLogic::instance != nullptr) ControlLogic::instance->ShakeCamera();
}

void Enemy::CollisionEffect() {
  const int r = Random::Range(0, 3);
  // With the box off, the same enemy cannot be counted twice while it flies.
  if (box_ != nullptr) box_->SetEnabled(false);
  const bool fever = ControlLogic::instance != nullptr && ControlLogic::instance->isFeverImmune;
  if (fever)
    FeverStateEffectAnimation(r);
  else
    NomalEffectAniamtion(r);
}

void Enemy::Spin() {
  Tweens::Rotate(transform(), kSpinDegrees, kKnockSeconds, RotateMode::Full);
}

// rd 0 flattens the enemy where it stands, 1 throws it left and other values throw it right. From
// x = 2, a throw to the left ends at x = -3, one unit higher, after n hops and three full turns.
void Enemy::NomalEffectAniamtion(int rd) {
  const int n = Random::Range(1, 4);
  const float h = Random::Range(0.5f, 3.0f);
  const Vector3 p = transform().position();
  if (rd == 0) {
    Tweens::Scale(transform(), kSquash, kSquashSeconds);
    if (body_ != nullptr) body_->velocity = {0, 0};
    return;
  }
  const float side = rd == 1 ? -5.0f : 5.0f;
  Tweens::Jump(transform(), {p.x + side, p.y + 1, p.z}, h, n, kKnockSeconds);
  Spin();
}

void Enemy::FeverStateEffectAnimation(int rd) {
  const int n = Random::Range(1, 4);
  float h = Random::Range(0.5f, 2.0f);
  const int f = Random::Range(0, 3);
  const Vector3 p = transform().position();
  if (rd == 0) {
    Tweens::Scale(transform(), kFeverSquash, kSquashSeconds);
    if (body_ != nullptr) body_->velocity = {0, 0};
    return;
  }
  const float s = rd == 1 ? -1.0f : 1.0f;
  // Throws to the left arc one unit higher, so h drawn from 0.5 to 2 becomes 1.5 to 3.
  if (rd == 1) h += 1;
  if (f != 0) {
    Tweens::Jump(transform(), {p.x + 5 * s, p.y + 7, p.z}, h, n, kKnockSeconds);
    Spin();
    return;
  }
  // The f == 0 variant is a shorter throw with one hop and one turn. Meanwhile the enemy swells to
  // 5 and shrinks to 1.2, which takes 0.6 s of the 1 s flight.
  Tweens::Jump(transform(), {p.x + 3 * s, p.y + 4, p.z}, h, 1, kKnockSeconds);
  Tweens::Rotate(transform(), kFeverSpinDegrees, kKnockSeconds, RotateMode::Full);
  Tweens::Sequence()
      .Append(Tweens::Scale(transform(), kFeverGrow, kFeverScaleSeconds))
      .Append(Tweens::Scale(transform(), kFeverShrink, kFeverScaleSeconds));
}
