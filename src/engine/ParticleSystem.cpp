#include "engine/ParticleSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace {
// At most this many particles are born in one frame, so a long hitch does not empty the pool.
constexpr float kMaxBirthsPerFrame = 8;
}  // namespace

void ParticleSystem::Awake() {
  random_ = settings.seed * 0x9E3779B97F4A7C15ULL + 1;
  particles_.resize(static_cast<size_t>(std::max(settings.maxParticles, 0)));
  for (Particle& p : particles_) {
    GameObject* go = GameObject::Create("particle", gameObject());
    p.renderer = go->AddComponent<SpriteRenderer>();
    p.renderer->sprite = settings.sprite;
    p.renderer->sortingOrder = settings.sortingOrder;
    // A world-space particle is drawn where it is, not dragged along with a parent that
    // is drawn between fixed steps.
    go->transform().drawnWhereItIs = settings.worldSpace;
    go->SetActive(false);
  }
}

void ParticleSystem::OnEnable() {
  emitting_ = true;
  pending_ = 0;
}

void ParticleSystem::OnDisable() { HideAll(); }

void ParticleSystem::HideAll() {
  for (Particle& p : particles_) {
    p.alive = false;
    if (p.renderer != nullptr) p.renderer->gameObject()->SetActive(false);
  }
  alive_ = 0;
}

// A small generator of its own, so that effects never change the game's random numbers.
float ParticleSystem::Between(float a, float b) {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 7;
  random_ ^= random_ << 17;
  const float u = static_cast<float>(random_ >> 40) / static_cast<float>(1 << 24);
  return a + (b - a) * u;
}

void ParticleSystem::Emit(int n) {
  for (Particle& p : particles_) {
    if (n <= 0) break;
    if (p.alive) continue;
    Spawn(p);
    --n;
  }
}

void ParticleSystem::Spawn(Particle& p) {
  const Settings& s = settings;
  Vector3 start = s.offset + Vector3{Between(-s.spread.x, s.spread.x), Between(-s.spread.y, s.spread.y), 0};
  p.velocity = {Between(s.minVelocity.x, s.maxVelocity.x), Between(s.minVelocity.y, s.maxVelocity.y), 0};
  if (s.worldSpace) start = transform().TransformPoint(start);
  p.position = start;
  p.age = 0;
  p.lifetime = std::max(Between(s.minLifetime, s.maxLifetime), 0.01f);
  p.size = Between(s.minSize, s.maxSize);
  p.spin = Between(-s.maxSpin, s.maxSpin);
  p.alive = true;
  ++alive_;
  p.renderer->transform().localRotation = Between(0, 360) * (s.maxSpin != 0 ? 1.0f : 0.0f);
  p.renderer->gameObject()->SetActive(true);
  Place(p, 0);
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  if (dt <= 0) return;
  for (Particle& p : particles_)
    if (p.alive) Step(p, dt);
  if (!emitting_) return;
  pending_ = std::min(pending_ + settings.rate * dt, kMaxBirthsPerFrame);
  const int births = static_cast<int>(pending_);
  pending_ -= static_cast<float>(births);
  Emit(births);
}

void ParticleSystem::Step(Particle& p, float dt) {
  p.age += dt;
  if (p.age >= p.lifetime) {
    p.alive = false;
    --alive_;
    p.renderer->gameObject()->SetActive(false);
    return;
  }
  p.velocity += settings.acceleration * dt;
  p.position += p.velocity * dt;
  p.renderer->transform().localRotation += p.spin * dt;
  Place(p, p.age / p.lifetime);
}

// Puts the particle's sprite where and how big it is at this share of its life.
void ParticleSystem::Place(Particle& p, float life) {
  const Settings& s = settings;
  Transform& t = p.renderer->transform();
  const float size = p.size * (1 + (s.endSize - 1) * life);
  const Sprite* sp = s.sprite;
  const float aspect = sp != nullptr && sp->width > 0 ? static_cast<float>(sp->height) / static_cast<float>(sp->width) : 1;
  p.renderer->drawSize = {size, size * aspect};
  p.renderer->color = Color::Lerp(s.startColor, s.endColor, life);
  if (!s.worldSpace) {
    t.localPosition = p.position;
    return;
  }
  // Keep a world-space particle still in the world and at its own size, whatever its
  // emitter does.
  const Vector3 parentScale = transform().lossyScale();
  t.localScale = {parentScale.x != 0 ? 1 / parentScale.x : 1, parentScale.y != 0 ? 1 / parentScale.y : 1, 1};
  t.SetPosition(p.position);
}
