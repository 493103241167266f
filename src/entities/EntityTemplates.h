#pragma once
// Builds the pooled run entities with their components and children: the enemy (sprite with
// its animator, shadow), the obstacle, the coin, the potion, the speed-up and slow items and
// the bonus letter. The pools register these under their resource paths.
class GameObject;
class Transform;

namespace EntityTemplates {
// Physics layers and draw order of the entities.
constexpr int kEnemyLayer = 8;
constexpr int kObstacleLayer = 9;
constexpr int kItemLayer = 10;
constexpr int kShadowSortingOrder = 1;
constexpr int kItemSortingOrder = 4;
constexpr int kObstacleSortingOrder = 5;
constexpr int kSparkleSortingOrder = 6;
constexpr int kEnemySortingOrder = 8;

GameObject* Enemy(Transform* parent);
GameObject* Obstacle(Transform* parent);
GameObject* Coin(Transform* parent);
GameObject* Posion(Transform* parent);
GameObject* Boost(Transform* parent);
GameObject* Slow(Transform* parent);
GameObject* Alphabet(Transform* parent);
}  // namespace EntityTemplates
