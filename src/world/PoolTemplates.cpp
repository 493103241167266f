#include "world/PoolTemplates.h"

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "run/Environment.h"

namespace {
// World sizes of the looks (the art is 100 px per unit) and of the touch boxes. A cell of the
// track is 0.5 units wide, so a box stays inside its own lane.
constexpr Vector2 kEnemyLook{0.8f, 0.8f};
constexpr float kEnemyScale = 1.5f;
constexpr Vector2 kEnemyBox{0.3f, 0.3f};
constexpr Vector2 kObstacleLook{0.84f, 0.72f};
constexpr Vector2 kObstacleBox{0.2f, 0.2f};
constexpr Vector2 kCoinLook{0.5f, 0.5f};
constexpr Vector2 kItemLook{0.64f, 0.64f};
constexpr Vector2 kItemBox{0.4f, 0.4f};
constexpr int kEntitySortingOrder = 10;

GameObject* Build(const char* path, Transform* parent, const char* tag, int layer, Vector2 look, Vector2 box) {
  const std::string_view full(path);
  GameObject* go = GameObject::Create(std::string(full.substr(full.rfind('/') + 1)), parent);
  go->tag = tag;
  go->layer = layer;
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->sprite = Resources::LoadSprite(path);
  sprite->drawSize = look;
  sprite->sortingOrder = kEntitySortingOrder;
  go->AddComponent<BoxCollider2D>()->size = box;
  return go;
}

// TODO(#6): each factory gains its entity component (Enemy, Obstacle, Currency, HealItem,
// BoostItem, SlowItem, BonusAlpha) and its children (shadow, sparkle).
GameObject* Enemy(Transform* parent) {
  GameObject* go =
      Build(Environment::enemyNomalPrefabPath, parent, "Enemy", PoolTemplates::kEnemyLayer, kEnemyLook, kEnemyBox);
  go->transform().localScale = {kEnemyScale, kEnemyScale, 1};
  return go;
}
GameObject* Obstacle(Transform* parent) {
  return Build(Environment::obstaclePrefabPath, parent, "Obstacle", PoolTemplates::kObstacleLayer, kObstacleLook,
               kObstacleBox);
}
GameObject* Coin(Transform* parent) {
  return Build(Environment::coinPrefabsPath, parent, "Coin", PoolTemplates::kItemLayer, kCoinLook, kItemBox);
}
GameObject* Posion(Transform* parent) {
  return Build(Environment::healPosionPrefabPath, parent, "Item", PoolTemplates::kItemLayer, kItemLook, kItemBox);
}
GameObject* Boost(Transform* parent) {
  return Build(Environment::boostPrefabsPath, parent, "Item", PoolTemplates::kItemLayer, kItemLook, kItemBox);
}
GameObject* Slow(Transform* parent) {
  return Build(Environment::slowPrefabsPath, parent, "SlowItem", PoolTemplates::kItemLayer, kItemLook, kItemBox);
}
GameObject* Alphabet(Transform* parent) {
  return Build(Environment::bonusAlphabetPath, parent, "Item", PoolTemplates::kItemLayer, kItemLook, kItemBox);
}

void RegisterIfMissing(const char* path, TemplateFactory factory) {
  if (!Resources::HasTemplate(path)) Resources::RegisterTemplate(path, factory);
}
}  // namespace

namespace PoolTemplates {
void RegisterMissing() {
  RegisterIfMissing(Environment::enemyNomalPrefabPath, &Enemy);
  RegisterIfMissing(Environment::obstaclePrefabPath, &Obstacle);
  RegisterIfMissing(Environment::coinPrefabsPath, &Coin);
  RegisterIfMissing(Environment::healPosionPrefabPath, &Posion);
  RegisterIfMissing(Environment::boostPrefabsPath, &Boost);
  RegisterIfMissing(Environment::slowPrefabsPath, &Slow);
  RegisterIfMissing(Environment::bonusAlphabetPath, &Alphabet);
}
}  // namespace PoolTemplates
