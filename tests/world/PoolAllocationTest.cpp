// A hand-out from the pools never touches the heap: every object exists from the start and
// naming a letter or potion stays inside the name's own storage. Counted with a replaced
// global allocator (tests/support), which the address sanitizer's own allocator does not allow.
#include <cstdio>

#include "WorldFixture.h"
#include "support/CountingAllocator.h"
#include "world/PatternHandler.h"

TEST_F(PoolTest, AHandOutAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "allocation counting needs the plain allocator";
#else
  const int codes[] = {0, 1, 2, 3, 4, 10, 100, 200, 201, 210, 211, 212, 500, 701, 702, 703, 704, 705};
  const long before = TestAllocationCount();
  for (int round = 0; round < 1000; ++round) {
    for (int code : codes) pool->GetPool(code);
    pool->GetBonusCoinPool(round % 3);
    pool->GetEnemyNomalFeverPool(round % 3);
  }
  const long used = TestAllocationCount() - before;
  int* volatile probe = new int(1);  // the counter does count
  delete probe;
  EXPECT_EQ(TestAllocationCount() - before, used + 1);
  std::printf("[ pools    ] %d hand-outs, %ld allocations\n", 1000 * 20, used);
  EXPECT_EQ(used, 0);
#endif
}

// A relay once the pools have come round: the next pattern taken from the queue (refilled a
// whole set at a time) and laid, every object placed and switched on.
TEST_F(PoolTest, ARelayAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "allocation counting needs the plain allocator";
#else
  auto* handler = GameObject::Create("patternHandler")->AddComponent<PatternHandler>();
  RunFrames(1);
  auto relay = [&](int times) {
    for (int i = 0; i < times; ++i) {
      handler->PatternShuffle(i % 4);
      handler->CallPattern(i % 4);
    }
  };
  relay(200);  // every pool has wrapped and every object has been switched on once
  const long before = TestAllocationCount();
  relay(200);
  const long used = TestAllocationCount() - before;
  std::printf("[ spawner  ] 200 relays, %ld allocations\n", used);
  EXPECT_EQ(used, 0);
#endif
}
