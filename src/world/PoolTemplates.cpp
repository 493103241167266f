/*
 * Fills the gaps in the resource templates by pairing each pooled entity's path with the factory
 * that builds it; calling it again leaves existing entries alone.
 */
#include "world/PoolTemplates.h"

#include "engine/Resources.h"
#include "entities/EntityTemplates.h"
#include "run/Environment.h"

namespace {
void RegisterIfMissing(const char* path, TemplateFactory factory) {
  // The check comes first so that a template registered earlier is not replaced.
  if (!Resources::HasTemplate(path)) Resources::RegisterTemplate(path, factory);
}
}  // namespace

namespace PoolTemplates {
// The layer numbers are declared in two places, and changing one alone stops the build.
static_assert(kEnemyLayer == EntityTemplates::kEnemyLayer && kObstacleLayer == EntityTemplates::kObstacleLayer &&
              kItemLayer == EntityTemplates::kItemLayer);

void RegisterMissing() {
  RegisterIfMissing(Environment::enemyNomalPrefabPath, &EntityTemplates::Enemy);
  RegisterIfMissing(Environment::obstaclePrefabPath, &EntityTemplates::Obstacle);
  RegisterIfMissing(Environment::coinPrefabsPath, &EntityTemplates::Coin);
  RegisterIfMissing(Environment::healPosionPrefabPath, &EntityTemplates::Posion);
  RegisterIfMissing(Environment::boostPrefabsPath, &EntityTemplates::Boost);
  RegisterIfMissing(Environment::slowPrefabsPath, &EntityTemplates::Slow);
  RegisterIfMissing(Environment::bonusAlphabetPath, &EntityTemplates::Alphabet);
}
}  // namespace PoolTemplates
