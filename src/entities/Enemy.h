#pragma once
// A popular kid on the track: placed by the pool, walks down toward the runner, and is
// knocked away (once) when the runner touches it, counting a kill and the combo.
#include "engine/Component.h"
#include "entities/EnemyLooks.h"
#include "entities/EnemyType.h"

class Animator;
class BoxCollider2D;
class Rigidbody2D;

class Enemy : public Component {
 public:
  enum class State { None = 0, Idle = 1, Walk = 2, Hit = 3 };

  State state = State::None;
  float speed = 1;
  EnemyType enemyType = EnemyType::Nomal;
  int stageNumber = 0;
  // Animation sets of stage 1, 2 and 3, indexed by EnemyType (set on the template).
  EnemyLooks::Set schoolAnimator{}, gangnamAnimator{}, gangnamNightAniamtor{};
  GameObject* shadowSpr = nullptr;
  // Set on the template: the child "sprite" carries the animator.
  Animator* animator = nullptr;

  // Prepares a pooled enemy for placement.
  void Init();
  void VazirSetup(EnemyType type) { enemyType = type; }
  EnemyType currentEnemyType() const { return enemyType; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  virtual void UpdateCallback() {}
  virtual void FixedUpdateCallback() {}
  virtual void OnInit() {}

  void IdleAnimation();
  void WalkAniamtion();
  void HitAnimation();
  // Moves down the track by speed x fixed step, unless the kind never walks.
  void ModeDown();

 private:
  void VazirAnimationSetup();
  void ShadowSetup();
  void PlayerCollision();
  void CollisionEffect();
  void NomalEffectAniamtion(int rd);
  void FeverStateEffectAnimation(int rd);
  void SetAnimationState(int value);
  void Spin();

  BoxCollider2D* box_ = nullptr;
  Rigidbody2D* body_ = nullptr;
};
