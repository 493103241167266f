// Particle emitters: the pool bound, lives and fading, world and local space, switching off,
// and that effects leave the game's random numbers alone.
#include "engine/ParticleSystem.h"

#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  // Equal minimum and maximum lifetimes and sizes leave nothing to chance, so tests can work out
  // exact values. endSize is a factor on the starting size: 0.4 shrinks to 0.2.
  ParticleSystem::Settings Basic() {
    ParticleSystem::Settings s;
    s.maxParticles = 12;
    s.rate = 30;
    s.minLifetime = s.maxLifetime = 1.0f;
    s.minSize = s.maxSize = 0.4f;
    s.endSize = 0.5f;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 0, 0, 0};
    return s;
  }
  // Pass out when the test needs the emitter's object, whose children are the particles.
  ParticleSystem* Make(const ParticleSystem::Settings& s, GameObject** out = nullptr) {
    GameObject* go = GameObject::Create("emitter");
    if (out) *out = go;
    return go->AddComponent<ParticleSystem>(s);
  }
  // Reads activeSelf on purpose: under a switched-off emitter no child is active in the hierarchy,
  // which would not show whether the particles themselves were hidden.
  static int ActiveChildren(GameObject* go) {
    int n = 0;
    for (Transform* c : go->transform().children()) n += c->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  // Gives null when no particle is shown, so callers check before reading from it.
  static SpriteRenderer* FirstShown(GameObject* go) {
    for (Transform* c : go->transform().children())
      if (c->gameObject()->activeSelf()) return c->gameObject()->GetComponent<SpriteRenderer>();
    return nullptr;
  }
};

TEST_F(ParticleSystemTest, NeverOutgrowsItsPoolAndEmptiesAfterStopping) {
  auto s = Basic();
  // With a ten-second life nothing dies while the pool fills, so the count depends on emission and
  // the bound alone: 2.2 s at 30 a second would be 66 without the limit of 12.
  s.minLifetime = s.maxLifetime = 10;
  GameObject* go = nullptr;
  ParticleSystem* ps = Make(s, &go);
  RunSeconds(0.2f);
  EXPECT_NEAR(ps->aliveCount(), 6, 1);  // 30 a second for 0.2 s
  RunSeconds(2);
  EXPECT_EQ(ps->aliveCount(), 12);
  EXPECT_EQ(ActiveChildren(go), 12);
  // Stopping ends emission but lets living particles finish, so the wait has to be longer than
  // their ten seconds.
  ps->Stop();
  RunSeconds(10.5f);
  EXPECT_EQ(ps->aliveCount(), 0);
  EXPECT_EQ(ActiveChildren(go), 0);
}

TEST_F(ParticleSystemTest, ShrinksAndFadesOverItsLife) {
  auto s = Basic();
  // With no steady emission, the one particle from Emit(1) is the only one, and its age is known.
  s.rate = 0;
  GameObject* go = nullptr;
  ParticleSystem* ps = Make(s, &go);
  RunFrames(1);
  ps->Emit(1);
  RunSeconds(0.5f);
  SpriteRenderer* r = FirstShown(go);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->drawSize.x, 0.4f * 0.75f, 0.02f);  // halfway from 0.4 to 0.2
  EXPECT_NEAR(r->color.a, 0.5f, 0.03f);
  EXPECT_NEAR(r->color.g, 0.5f, 0.03f);
  // The total is now 1.1 s, past the one-second life.
  RunSeconds(0.6f);
  EXPECT_EQ(FirstShown(go), nullptr);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
  for (bool world : {false, true}) {
    SCOPED_TRACE(world ? "world space" : "local space");
    auto s = Basic();
    s.rate = 0;
    s.worldSpace = world;
    GameObject* go = nullptr;
    ParticleSystem* ps = Make(s, &go);
    go->transform().localScale = {2, 2, 1};
    RunFrames(1);
    ps->Emit(1);
    RunFrames(1);
    // The emitter moves after the particle was born: a local one is carried along to y = 3, a
    // world one stays at 0.
    go->transform().localPosition = {0, 3, 0};
    RunFrames(1);
    SpriteRenderer* r = FirstShown(go);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->transform().position().y, world ? 0.0f : 3.0f, 1e-4f);
    // A world-space particle keeps its own size when the emitter grows.
    EXPECT_NEAR(r->transform().lossyScale().x, world ? 1.0f : 2.0f, 1e-4f);
    // Destruction waits for the end of a frame, so one more frame clears this emitter before the
    // next round.
    GameObject::Destroy(go);
    RunFrames(1);
  }
}

TEST_F(ParticleSystemTest, SwitchingTheEmitterOffHidesEveryParticle) {
  GameObject* go = nullptr;
  ParticleSystem* ps = Make(Basic(), &go);
  RunSeconds(0.3f);
  ASSERT_GT(ps->aliveCount(), 0);
  go->SetActive(false);
  // No frame runs in between: switching off must clear the particles at once.
  EXPECT_EQ(ps->aliveCount(), 0);
  EXPECT_EQ(ActiveChildren(go), 0);
  go->SetActive(true);
  RunSeconds(0.3f);
  EXPECT_GT(ps->aliveCount(), 0);
}

TEST_F(ParticleSystemTest, LeavesTheGameRandomNumbersAlone) {
  Random::InitState(77);
  // The first number after seeding is the reference. After the same seed is set again, a single
  // draw by the emitter from the game's stream would shift the sequence and change the final
  // number.
  const uint32_t expected = Random::NextUInt();
  Random::InitState(77);
  auto s = Basic();
  // Spread, velocity and spin give the emitter something to randomise; without them the test would
  // prove little.
  s.spread = {1, 1};
  s.maxVelocity = {1, 1, 0};
  s.maxSpin = 90;
  Make(s);
  RunSeconds(1);
  EXPECT_EQ(Random::NextUInt(), expected);
}

}  // namespace
