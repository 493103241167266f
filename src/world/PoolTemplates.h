#pragma once
// Registers the pooled entity templates (enemy, obstacle, coin, potion, boost, slow item,
// letter) by their resource paths; the entities build each with its components and children.
namespace PoolTemplates {
// Physics layers of the pooled entities; the run makes enemies ignore enemies, obstacles and
// items, and obstacles ignore items.
constexpr int kEnemyLayer = 8;
constexpr int kObstacleLayer = 9;
constexpr int kItemLayer = 10;

// Registers every template path that has no template yet (richer ones registered first win).
void RegisterMissing();
}  // namespace PoolTemplates
