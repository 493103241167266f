#include "scenes/PlayerEffects.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"

namespace {
// Drawn just under the runner (10); the smoke trail also under the enemies (8).
constexpr int kFireSortingOrder = 9;
constexpr int kSmokeSortingOrder = 7;
constexpr int kStreakSortingOrder = 11;
// The runner's feet, in its own units (its picture is 0.6 units tall).
constexpr Vector3 kFeet{0, -0.22f, 0};

GameObject* Emitter(const char* name, GameObject* player, const ParticleSystem::Settings& s) {
  GameObject* go = GameObject::Create(name, player);
  go->AddComponent<ParticleSystem>(s);
  go->SetActive(false);
  return go;
}
}  // namespace

namespace PlayerEffects {

// Flames licking back from the runner's feet while the fever lasts.
GameObject* BuildFire(GameObject* player) {
  ParticleSystem::Settings s;
  s.sprite = Resources::LoadSprite("Prefabs/Effect/Particle/flame");
  s.maxParticles = 28;
  s.rate = 55;
  s.minLifetime = 0.22f;
  s.maxLifetime = 0.4f;
  s.offset = kFeet;
  s.spread = {0.14f, 0.04f};
  s.minVelocity = {-0.35f, -2.6f, 0};
  s.maxVelocity = {0.35f, -1.4f, 0};
  s.minSize = 0.26f;
  s.maxSize = 0.38f;
  s.endSize = 0.25f;
  s.startColor = {1, 0.95f, 0.7f, 0.95f};
  s.endColor = {1, 0.35f, 0.05f, 0};
  s.maxSpin = 120;
  s.sortingOrder = kFireSortingOrder;
  s.seed = 11;
  return Emitter("playerFireEffect", player, s);
}

// Puffs left on the track behind the runner: they stay where they were made and spread.
GameObject* BuildSmoke(GameObject* player) {
  ParticleSystem::Settings s;
  s.sprite = Resources::LoadSprite("Prefabs/Effect/Particle/smoke");
  s.maxParticles = 24;
  s.rate = 22;
  s.minLifetime = 0.6f;
  s.maxLifetime = 0.95f;
  s.offset = kFeet;
  s.spread = {0.18f, 0.05f};
  s.minVelocity = {-0.4f, -0.2f, 0};
  s.maxVelocity = {0.4f, 0.3f, 0};
  s.minSize = 0.22f;
  s.maxSize = 0.34f;
  s.endSize = 2.6f;
  s.startColor = {1, 1, 1, 0.6f};
  s.endColor = {0.85f, 0.86f, 0.92f, 0};
  s.maxSpin = 60;
  s.worldSpace = true;
  s.sortingOrder = kSmokeSortingOrder;
  s.seed = 23;
  return Emitter("playerSmokeEffect", player, s);
}

// Thin white lines rushing past the runner while a speed-up or the fever lasts.
GameObject* BuildSpeedStreaks(GameObject* player) {
  ParticleSystem::Settings s;
  s.sprite = Resources::LoadSprite("Prefabs/Effect/Particle/streak");
  s.maxParticles = 20;
  s.rate = 38;
  s.minLifetime = 0.16f;
  s.maxLifetime = 0.3f;
  s.offset = {0, 0.15f, 0};
  s.spread = {0.85f, 0.55f};
  s.minVelocity = {0, -9, 0};
  s.maxVelocity = {0, -6, 0};
  s.minSize = 0.05f;
  s.maxSize = 0.08f;
  s.endSize = 0.8f;
  s.startColor = {1, 1, 1, 0.85f};
  s.endColor = {1, 1, 1, 0};
  s.sortingOrder = kStreakSortingOrder;
  s.seed = 37;
  return Emitter("speedUpEffectParticle", player, s);
}

}  // namespace PlayerEffects
