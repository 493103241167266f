// The pattern queue: what creation, recycling and a restart leave in it, and the pattern's
// own copy of its rows.
#include <gtest/gtest.h>

#include <string>

#include "../engine/DataDirFixture.h"
#include "world/MapPattern.h"

namespace {
using Set = MapPattern::PatternSet;

// Creates the one MapPattern for a stage stored in PlayerPrefs, then recycles, drains or restarts
// its queue and compares what is left with the catalogue. Queue entries are compared by address,
// since the queue hands out pointers to catalogue patterns. The stage has to be stored before the
// first Instance call, which queues that stage's openings. The fixture resets the instance before
// and after each of its tests, so no queue carries over. The last test needs none of this and
// checks a single MyPattern.
class MapPatternTest : public DataDirTest {
 protected:
  void SetUp() override {
    // The data directory comes first because the tests store the stage in PlayerPrefs; TearDown
    // undoes the two in reverse.
    DataDirTest::SetUp();
    MapPattern::ResetForTests();
  }
  void TearDown() override {
    MapPattern::ResetForTests();
    DataDirTest::TearDown();
  }
  static MapPattern& CreateInStage(int stage) {
    PlayerPrefs::SetString(Environment::Stage, "i-" + std::to_string(stage));
    return MapPattern::Instance();
  }
  // The queue holds exactly these sets' patterns, front first, in catalogue order.
  static void ExpectQueue(const MapPattern& m, std::initializer_list<Set> sets) {
    int at = 0;
    for (Set s : sets)
      for (const MyPattern& p : MapPattern::Catalogue(s)) {
        // Stops before Peek is asked for a position past the end when the queue is too short. The
        // count after the loops catches a queue that is too long.
        ASSERT_LT(at, m.Size());
        EXPECT_EQ(m.Peek(at), &p) << "position " << at;
        ++at;
      }
    EXPECT_EQ(at, m.Size());
  }
};
}  // namespace

TEST_F(MapPatternTest, CreationQueuesTheStageOpeningsAndTheFeverSet) {
  struct Case {
    const char* stored;
    int size;
  };
  for (Case c : {Case{"", 4}, Case{"i-1", 4}, Case{"i-2", 3}, Case{"i-3", 4}, Case{"i-4", 0}}) {
    SCOPED_TRACE(c.stored);
    // The fixture resets once per test, but each case needs a fresh instance to see creation with
    // its own stage. Stage 4 has no openings, so its queue starts empty, yet the fever set is
    // filled all the same.
    MapPattern::ResetForTests();
    PlayerPrefs::SetString(Environment::Stage, c.stored);
    MapPattern& m = MapPattern::Instance();
    EXPECT_TRUE(m.IsLocked());
    EXPECT_EQ(m.Size(), c.size);
    for (int i = 0; i < MapPattern::kSetSize; ++i) {
      EXPECT_EQ(m.feverPatternArray()[static_cast<size_t>(i)],
                &MapPattern::Catalogue(Set::Fever)[static_cast<size_t>(i)]);
      EXPECT_EQ(m.bonusPatternArray()[static_cast<size_t>(i)], nullptr) << "the bonus set waits for the first recycle";
    }
  }
}

TEST_F(MapPatternTest, StageTwoRunHoldsOpeningsThenTheStageSet) {
  MapPattern& m = CreateInStage(2);
  EXPECT_EQ(m.Size(), 3);
  // The argument counts stages from 0, so 1 means stage 2: 3 openings plus its 34 patterns make
  // 37.
  m.RecyclePattern(1);  // the spawner's start
  EXPECT_EQ(m.Size(), 37);
  ExpectQueue(m, {Set::Stage2Default, Set::Stage2});
}

TEST_F(MapPatternTest, RecycleAppendsBehindWhatIsLeft) {
  MapPattern& m = CreateInStage(1);
  while (m.Size() > 1) m.Take();
  // The one opening left over; it has to come out ahead of the 34 patterns added next, 35 in all.
  const MyPattern* last = m.Peek(0);
  m.RecyclePattern(0);
  ASSERT_EQ(m.Size(), 35);
  EXPECT_EQ(m.Take(), last);
  ExpectQueue(m, {Set::Stage1});
  for (int i = 0; i < MapPattern::kSetSize; ++i)
    EXPECT_EQ(m.bonusPatternArray()[static_cast<size_t>(i)],
              &MapPattern::Catalogue(Set::Bonus)[static_cast<size_t>(i)]);
}

TEST_F(MapPatternTest, RecycleOfAStageWithoutASetStillRefillsFeverAndBonus) {
  MapPattern& m = CreateInStage(1);
  // Stage indices 0 to 2 have sets; these three lie outside, so the queue keeps its 4 openings.
  for (int stage : {3, -1, 9}) {
    m.RecyclePattern(stage);
    EXPECT_EQ(m.Size(), 4);
  }
  EXPECT_NE(m.bonusPatternArray()[9], nullptr);
  EXPECT_NE(m.feverPatternArray()[0], nullptr);
}

TEST_F(MapPatternTest, StageChangeClearsAndQueuesTheCurrentOpenings) {
  MapPattern& m = CreateInStage(1);
  m.RecyclePattern(0);
  m.RecyclePattern(0);
  ASSERT_EQ(m.Size(), 4 + 34 + 34);
  m.StageChangeInit(5);  // the argument is not used
  ExpectQueue(m, {Set::Stage1Default});
  // StageChangeInit reads the stored stage when called, so the new one has to be stored first.
  PlayerPrefs::SetString(Environment::Stage, "i-3");
  m.StageChangeInit(0);
  ExpectQueue(m, {Set::Stage3Default});
  // Stage 5 has no openings: the old queue is still cleared, and Take on the empty queue gives
  // null.
  PlayerPrefs::SetString(Environment::Stage, "i-5");
  m.StageChangeInit(0);
  EXPECT_EQ(m.Size(), 0);
  EXPECT_EQ(m.Take(), nullptr);
}

TEST_F(MapPatternTest, DefaultStagePatternInitOnlyWhenForcedOnceLocked) {
  MapPattern& m = CreateInStage(2);
  m.DefaultStagePatternInit(false);
  EXPECT_EQ(m.Size(), 3);
  // Forcing appends the 3 openings again behind the first 3; it does not clear the queue.
  m.DefaultStagePatternInit(true);
  EXPECT_EQ(m.Size(), 6);
  EXPECT_TRUE(m.IsLocked());
}

// Many whole sets queued at once: the ring grows and keeps the order through wrap-around.
TEST_F(MapPatternTest, QueueKeepsOrderAcrossWrapAndGrowth) {
  MapPattern& m = CreateInStage(3);
  while (m.Size() > 0) m.Take();
  // 4 sets of 30 make 120; taking 100 leaves 20, and 5 more sets bring it to 170.
  for (int i = 0; i < 4; ++i) m.RecyclePattern(2);
  for (int i = 0; i < 100; ++i) m.Take();  // the front now stands near the ring's end
  for (int i = 0; i < 5; ++i) m.RecyclePattern(2);
  ASSERT_EQ(m.Size(), 20 + 5 * 30);
  const auto set = MapPattern::Catalogue(Set::Stage3);
  // 100 patterns taken are three whole sets and 10 more, so the front is pattern 10. At i = 20 the
  // expected index is back at 0, where the first of the later sets joins on.
  for (int i = 0; i < m.Size(); ++i) EXPECT_EQ(m.Peek(i), &set[static_cast<size_t>((10 + i) % 30)]) << i;
}

TEST(MyPattern, KeepsItsOwnCopyOfTheSourceRows) {
  int source[9] = {0, 1, 2, 3, 100, 200, 500, 701, 0};
  const int shortRow[3] = {0, 7, 7};
  MyPattern p(source, source, source, source, source, source, source, source, shortRow);
  // Changed after construction: the cell must still read 100, which it would not if the pattern
  // pointed at the caller's array.
  source[4] = 3;
  EXPECT_EQ(p.Cell(1, 4), 100);
  EXPECT_EQ(p.Cell(8, 7), 701);
  EXPECT_EQ(p.Row9()[1], 7);
  EXPECT_EQ(p.Row9()[8], 0) << "a short source row is padded with empty cells";
  // Cell counts rows from 1 and columns from 0, so row 0 and column 9 are both outside and read as
  // empty.
  EXPECT_EQ(p.Cell(0, 1), 0);
  EXPECT_EQ(p.Cell(1, 9), 0);
}
