/*
 * Dresses an obstacle for the current stage and settles what a touch by the runner does. Init
 * resets a reused object and enables it, and Update hides it once passed. During play a touch
 * either smashes it in fever, does nothing during revive immunity, or passes the damage to
 * ControlLogic.
 */
#include "entities/Obstacle.h"

#include "effects/EffectController.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "entities/EntityTally.h"
#include "run/ControlLogic.h"

namespace {
constexpr float kBehindPlayer = 4;
constexpr float kSmashSeconds = 1;
constexpr float kSpinDegrees = 1080;

struct StageLook {
  Vector2 collider;
  Obstacle::ObstacleType type;
};
// Entry s - 1 belongs to stage s, in the same order as the images array. Stages beyond the table
// keep the previous box and type.
constexpr StageLook kStageLooks[] = {
    {{0.2f, 0.2f}, Obstacle::ObstacleType::Book},
    {{0.2f, 0.4f}, Obstacle::ObstacleType::Balloon},
    {{0.2f, 0.4f}, Obstacle::ObstacleType::StopParkingCorn},
};
constexpr int kStageLookCount = static_cast<int>(sizeof kStageLooks / sizeof kStageLooks[0]);

bool Playing(const ControlLogic* logic) {
  return logic != nullptr && logic->gamestate == ControlLogic::GameState::Play;
}
}  // namespace

void Obstacle::Awake() {
  box_ = GetComponent<BoxCollider2D>();
  if (sprite != nullptr) renderer_ = sprite->GetComponent<SpriteRenderer>();
}

void Obstacle::Init() {
  // A reused obstacle may still be flying from a smash: it starts again upright, untouched.
  // Installing first clears what a previous engine left in the tween pool.
  TweenManager::Install();
  // Comes before the rotation reset, which a smash still in progress would otherwise overwrite.
  TweenManager::Kill(gameObject());
  transform().localRotation = 0;
  // Awake finds no renderer if it runs before sprite is assigned, so the lookup is tried again
  // here.
  if (renderer_ == nullptr && sprite != nullptr) renderer_ = sprite->GetComponent<SpriteRenderer>();
  const int s = ControlLogic::instance != nullptr ? ControlLogic::instance->GetStageNumber() : 1;
  if (s >= 1 && s <= kStageLookCount) {
    const StageLook& look = kStageLooks[s - 1];
    if (box_ != nullptr) box_->size = look.collider;
    obstacleType = look.type;
  }
  // Stages without an image of their own keep the one shown last.
  if (renderer_ != nullptr && s >= 1 && s <= static_cast<int>(images.size()) &&
      images[static_cast<size_t>(s - 1)] != nullptr)
    renderer_->sprite = images[static_cast<size_t>(s - 1)];
  EnableObstacle();
}

void Obstacle::EnableObstacle() {
  if (box_ != nullptr) box_->SetEnabled(true);
  if (sprite != nullptr) sprite->SetActive(true);
}

void Obstacle::DisableObstacle() {
  if (box_ != nullptr) box_->SetEnabled(false);
  if (sprite != nullptr) sprite->SetActive(false);
}

void Obstacle::Update() {
  const ControlLogic* logic = ControlLogic::instance;
  if (!Playing(logic) || logic->player == nullptr) return;
  // With the runner at y = 10, the obstacle is hidden at y = 6 or lower. Only the box and picture
  // go off; the object itself stays active.
  if (transform().position().y <= logic->player->transform().position().y - kBehindPlayer) DisableObstacle();
}

void Obstacle::OnTriggerEnter2D(Collider2D* other) {
  ControlLogic* logic = ControlLogic::instance;
  if (!Playing(logic) || other == nullptr || other->gameObject()->tag != "Player") return;
  // Tested before revive immunity, so when both are on the obstacle is still smashed.
  if (logic->isFeverImmune) {
    EntityTally::Count(EntityTally::ObstacleSmashed);
    Smash();
    return;
  }
  if (logic->isReviveImmune) return;
  if (EffectController::instance != nullptr)
    EffectController::instance->EffectShowHitStartSpark(transform().position());
  // Under collision immunity the touch is left out of the tally, but CollisionObstacle is still
  // called.
  if (!logic->isCollisionImmune) EntityTally::Count(EntityTally::ObstacleHit);
  logic->CollisionObstacle(kDamage);
}

void Obstacle::Smash() {
  const int a = Random::Range(0, 2);
  const int n = Random::Range(1, 3);
  const float h = Random::Range(1.0f, 3.0f);
  // Keeps the flying obstacle from being touched and counted again.
  if (box_ != nullptr) box_->SetEnabled(false);
  const Vector3 p = transform().position();
  // From x = 1 it lands at x = -4 or x = 6, one unit higher, and makes three full turns on the
  // way.
  Tweens::Jump(transform(), {p.x + (a == 0 ? -5.0f : 5.0f), p.y + 1, p.z}, h, n, kSmashSeconds);
  Tweens::Rotate(transform(), kSpinDegrees, kSmashSeconds, RotateMode::Full);
}
