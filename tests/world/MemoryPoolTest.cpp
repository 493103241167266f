// The object pools: creation once in a fixed order, the ring rule, the code-to-pool table
// and the resets between runs and around bonus time.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/Physics2D.h"
#include "world/PoolTemplates.h"

namespace {
// Checks the 1,500 objects that a MemoryPool creates under its own object and hands out again and
// again. A code passed to GetPool chooses a pool, and that pool's index chooses the slot, so most
// tests draw objects and compare them with the slots by address. Drawing does not activate an
// object, so tests of the resets switch objects on themselves before counting what stays active.
// The templates here let one helper serve pools of 300, 200 and 50 objects. The last test replaces
// the pool to time its creation.
template <size_t N>
bool Holds(const std::array<GameObject*, N>& pool, const GameObject* go) {
  for (const GameObject* o : pool)
    if (o == go) return true;
  return false;
}
template <size_t N>
int ActiveCount(const std::array<GameObject*, N>& pool) {
  int n = 0;
  // Each active object adds 1. It is the object's own flag that counts, not its parent's.
  for (const GameObject* o : pool) n += o->activeSelf();
  return n;
}
template <size_t N>
void ActivateAll(std::array<GameObject*, N>& pool) {
  for (GameObject* o : pool) o->SetActive(true);
}
}  // namespace

TEST_F(PoolTest, CreatesEveryObjectOnceInOrderAndPutsThemAway) {
  ASSERT_EQ(MemoryPool::instance, pool);
  Transform& root = poolObject->transform();
  // 3 pools of 300, 2 of 200 and 4 of 50. It is an ASSERT because the fixed child numbers below
  // need all of them to exist.
  ASSERT_EQ(root.childCount(), 1500);
  std::vector<std::string> names;
  for (int i = 0; i < root.childCount(); ++i) {
    GameObject* go = root.GetChild(i)->gameObject();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform().localPosition, Vector3(0, 0, 0));
    names.push_back(go->name);
  }
  // 300 rounds of enemy, fever enemy, coin; 200 of obstacle, bonus coin; 50 of the items.
  EXPECT_EQ(names[0], "Nomal");
  // The fever enemy has the same name as the ordinary one, so names alone do not tell these two
  // pools apart.
  EXPECT_EQ(names[1], "Nomal");
  EXPECT_EQ(names[2], "Coin");
  EXPECT_EQ(names[899], "Coin");
  EXPECT_EQ(names[900], "Obstacle");
  EXPECT_EQ(names[901], "Coin");
  EXPECT_EQ(names[1299], "Coin");
  EXPECT_EQ((std::vector<std::string>(names.begin() + 1300, names.begin() + 1304)),
            (std::vector<std::string>{"PosionItem", "BoostItem", "SlowItem", "Alphabet"}));
  EXPECT_EQ(pool->enemyPool[0], root.GetChild(0)->gameObject());
  // Creation goes round by round, so fever slot 299 is child 299 * 3 + 1 = 898. In the same way
  // letter slot 49 is child 1300 + 49 * 4 + 3 = 1499.
  EXPECT_EQ(pool->feverPool[299], root.GetChild(898)->gameObject());
  EXPECT_EQ(pool->alphaBetPool[49], root.GetChild(1499)->gameObject());
  // The stand-in templates: tag, layer and touch box per kind.
  EXPECT_EQ(pool->enemyPool[0]->tag, "Enemy");
  EXPECT_EQ(pool->enemyPool[0]->layer, PoolTemplates::kEnemyLayer);
  EXPECT_EQ(pool->obstaclePool[0]->layer, PoolTemplates::kObstacleLayer);
  EXPECT_EQ(pool->coinPool[0]->layer, PoolTemplates::kItemLayer);
  EXPECT_NE(pool->boostPool[0]->GetComponent<BoxCollider2D>(), nullptr);
  EXPECT_EQ(pool->slowPool[0]->tag, "SlowItem") << "one to steer around";
  EXPECT_EQ(pool->obstaclePool[0]->tag, "Obstacle");
}

TEST_F(PoolTest, ASecondPoolDoesNotReplaceTheFirst) {
  GameObject* other = GameObject::Create("MemoryPool2");
  auto* second = other->AddComponent<MemoryPool>();
  // Gives the second component a frame to start; it must still have created nothing and stay
  // unlocked.
  RunFrames(1);
  EXPECT_EQ(MemoryPool::instance, pool);
  EXPECT_EQ(other->transform().childCount(), 0);
  EXPECT_FALSE(second->IsLocked());
  pool->Init();  // runs once
  EXPECT_EQ(poolObject->transform().childCount(), 1500);
}

TEST_F(PoolTest, RingComesBackToSlotZeroAtThe301stRequest) {
  GameObject* first = pool->GetPool(1);
  EXPECT_EQ(first, pool->enemyPool[0]);
  // Codes 1, 2 and 3 share one ring, so a request for another enemy type still takes the next
  // slot.
  for (int i = 1; i < 300; ++i) EXPECT_EQ(pool->GetPool(2), pool->enemyPool[static_cast<size_t>(i)]);
  // The index rests one past the last slot and wraps only when the next object is asked for. That
  // request gets slot 0 and leaves the index at 1.
  EXPECT_EQ(pool->enemyNomalIndex, 300);
  EXPECT_EQ(pool->GetPool(3), first);
  EXPECT_EQ(pool->enemyNomalIndex, 1);
  // A letter ring of 50 wraps the same way.
  for (int i = 0; i < 50; ++i) pool->GetPool(701);
  EXPECT_EQ(pool->GetPool(702), pool->alphaBetPool[0]);
}

TEST_F(PoolTest, EachCodeDrawsFromItsPool) {
  // Exactly one of the three pointers is set in a row. There are three because arrays of different
  // lengths are different types.
  struct Case {
    int code;
    std::array<GameObject*, 300>* huge;
    std::array<GameObject*, 200>* large;
    std::array<GameObject*, 50>* small;
  };
  const Case cases[] = {
      {1, &pool->enemyPool, nullptr, nullptr},      {3, &pool->enemyPool, nullptr, nullptr},
      {4, &pool->enemyPool, nullptr, nullptr},      {10, &pool->enemyPool, nullptr, nullptr},
      {999, &pool->enemyPool, nullptr, nullptr},    {500, &pool->coinPool, nullptr, nullptr},
      {100, nullptr, &pool->obstaclePool, nullptr}, {200, nullptr, nullptr, &pool->boostPool},
      {201, nullptr, nullptr, &pool->slowPool},     {210, nullptr, nullptr, &pool->posionPool},
      {211, nullptr, nullptr, &pool->posionPool},   {212, nullptr, nullptr, &pool->posionPool},
      {705, nullptr, nullptr, &pool->alphaBetPool},
  };
  // The codes 4, 10 and 999 show that a nonzero code without a pool of its own falls back to the
  // enemies.
  for (const Case& c : cases) {
    GameObject* go = pool->GetPool(c.code);
    ASSERT_NE(go, nullptr) << c.code;
    EXPECT_TRUE(c.huge ? Holds(*c.huge, go) : c.large ? Holds(*c.large, go) : Holds(*c.small, go)) << c.code;
    EXPECT_FALSE(go->activeSelf()) << "handed out as it stands; the spawner activates it";
  }
  // Drawing a letter renames the object to its code, so the name changes with each use of the
  // slot.
  EXPECT_EQ(pool->GetPool(703)->name, "703");
  // The table above already drew three potions, with 210, 211 and 212, so this fourth one is slot
  // 3.
  pool->GetPool(211);
  EXPECT_EQ(pool->posionPool[3]->name, "3") << "a potion is named after its slot";
  // The argument does not pick the slot: the first draw gives slot 0 although 2 is passed.
  EXPECT_EQ(pool->GetEnemyNomalFeverPool(2), pool->feverPool[0]);
  EXPECT_EQ(pool->FeverPool(1), pool->feverPool[1]);
}

TEST_F(PoolTest, ZeroDrawsNothing) {
  EXPECT_EQ(pool->GetPool(0), nullptr);
  EXPECT_EQ(pool->GetBonusCoinPool(0), nullptr);
  // A zero must not use up a slot either, so every ring still stands at its start.
  for (int index : {pool->enemyNomalIndex, pool->coinIndex, pool->obstacleIndex, pool->boostIndex, pool->posionIndex,
                    pool->slowIndex, pool->alphaIndex, pool->bonusCoinIndex, pool->feverNomalIndex})
    EXPECT_EQ(index, 0);
  // Codes 1 and 500 draw from the same bonus ring, one slot after the other.
  EXPECT_EQ(pool->GetBonusCoinPool(1), pool->bonusCoinPool[0]);
  EXPECT_EQ(pool->GetBonusCoinPool(500), pool->bonusCoinPool[1]);
}

TEST(MemoryPoolCodes, ConvertsCodesToEnemyTypes) {
  // The last digit decides only in part: 2, 12, 22 and 32 give type 1 and 3, 13, 23 and 33 give
  // type 2, but 42 gives 0. Other codes, negative ones included, also give 0.
  const std::pair<int, int> table[] = {{1, 0},  {2, 1}, {12, 1}, {22, 1}, {32, 1}, {3, 2},  {13, 2}, {23, 2},
                                       {33, 2}, {4, 0}, {10, 0}, {11, 0}, {21, 0}, {31, 0}, {42, 0}, {-3, 0}};
  for (auto [code, type] : table) EXPECT_EQ(MemoryPool::ConvertPatternToEnmeyType(code), type) << code;
}

TEST_F(PoolTest, GameOverResetPutsEverythingAwayButTheBonusCoins) {
  for (int i = 0; i < 7; ++i)
    for (int code : {1, 100, 200, 201, 210, 500, 701}) pool->GetPool(code)->SetActive(true);
  pool->GetEnemyNomalFeverPool(0)->SetActive(true);
  // Five bonus coins are drawn so that both their active state and their ring position can be seen
  // to outlast the reset.
  for (int i = 0; i < 5; ++i) pool->GetBonusCoinPool(500)->SetActive(true);
  pool->GameOverForceInit(false);
  EXPECT_EQ(ActiveCount(pool->enemyPool) + ActiveCount(pool->feverPool) + ActiveCount(pool->coinPool), 0);
  EXPECT_EQ(ActiveCount(pool->obstaclePool), 0);
  EXPECT_EQ(ActiveCount(pool->boostPool) + ActiveCount(pool->slowPool) + ActiveCount(pool->posionPool) +
                ActiveCount(pool->alphaBetPool),
            0);
  EXPECT_EQ(ActiveCount(pool->bonusCoinPool), 5);
  // The reset also sends these rings back to slot 0; without that the next enemy would be slot 7.
  // The bonus ring is left alone and goes on at slot 5.
  EXPECT_EQ(pool->GetPool(1), pool->enemyPool[0]);
  EXPECT_EQ(pool->GetPool(701), pool->alphaBetPool[0]);
  EXPECT_EQ(pool->GetBonusCoinPool(1), pool->bonusCoinPool[5]);
  EXPECT_FALSE(Environment::Instance().IsForceInit());
  pool->BonusTimeMemoyChange();
  EXPECT_FALSE(Environment::Instance().IsForceInit());
  // The argument decides whether the reset also raises the force-init flag in Environment; the
  // call with false above left it down.
  pool->GameOverForceInit(true);
  EXPECT_TRUE(Environment::Instance().IsForceInit());
}

TEST_F(PoolTest, BonusEndPutsOnlyTheBonusCoinsAway) {
  // Whole pools are switched on, so a single coin put away by mistake changes the count.
  ActivateAll(pool->bonusCoinPool);
  ActivateAll(pool->coinPool);
  ActivateAll(pool->feverPool);
  EXPECT_FALSE(pool->IsRevertBonusTime());
  pool->BonusTimeInit();
  EXPECT_EQ(ActiveCount(pool->bonusCoinPool), 0);
  EXPECT_EQ(ActiveCount(pool->coinPool), 300);
  EXPECT_TRUE(pool->IsRevertBonusTime());
  // Hiding the fever enemies is a call of its own, and it leaves the ordinary coins active too.
  pool->FeverPoolHide();
  EXPECT_EQ(ActiveCount(pool->feverPool), 0);
  EXPECT_EQ(ActiveCount(pool->coinPool), 300);
}

// Building the 1,500 objects at scene start stays well inside a loading frame.
TEST_F(PoolTest, CreatingThePoolsIsQuick) {
  GameObject::Destroy(poolObject);
  // Destruction needs a frame to finish. While the old instance is still set, a new MemoryPool
  // would create nothing and the timing would measure no work.
  RunFrames(1);
  ASSERT_EQ(MemoryPool::instance, nullptr);
  const auto start = std::chrono::steady_clock::now();
  // No frame is run inside the timed part: AddComponent returns with the instance already set.
  GameObject::Create("MemoryPool")->AddComponent<MemoryPool>();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ASSERT_NE(MemoryPool::instance, nullptr);
  std::printf("[ pools    ] 1500 pooled objects created in %.2f ms\n", ms);
  // Stores the time with the test's result, so it can be read from the report as well as from the
  // printed line.
  RecordProperty("pool_creation_ms", std::to_string(ms));
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(ms, 1000.0);  // the sanitizers slow every allocation down
#else
  EXPECT_LT(ms, 100.0);
#endif
}
