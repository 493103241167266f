#pragma once
// Sprays small sprites from its object: flames, smoke puffs, speed streaks, sparks. Each
// particle grows or shrinks and fades between two colours over its life. Every particle
// object is made when the emitter wakes, so a playing emitter never allocates.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

struct Sprite;
class SpriteRenderer;

class ParticleSystem : public Component {
 public:
  struct Settings {
    const Sprite* sprite = nullptr;
    int maxParticles = 24;
    float rate = 20;                     // particles a second while emitting
    float minLifetime = 0.4f, maxLifetime = 0.7f;  // seconds
    Vector3 offset{0, 0, 0};             // where particles start, in the object's units
    Vector2 spread{0, 0};                // half size of the box they start in
    Vector3 minVelocity{0, 0, 0}, maxVelocity{0, 0, 0};  // units a second
    Vector3 acceleration{0, 0, 0};
    float minSize = 0.3f, maxSize = 0.4f;  // width at birth, in world units
    float endSize = 0.3f;                  // size at death, as a share of the birth size
    Color startColor = Color::white();
    Color endColor = Color::clear();
    float maxSpin = 0;                   // degrees a second, either way
    // In world space particles stay where they were born as the object moves on (a
    // trail); otherwise they travel with the object.
    bool worldSpace = false;
    int sortingOrder = 0;
    uint32_t seed = 1;
  };
  // The sprite and the number of particles are read when the emitter wakes; the rest
  // may be changed at any time.
  explicit ParticleSystem(const Settings& s) : settings(s) {}
  Settings settings;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Starts or stops new particles; the ones alive finish their lives either way.
  void Play() { emitting_ = true; }
  void Stop() { emitting_ = false; }
  bool emitting() const { return emitting_; }
  int aliveCount() const { return alive_; }
  // Sends out n particles at once (a burst), as far as free ones last.
  void Emit(int n);

 private:
  struct Particle {
    SpriteRenderer* renderer = nullptr;
    Vector3 position, velocity;  // world or local units, as the settings say
    float age = 0, lifetime = 1, size = 0, spin = 0;
    bool alive = false;
  };
  void Spawn(Particle& p);
  void Step(Particle& p, float dt);
  void Place(Particle& p, float life);
  void HideAll();
  float Between(float a, float b);

  std::vector<Particle> particles_;
  int alive_ = 0;
  float pending_ = 0;
  bool emitting_ = true;
  uint64_t random_ = 0;
};
