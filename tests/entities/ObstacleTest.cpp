// Obstacles through the real contacts: they act only in play, cost 15 health once per second
// of hit immunity (the spark still shows), do nothing in the revive immunity, are smashed in
// fever, and take the stage's size and look.
#include "engine/SpriteRenderer.h"
#include "entities/EntitySceneFixture.h"
#include "entities/Obstacle.h"

namespace {
// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ObstacleTest : public EntitySceneTest {};

TEST_F(ObstacleTest, AnObstacleDoesNothingOutsidePlay) {
  for (GameState st : {GameState::Wait, GameState::Pause, GameState::GameOver}) {
    StartInStage("i-1");
    // Set after StartInStage, which itself starts the run, and before Touch, whose fixed step
    // makes the contact.
    logic->gamestate = st;
    const int hp = logic->hp;
    Touch(Environment::CODE_OBS_CHAIR);
    EXPECT_EQ(logic->hp, hp) << static_cast<int>(st);
    EXPECT_EQ(SparksShown(), 0);
    Fresh();
  }
}

TEST_F(ObstacleTest, ASecondTouchWithinASecondCostsNothingButStillSparks) {
  StartInStage("i-1");
  logic->gt = 0;
  const int hp = logic->hp;
  GameObject* first = Touch(Environment::CODE_OBS_CHAIR);
  EXPECT_EQ(logic->hp, hp - Obstacle::kDamage);
  EXPECT_EQ(SparksShown(), 1);
  EXPECT_TRUE(first->GetComponent<BoxCollider2D>()->enabled()) << "a plain hit leaves it in place";
  // A plain hit leaves the collider on, so the first obstacle is moved 3 units aside. Otherwise it
  // could touch the runner again during the wait and add a spark that belongs to neither Touch.
  first->transform().SetPosition(PlayerAt() + Vector3{3, 0, 0});
  // Half a second lies inside the one-second hit immunity, so the next touch must cost nothing.
  Seconds(0.5f);
  logic->gt = 0;
  Touch(Environment::CODE_OBS_CHAIR);
  // Two touches, one payment: health stays a single kDamage below the start, while the spark count
  // goes from 1 to 2.
  EXPECT_EQ(logic->hp, hp - Obstacle::kDamage);
  EXPECT_EQ(SparksShown(), 2);
}

TEST_F(ObstacleTest, DuringTheReviveImmunityItNeitherHurtsNorSparks) {
  StartInStage("i-1");
  logic->isReviveImmune = true;
  const int hp = logic->hp;
  Touch(Environment::CODE_OBS_CHAIR);
  EXPECT_EQ(logic->hp, hp);
  // This is what separates revive immunity from hit immunity, which blocks the damage but still
  // shows the spark.
  EXPECT_EQ(SparksShown(), 0);
}

TEST_F(ObstacleTest, InFeverTheRunnerSmashesItAway) {
  StartInStage("i-1");
  logic->isFeverImmune = true;
  const int hp = logic->hp;
  GameObject* go = Place(Environment::CODE_OBS_CHAIR);
  // Place runs no step, so this is the position before the contact, and the flight is measured
  // from here.
  const Vector3 hitAt = go->transform().position();
  Steps(1);
  EXPECT_EQ(logic->hp, hp);
  EXPECT_FALSE(go->GetComponent<BoxCollider2D>()->enabled());
  // Long enough for the flight to end. The obstacle may go to either side, so only the distance
  // counts: from x = 0 it may end at 5 or at -5.
  Seconds(1.1f);
  EXPECT_NEAR(std::fabs(go->transform().position().x - hitAt.x), 5.0f, 0.01f);
}

TEST_F(ObstacleTest, EachStageSetsItsColliderAndImage) {
  struct Case {
    const char* stage;
    Vector2 box;
    Obstacle::ObstacleType type;
    int image;
  };
  // The last number is an index into the obstacle's images; "i-2", for example, expects a 0.2 by
  // 0.4 box, the Balloon type and images[1].
  for (const Case c : {Case{"i-1", {0.2f, 0.2f}, Obstacle::ObstacleType::Book, 0},
                       Case{"i-2", {0.2f, 0.4f}, Obstacle::ObstacleType::Balloon, 1},
                       Case{"i-3", {0.2f, 0.4f}, Obstacle::ObstacleType::StopParkingCorn, 2}}) {
    StartInStage(c.stage);
    // The same cell code is used in every stage, so the differences come from the stage alone. The
    // object is never activated here: being handed out by the pool must be enough to set its size
    // and look.
    GameObject* go = MemoryPool::instance->GetPool(Environment::CODE_OBS_CHAIR);
    auto* obstacle = go->GetComponent<Obstacle>();
    EXPECT_EQ(go->GetComponent<BoxCollider2D>()->size, c.box) << c.stage;
    EXPECT_EQ(obstacle->obstacleType, c.type);
    EXPECT_EQ(obstacle->sprite->GetComponent<SpriteRenderer>()->sprite, obstacle->images[static_cast<size_t>(c.image)]);
    Fresh();
  }
}

TEST_F(ObstacleTest, PassedFourUnitsItsColliderAndImageGoOff) {
  StartInStage("i-1");
  // Exactly at the 4 unit limit, and 3 units to the side so that the collider cannot go off
  // because of a contact.
  GameObject* go = Place(Environment::CODE_OBS_CHAIR, {3, -4.0f, 0});
  Frames(1);
  EXPECT_FALSE(go->GetComponent<BoxCollider2D>()->enabled());
  EXPECT_FALSE(go->GetComponent<Obstacle>()->sprite->activeSelf());
  EXPECT_TRUE(go->activeSelf()) << "the pool puts it away";
}
}  // namespace
