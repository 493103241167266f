#pragma once
// Turns touches into player movement: starts the run on the first touch, steers the player
// sideways with the finger inside a fixed band, runs it forward at the speed of the current
// run mode, shows the touch effects and plays the game-over fall.
#include "engine/Component.h"
#include "engine/Math.h"

class Animator;
class Rigidbody2D;
struct Touch;

class ControlManager : public Component {
 public:
  // The open interval the player's x stays in.
  static constexpr float kBandHalfWidth = 1.8f;

  GameObject* player = nullptr;
  Rigidbody2D* playerRb = nullptr;
  float speed = 0;
  float speedModif = 0.008f;
  Vector3 startPosition{0, -2, 0};
  bool isAnimateGameOver = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void SetAnimation(int a);
  void GameOverAnimation();

 private:
  void TouchEffectControl();
  void ChooseSpeed();
  void SwipeLogic();
  void SteerBy(float pixels);
  Coroutine LieDownAfterFall();
  void JumpPlayerTo(Vector3 to);

  Animator* animator_ = nullptr;
};
