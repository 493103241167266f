// Enemies through the real contacts: a strike counts once, a Couple stands still, each stage
// dresses its enemies in its own animation set, and they drop out 4 units behind the runner.
#include "engine/anim/Animator.h"
#include "entities/EntitySceneFixture.h"
#include "entities/NomalEnemy.h"

namespace {
class EnemyTest : public EntitySceneTest {
 protected:
  Enemy* EnemyOf(GameObject* go) const { return go->GetComponent<Enemy>(); }
};

// Touch puts the enemy on the runner and runs one fixed step, so the score, combo, animation,
// spark and collider checks all see the result of that single contact.
TEST_F(EnemyTest, AStruckEnemyCountsOnceAndCannotBeStruckAgain) {
  StartInStage("i-1");
  GameObject* go = Touch(Environment::CODE_ENEMY_SKIN_1_NOMAL);
  Enemy* enemy = EnemyOf(go);
  EXPECT_EQ(logic->killingScore, 1);
  EXPECT_EQ(logic->comboNumber, 1);
  EXPECT_EQ(enemy->state, Enemy::State::Hit);
  EXPECT_EQ(enemy->animator->GetInteger("state"), Environment::EnemyHitAnimationNumber);
  EXPECT_EQ(SparksShown(), 1);
  EXPECT_FALSE(go->GetComponent<BoxCollider2D>()->enabled());
  // Put it back on the runner: its collider stays off until it is handed out again.
  for (int i = 0; i < 10; ++i) {
    // Even passes put the enemy on the runner and odd passes 2 units above it, so a collider that
    // was still on would get five fresh chances to count.
    go->transform().SetPosition(PlayerAt() + Vector3{0, i % 2 ? 2.0f : 0.0f, 0});
    Steps(1);
  }
  EXPECT_EQ(logic->killingScore, 1);
}

TEST_F(EnemyTest, ACoupleNeverWalksAndKeepsItsShadowWhileOthersWalkDown) {
  StartInStage("i-1");
  GameObject* couple = MemoryPool::instance->GetEnemyNomalFeverPool(static_cast<int>(EnemyType::Couple));
  GameObject* walker = MemoryPool::instance->GetEnemyNomalFeverPool(static_cast<int>(EnemyType::Nomal));
  // Read before SetActive, so the later comparison also covers anything that activation might do
  // to the shadow.
  const Vector3 shadowScale = EnemyOf(couple)->shadowSpr->transform().localScale;
  for (GameObject* go : {couple, walker}) {
    go->transform().SetPosition(PlayerAt() + Vector3{3, 3, 0});  // beside the track: no contact
    go->SetActive(true);
  }
  // Heights are taken after both are active, so the measured second holds nothing but their own
  // movement.
  const float coupleY = couple->transform().position().y, walkerY = walker->transform().position().y;
  Seconds(1);
  EXPECT_EQ(couple->transform().position().y, coupleY);
  // At 1 unit a second, 0.03 allows about 0.03 seconds of step rounding. The Couple above gets no
  // tolerance, because it must not move at all.
  EXPECT_NEAR(walker->transform().position().y, walkerY - 1.0f, 0.03f) << "1 unit a second";
  EXPECT_EQ(EnemyOf(couple)->animator->GetInteger("state"), Environment::EnemyWalkAnimationNumber);
  EXPECT_EQ(EnemyOf(couple)->shadowSpr->transform().localScale, shadowScale);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(EnemyOf(walker)->shadowSpr->transform().localScale, (Vector3{0.6f, 0.6f, 1}));
}

TEST_F(EnemyTest, EachStageUsesItsOwnAnimationSet) {
  struct Case {
    const char* stage;
    int set;  // 0 school, 1 gangnam, 2 gangnam night
  };
  for (const Case c : {Case{"i-1", 0}, Case{"i-2", 1}, Case{"i-3", 2}, Case{"i-4", 0}}) {
    StartInStage(c.stage);
    GameObject* go = MemoryPool::instance->GetEnemyNomalFeverPool(static_cast<int>(EnemyType::Girl));
    Enemy* e = EnemyOf(go);
    // Set 2 selects the night table, 1 the day table and anything else the school table, so "i-4"
    // expects the same looks as "i-1".
    const EnemyLooks::Set& want = c.set == 2   ? e->gangnamNightAniamtor
                                  : c.set == 1 ? e->gangnamAnimator
                                               : e->schoolAnimator;
    EXPECT_EQ(e->animator->controller(), want[static_cast<size_t>(EnemyType::Girl)]) << c.stage;
    // With identical tables the check above would pass whichever set was used. This rules that out
    // for the night and school sets at index 2.
    EXPECT_NE(e->gangnamNightAniamtor[2], e->schoolAnimator[2]);
    Fresh();
  }
}

TEST_F(EnemyTest, AnEnemyFourUnitsBehindTheRunnerDropsOut) {
  StartInStage("i-1");
  // It starts 0.1 short of the limit and 3 units to the side, so no contact interferes. Walking
  // down at 1 unit a second takes it from 3.9 to about 4.4 behind in the half second below, even
  // before the runner's own movement counts.
  GameObject* go = Place(Environment::CODE_ENEMY_SKIN_1_NOMAL, {3, -3.9f, 0});
  Steps(1);
  EXPECT_TRUE(go->activeSelf());
  Seconds(0.5f);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(EnemyTest, AReusedEnemyCarriesNoOldKnockAwayTween) {
  StartInStage("i-1");
  GameObject* go = Touch(Environment::CODE_ENEMY_SKIN_1_NOMAL);
  Frames(3);  // squashing or flying away by now
  Enemy* e = EnemyOf(go);
  // Init is called straight on the struck enemy, without a trip through the pool, so Init itself
  // has to end the running tween.
  e->Init();
  go->transform().SetPosition(PlayerAt() + Vector3{3, 3, 0});
  const Vector3 at = go->transform().position();
  Frames(30);
  // A surviving tween would show up within the 30 frames as a changed scale, rotation or x. The y
  // value is not compared, because walking changes it.
  EXPECT_EQ(go->transform().localScale, (Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(go->transform().localRotation, 0.0f);
  EXPECT_NEAR(go->transform().position().x, at.x, 1e-4f);
}
}  // namespace
