// The spawner: the opening lay, relays 40 units up as the player passes a pivot, the forced
// rebuild at a run start, bonus-time coin lays and the fever wave.
#include "SpawnerFixture.h"

using PatternHandlerTest = SpawnerTest;

TEST_F(PatternHandlerTest, OpeningLayThenRelayWhenThePlayerReachesAPivot) {
  LoadStage(1);
  Steps(1);  // the first Init step lays the opening
  MapPattern& catalogue = MapPattern::Instance();
  // The queue starts with the 4 openings and the 34 stage patterns, and the first lay takes 4 from
  // its front, so the stage set's first pattern is next. Patterns are compared by address: a slot
  // must point at the catalogue's own entry, not at an equal copy.
  EXPECT_EQ(catalogue.Size(), 4 + 34 - 4);
  EXPECT_EQ(catalogue.Peek(0), At(Set::Stage1, 0));
  const float opening[] = {2, 11, 20, 29};
  for (size_t n = 0; n < 4; ++n) {
    EXPECT_EQ(handler->pattern[n], At(Set::Stage1Default, n));
    EXPECT_EQ(handler->loopPivotY[n], opening[n]);
  }
  // The four openings lie back to back from 2.5 to 37.5, each cell once.
  std::multiset<Cell> expected;
  // Row 1 lies half a unit past the pivot, hence the base of pivot - 0.5: slot 0 covers 2.5 to
  // 10.5 and slot 1 goes on at 11.5. The multiset keeps duplicates, so two objects on one spot
  // fail the comparison.
  for (size_t n = 0; n < 4; ++n)
    for (const Cell& c : Cells(*handler->pattern[n], opening[n] - 0.5f)) expected.insert(c);
  EXPECT_EQ(Active(), expected);

  StartRun();
  // A slot is relaid once the player's y is at or past its pivot: 1.9 leaves slot 0 alone, 2.0
  // moves it.
  PlayerAt(1.9f);
  handler->LoopPattern();
  EXPECT_EQ(handler->loopPivotY[0], 2.0f);
  EXPECT_EQ(handler->pattern[0], At(Set::Stage1Default, 0));
  const int enemiesBefore = pools->enemyNomalIndex;
  PlayerAt(2.0f);
  handler->LoopPattern();
  EXPECT_EQ(handler->loopPivotY[0], 42.0f);
  EXPECT_EQ(handler->loopPivotY[1], 11.0f);
  ASSERT_EQ(handler->pattern[0], At(Set::Stage1, 0));
  // The openings end at 37.5, so this window holds the relaid slot alone.
  EXPECT_EQ(Within(Active(), 42, 51), Cells(*At(Set::Stage1, 0), 41.5f)) << "rows at 42.5 ... 50.5";
  int enemies = 0;  // empty cells draw nothing: the ring moved once per enemy cell
  for (int r = 1; r <= 9; ++r)
    for (int c = 0; c < 9; ++c) enemies += At(Set::Stage1, 0)->Cell(r, c) > 0 && At(Set::Stage1, 0)->Cell(r, c) < 100;
  EXPECT_EQ(pools->enemyNomalIndex - enemiesBefore, enemies);
}

TEST_F(PatternHandlerTest, ASecondRunWithoutRebuildLaysTheSameSlotsAgain) {
  LoadStage(1);
  StartRun();
  // 11 is past pivot 2 and exactly on pivot 11, so one call relays both slots, while 20 and 29 are
  // still ahead.
  PlayerAt(11.0f);
  handler->LoopPattern();  // slots 0 and 1 relaid
  const auto slots = handler->pattern;
  logic->gamestate = GameState::GameOver;
  handler->FixedUpdate();
  // With the flag down, the next Init step lays again, reusing the patterns the slots already
  // hold.
  EXPECT_FALSE(handler->isPatternInit);
  pools->GameOverForceInit(false);
  logic->gamestate = GameState::Init;
  handler->FixedUpdate();
  EXPECT_EQ(handler->pattern, slots);
  EXPECT_EQ(handler->loopPivotY, PatternHandler::kOpeningPivots);
  std::multiset<Cell> expected;
  for (size_t n = 0; n < 4; ++n)
    for (const Cell& c : Cells(*slots[n], PatternHandler::kOpeningPivots[n] - 0.5f)) expected.insert(c);
  // Equality also shows that no object from the first run is still switched on.
  EXPECT_EQ(Active(), expected);
  // Later Init steps lay nothing more.
  handler->FixedUpdate();
  EXPECT_EQ(Active(), expected);
}

TEST_F(PatternHandlerTest, AForcedRebuildInStageTwoStartsWithItsOpenings) {
  LoadStage(2);
  StartRun();
  PlayerAt(60.0f);
  // 60 is past the last opening pivot, 29, so the first call already replaces the pattern of each
  // slot.
  handler->LoopPattern();
  handler->LoopPattern();
  pools->GameOverForceInit(true);
  logic->gamestate = GameState::Init;
  handler->FixedUpdate();
  EXPECT_FALSE(Environment::Instance().IsForceInit());
  EXPECT_EQ(handler->pattern[0], At(Set::Stage2Default, 0));
  EXPECT_EQ(handler->pattern[1], At(Set::Stage2Default, 1));
  EXPECT_EQ(handler->pattern[2], At(Set::Stage2Default, 2));
  // Stage 2 has three openings for four slots, so the last slot takes the stage set's first
  // pattern and 3 + 34 - 4 = 33 stay queued.
  EXPECT_EQ(handler->pattern[3], At(Set::Stage2, 0));
  MapPattern& catalogue = MapPattern::Instance();
  ASSERT_EQ(catalogue.Size(), 33);
  for (int i = 0; i < 33; ++i) EXPECT_EQ(catalogue.Peek(i), At(Set::Stage2, static_cast<size_t>(i + 1)));
}

TEST_F(PatternHandlerTest, BonusTimeCopiesPivotsAndLaysCoinsTwentyUnitsAhead) {
  LoadStage(1);
  StartRun();
  pools->BonusTimeMemoyChange();
  handler->loopPivotY = {42, 51, 60, 69};
  logic->isBonusTime = true;
  PlayerAt(0);
  handler->LoopPattern();
  // The bonus pivots are the loop pivots rotated by one slot. The loop pivots then move 100 units
  // on, which keeps ordinary relays out of the way during bonus time.
  EXPECT_EQ(handler->bonusPivotY, (std::array<float, 4>{51, 60, 69, 42}));
  EXPECT_EQ(handler->loopPivotY, (std::array<float, 4>{142, 151, 160, 169}));
  PlayerAt(61.9f);
  handler->LoopPattern();
  EXPECT_TRUE(Active().empty());
  PlayerAt(62.0f);
  handler->LoopPattern();
  // Slot 3 had bonus pivot 42 and is due 20 units later, at 62. It moves 40 to 82, and its rows
  // start on the pivot itself, without the half unit of an ordinary lay.
  EXPECT_EQ(handler->bonusPivotY[3], 82.0f);
  EXPECT_EQ(Active(true), Cells(*handler->pattern[3], 81.0f)) << "slot 3's shape in coins at 82 ... 90";
  EXPECT_EQ(Active(), Active(true)) << "nothing but bonus coins";

  // Bonus time ends: the first ordinary relay takes fresh bonus pivots next time.
  logic->isBonusTime = false;
  pools->BonusTimeInit();
  // 142 is slot 0's shifted pivot, 42 + 100. Relaying it clears both flags, so a later bonus time
  // copies the pivots anew.
  PlayerAt(142.0f);
  handler->LoopPattern();
  EXPECT_FALSE(pools->IsRevertBonusTime());
  EXPECT_FALSE(handler->isBonusPivotInit);
  EXPECT_EQ(handler->loopPivotY[0], 182.0f);
}

TEST_F(PatternHandlerTest, FeverWaveLiesSixAndAHalfToFourteenAndAHalfAhead) {
  LoadStage(1);
  StartRun();
  pools->GameOverForceInit(false);
  PlayerAt(100.0f);
  handler->FeverTimeMobSpawn();
  const std::multiset<Cell> placed = Active();
  int matches = 0;
  // Any fever pattern may be drawn, so the wave is held against each one. Cells compares places
  // and not codes, so two patterns of the same outline would both match.
  for (const MyPattern& p : MapPattern::Catalogue(Set::Fever)) matches += placed == Cells(p, 105.5f);
  EXPECT_EQ(matches, 1) << "one fever pattern, rows at 106.5 ... 114.5";
  for (const GameObject* go : pools->feverPool) EXPECT_FALSE(go->activeSelf()) << "drawn from the ordinary enemies";
}

// Ten minutes at the normal speed in each stage: the slots meet the openings, then the stage
// set in catalogue order again and again, and the queue never runs dry. A stage without a set
// of its own (4) plays stage 1's.
TEST_F(PatternHandlerTest, LongRunsMeetTheCatalogueInOrder) {
  struct Case {
    int stage;
    Set openings, set;
  };
  for (Case c : {Case{1, Set::Stage1Default, Set::Stage1}, Case{2, Set::Stage2Default, Set::Stage2},
                 Case{3, Set::Stage3Default, Set::Stage3}, Case{4, Set::Stage1Default, Set::Stage1}}) {
    SCOPED_TRACE(c.stage);
    Fresh();
    // SetUp runs once per test, so each stage has to drop the previous stage's queue here.
    MapPattern::ResetForTests();
    LoadStage(c.stage);
    StartRun();
    std::vector<const MyPattern*> met(handler->pattern.begin(), handler->pattern.begin() + 4);
    auto before = handler->pattern;
    // 2100 units at one relay per slot every 40 units give about 210 relays, some six rounds of a
    // stage set.
    for (float y = 0; y < 3.5f * 600; y += 3.5f * Engine::kFixedDeltaTime) {
      PlayerAt(y);
      ASSERT_GT(MapPattern::Instance().Size(), 0);
      handler->LoopPattern();
      for (size_t n = 0; n < 4; ++n)
        if (handler->pattern[n] != before[n]) met.push_back(handler->pattern[n]);
      before = handler->pattern;
    }
    const auto openings = MapPattern::Catalogue(c.openings);
    const auto set = MapPattern::Catalogue(c.set);
    const size_t lead = openings.size();
    ASSERT_GT(met.size(), lead + 2 * set.size()) << "the set came round more than twice";
    // For stage 1 the lead is 4, so pattern 38 gives (38 - 4) % 34 = 0, the set's first pattern
    // again.
    for (size_t i = 0; i < met.size(); ++i)
      EXPECT_EQ(met[i], i < lead ? &openings[i] : &set[(i - lead) % set.size()]) << "pattern " << i;
  }
}

TEST_F(PatternHandlerTest, AForcedRebuildInAStageWithoutASetUsesStageOnes) {
  LoadStage(4);
  StartRun();
  pools->GameOverForceInit(true);
  logic->gamestate = GameState::Init;
  handler->FixedUpdate();
  for (size_t n = 0; n < 4; ++n) EXPECT_EQ(handler->pattern[n], At(Set::Stage1Default, n));
  // The four openings fill the four slots exactly, so stage 1's whole set is still queued.
  EXPECT_EQ(MapPattern::Instance().Size(), 34);
  EXPECT_EQ(MapPattern::Instance().Peek(0), At(Set::Stage1, 0));
}
