#pragma once
// Something on the track that costs the runner 15 health on touch (a book, a balloon, a
// parking cone by stage); in fever the runner smashes it away instead.
#include <array>

#include "engine/Component.h"

class BoxCollider2D;
class SpriteRenderer;
struct Sprite;

class Obstacle : public Component {
 public:
  enum class ObstacleType { Book = 0, Balloon = 1, StopParkingCorn = 2 };
  static constexpr int kDamage = 15;

  GameObject* sprite = nullptr;
  ObstacleType obstacleType = ObstacleType::Book;
  // Image per stage: entry s - 1 for stage s (set on the template).
  std::array<const Sprite*, 3> images{};

  // Called by the pool each time it hands the obstacle out.
  void Init();
  void EnableObstacle();
  void DisableObstacle();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void Smash();

  BoxCollider2D* box_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
};
