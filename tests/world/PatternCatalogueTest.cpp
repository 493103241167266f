// The level data: the statistics of every set recomputed from the catalogue, the fixed grids,
// and the playability rules every stage grid must keep.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "run/Environment.h"
#include "world/MapPattern.h"

namespace {
using Set = MapPattern::PatternSet;
// code → (cells, patterns holding the code)
using Stats = std::map<int, std::pair<int, int>>;

Stats Recount(std::span<const MyPattern> patterns) {
  Stats s;
  for (const MyPattern& p : patterns) {
    std::map<int, int> cells;
    for (int r = 1; r <= 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (p.Cell(r, c) != 0) ++cells[p.Cell(r, c)];
    for (auto [code, n] : cells) {
      s[code].first += n;
      s[code].second += 1;
    }
  }
  return s;
}

struct SetStats {
  Set set;
  size_t patterns;
  Stats codes;
};

const std::vector<SetStats>& Table() {
  static const std::vector<SetStats> table = {
      {Set::Stage1Default, 4, {{1, {15, 4}}, {2, {15, 4}}, {3, {9, 4}}, {200, {14, 2}}}},
      {Set::Stage2Default, 3, {{1, {9, 3}}, {2, {13, 3}}, {3, {7, 3}}, {200, {7, 1}}}},
      {Set::Stage3Default, 4, {{1, {11, 4}}, {2, {17, 4}}, {3, {16, 4}}, {200, {7, 1}}}},
      {Set::Stage1,
       34,
       {{1, {266, 34}},
        {2, {302, 34}},
        {3, {255, 34}},
        {100, {29, 5}},
        {200, {83, 20}},
        {201, {19, 6}},
        {210, {10, 8}},
        {701, {9, 5}},
        {702, {6, 3}},
        {703, {6, 2}},
        {704, {4, 2}},
        {705, {2, 1}}}},
      {Set::Stage2,
       34,
       {{1, {249, 34}},
        {2, {281, 34}},
        {3, {206, 34}},
        {10, {1, 1}},
        {100, {156, 21}},
        {200, {47, 15}},
        {201, {6, 2}},
        {210, {11, 9}},
        {701, {9, 5}},
        {702, {9, 4}},
        {703, {2, 2}},
        {704, {6, 3}},
        {705, {5, 2}}}},
      {Set::Stage3,
       30,
       {{1, {185, 30}}, {2, {247, 30}}, {3, {245, 30}}, {4, {2, 2}}, {100, {96, 10}}, {200, {2, 1}}, {500, {9, 1}}}},
      {Set::Fever, 10, {{1, {83, 10}}, {2, {95, 9}}, {3, {84, 9}}}},
      {Set::Bonus, 10, {{500, {216, 10}}}},
  };
  return table;
}

int Occupied(const MyPattern& p) {
  int n = 0;
  for (int r = 1; r <= 9; ++r)
    for (int c = 0; c < 9; ++c) n += p.Cell(r, c) != 0;
  return n;
}

bool IsEnemy(int code) {
  return code != 0 && code < Environment::CODE_OBS_CHAIR;
}

// Playability. The runner meets one row of a grid per world unit. At the normal speed of 3.5
// units a second a row passes in 0.29 s; a steady drag of about 440 px/s (well under half a
// phone screen's width a second) at 0.008 units per pixel moves it 1 unit, two columns, in that
// time. So a runner shifts at most kMove = 2 columns per row. Boosted (7 units a second) that
// halves to one column per row. Obstacles are the only cells that hurt.
constexpr int kMove = 2;

// The columns reachable at each row, from below row1 (entry set) and from above row9 (exit).
// `avoidSlow` also keeps the runner off the slow items.
std::vector<std::set<int>> Forward(const MyPattern& p, std::set<int> entry, int move, bool avoidSlow = false) {
  std::vector<std::set<int>> at(11);
  at[0] = std::move(entry);
  for (int r = 1; r <= 9; ++r)
    for (int c : at[static_cast<size_t>(r - 1)])
      for (int k = c - move; k <= c + move; ++k) {
        const int code = p.Cell(r, k);
        const bool blocked =
            code == Environment::CODE_OBS_CHAIR || (avoidSlow && code == Environment::CODE_ITEM_SLOW_ITEM);
        if (k >= 1 && k <= 7 && !blocked) at[static_cast<size_t>(r)].insert(k);
      }
  return at;
}

std::vector<std::set<int>> Backward(const MyPattern& p, int move) {
  std::vector<std::set<int>> at(11);
  at[10] = {1, 2, 3, 4, 5, 6, 7};
  for (int r = 9; r >= 1; --r)
    for (int c = 1; c <= 7; ++c) {
      if (p.Cell(r, c) == Environment::CODE_OBS_CHAIR) continue;
      for (int k = c - move; k <= c + move; ++k)
        if (at[static_cast<size_t>(r + 1)].count(k)) {
          at[static_cast<size_t>(r)].insert(c);
          break;
        }
    }
  return at;
}

const std::set<int> kAllColumns = {1, 2, 3, 4, 5, 6, 7};

struct NamedSet {
  Set set;
  const char* name;
};
const NamedSet kStageSets[] = {{Set::Stage1Default, "stage1Default"},
                               {Set::Stage2Default, "stage2Default"},
                               {Set::Stage3Default, "stage3Default"},
                               {Set::Stage1, "stage1"},
                               {Set::Stage2, "stage2"},
                               {Set::Stage3, "stage3"}};
}  // namespace

TEST(PatternCatalogue, RecountedStatisticsMatchTheTable) {
  for (const SetStats& row : Table()) {
    SCOPED_TRACE(MapPattern::SetName(row.set));
    auto patterns = MapPattern::Catalogue(row.set);
    EXPECT_EQ(patterns.size(), row.patterns);
    EXPECT_EQ(Recount(patterns), row.codes);
  }
}

TEST(PatternCatalogue, FixedGridsStandAtTheirPlaces) {
  struct Fixed {
    Set set;
    size_t index;
    PatternGrid grid;
  };
  const Fixed fixed[] = {
      {Set::Stage1Default,
       0,
       {{{0, 0, 0, 0, 3, 0, 0, 0, 0},
         {0, 0, 0, 0, 1, 0, 0, 0, 0},
         {0, 0, 0, 0, 2, 0, 0, 0, 0},
         {0, 0, 0, 0, 1, 0, 0, 0, 0},
         {0, 0, 0, 0, 2, 0, 0, 0, 0},
         {0, 0, 0, 0, 3, 0, 0, 0, 0},
         {0, 0, 0, 0, 2, 0, 0, 0, 0},
         {0, 0, 0, 0, 1, 0, 0, 0, 0},
         {0, 200, 200, 200, 200, 200, 200, 200, 0}}}},
      {Set::Stage1,
       31,
       {{{0, 200, 200, 200, 200, 0, 0, 0, 0},
         {0, 0, 0, 704, 702, 701, 0, 0, 0},
         {0, 0, 0, 1, 2, 3, 0, 0, 0},
         {0, 0, 0, 3, 2, 1, 0, 0, 0},
         {0, 0, 0, 1, 2, 2, 0, 0, 0},
         {0, 201, 0, 3, 1, 2, 0, 0, 0},
         {0, 201, 0, 3, 3, 3, 0, 0, 0},
         {0, 0, 0, 1, 2, 2, 0, 0, 0},
         {0, 0, 0, 3, 1, 2, 0, 0, 0}}}},
      {Set::Stage2,
       23,
       {{{0, 100, 0, 200, 200, 0, 0, 100, 0},
         {0, 100, 0, 3, 2, 0, 0, 100, 0},
         {0, 100, 0, 1, 1, 0, 10, 100, 0},
         {0, 100, 0, 2, 3, 0, 0, 100, 0},
         {0, 100, 0, 3, 210, 0, 0, 100, 0},
         {0, 100, 0, 0, 1, 3, 0, 100, 0},
         {0, 100, 0, 0, 2, 1, 0, 100, 0},
         {0, 100, 100, 0, 2, 1, 0, 100, 0},
         {0, 100, 100, 0, 0, 1, 3, 0, 0}}}},
      {Set::Stage3,
       13,
       {{{0, 500, 0, 0, 100, 100, 0, 1, 0},
         {0, 500, 0, 0, 100, 100, 0, 2, 0},
         {0, 500, 0, 0, 100, 100, 0, 1, 0},
         {0, 500, 0, 0, 100, 100, 0, 2, 0},
         {0, 500, 0, 0, 100, 100, 0, 3, 0},
         {0, 500, 0, 0, 100, 100, 0, 2, 0},
         {0, 500, 0, 0, 100, 100, 0, 1, 0},
         {0, 500, 0, 0, 100, 100, 0, 1, 0},
         {0, 500, 0, 0, 100, 0, 0, 2, 0}}}},
      {Set::Fever,
       1,
       {{{0, 1, 3, 2, 0, 0, 0, 0, 0},
         {0, 3, 3, 3, 0, 0, 0, 0, 0},
         {0, 1, 3, 1, 0, 0, 0, 0, 0},
         {0, 2, 2, 2, 0, 0, 0, 0, 0},
         {0, 3, 3, 2, 0, 0, 0, 0, 0},
         {0, 1, 1, 1, 0, 0, 0, 0, 0},
         {0, 2, 1, 2, 0, 0, 0, 0, 0},
         {0, 1, 3, 2, 0, 0, 0, 0, 0},
         {0, 1, 2, 3, 0, 0, 0, 0, 0}}}},
      {Set::Bonus,
       5,
       {{{0, 0, 500, 500, 0, 0, 0, 0, 0},
         {0, 0, 0, 500, 500, 0, 0, 0, 0},
         {0, 0, 0, 0, 500, 500, 0, 0, 0},
         {0, 0, 0, 0, 0, 500, 500, 0, 0},
         {0, 0, 0, 0, 0, 0, 500, 500, 0},
         {0, 500, 500, 500, 500, 500, 500, 500, 0},
         {0, 500, 500, 500, 500, 500, 500, 500, 0},
         {0, 0, 0, 0, 0, 500, 500, 0, 0},
         {0, 0, 0, 0, 500, 500, 0, 0, 0}}}},
  };
  for (const Fixed& f : fixed) {
    SCOPED_TRACE(std::string(MapPattern::SetName(f.set)) + " #" + std::to_string(f.index + 1));
    ASSERT_GT(MapPattern::Catalogue(f.set).size(), f.index);
    const MyPattern& p = MapPattern::Catalogue(f.set)[f.index];
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(p.GetRow(r), f.grid[static_cast<size_t>(9 - r)]) << "row" << r;
  }
  // The first bonus pattern: full coin columns 3 and 4.
  const MyPattern& first = MapPattern::Catalogue(Set::Bonus)[0];
  for (int r = 1; r <= 9; ++r)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(first.Cell(r, c), c == 3 || c == 4 ? 500 : 0);
}

TEST(PatternCatalogue, EdgeColumnsStayEmpty) {
  for (int s = 0; s < MapPattern::kPatternSetCount; ++s) {
    const auto set = static_cast<Set>(s);
    for (const MyPattern& p : MapPattern::Catalogue(set))
      for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(p.Cell(r, 0), 0) << MapPattern::SetName(set);
        EXPECT_EQ(p.Cell(r, 8), 0) << MapPattern::SetName(set);
      }
  }
}

// From every column a runner can stand in, some way through avoids every obstacle and slow
// item; even at boost speed (one column per row) a runner who lines up in time gets past the
// obstacles.
TEST(PatternCatalogue, EveryStageGridLeavesAWayThrough) {
  for (const NamedSet& s : kStageSets) {
    const auto patterns = MapPattern::Catalogue(s.set);
    for (size_t i = 0; i < patterns.size(); ++i) {
      SCOPED_TRACE(std::string(s.name) + " #" + std::to_string(i + 1));
      for (int entry = 1; entry <= 7; ++entry)
        EXPECT_FALSE(Forward(patterns[i], {entry}, kMove, true)[9].empty()) << "entered at column " << entry;
      EXPECT_FALSE(Forward(patterns[i], kAllColumns, 1)[9].empty()) << "at boost speed";
    }
  }
}

// Letters, potions and speed-ups lie on some obstacle-free way through the grid.
TEST(PatternCatalogue, PickupsLieOnAWayThrough) {
  for (const NamedSet& s : kStageSets) {
    const auto patterns = MapPattern::Catalogue(s.set);
    for (size_t i = 0; i < patterns.size(); ++i) {
      const auto fwd = Forward(patterns[i], kAllColumns, kMove);
      const auto back = Backward(patterns[i], kMove);
      for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 7; ++c) {
          const int code = patterns[i].Cell(r, c);
          const bool wanted = code == Environment::CODE_ITEM_BOOST_ITEM || code == Environment::CODE_ITEM_POSION_5 ||
                              (code >= Environment::CODE_ALPHA_B && code <= Environment::CODE_ALPHA_S);
          if (!wanted) continue;
          const auto ri = static_cast<size_t>(r);
          EXPECT_TRUE(fwd[ri].count(c) && back[ri].count(c))
              << s.name << " #" << i + 1 << ": code " << code << " at row" << r << " column " << c;
        }
    }
  }
}

TEST(PatternCatalogue, SetsKeepTheirCharacter) {
  // Openings: sparse, one line of enemies, each enemy touching the next.
  for (Set set : {Set::Stage1Default, Set::Stage2Default, Set::Stage3Default})
    for (const MyPattern& p : MapPattern::Catalogue(set)) {
      EXPECT_GE(Occupied(p), 9);
      EXPECT_LE(Occupied(p), 16);
      std::vector<std::pair<int, int>> enemies;
      for (int r = 1; r <= 9; ++r)
        for (int c = 0; c < 9; ++c)
          if (IsEnemy(p.Cell(r, c))) enemies.emplace_back(r, c);
      std::set<std::pair<int, int>> reached = {enemies.front()};
      for (bool grew = true; grew;) {
        grew = false;
        for (auto e : enemies)
          for (auto q : std::set<std::pair<int, int>>(reached))
            if (!reached.count(e) && std::abs(e.first - q.first) <= 1 && std::abs(e.second - q.second) <= 1) {
              reached.insert(e);
              grew = true;
            }
      }
      EXPECT_EQ(reached.size(), enemies.size()) << MapPattern::SetName(set) << ": the enemies form one line";
    }
  // Full speed-up rows: stage 1 openings 1 (near edge) and one other; stage 3 opening 1 near.
  auto fullBoostRow = [](const MyPattern& p, int r) {
    for (int c = 1; c <= 7; ++c)
      if (p.Cell(r, c) != Environment::CODE_ITEM_BOOST_ITEM) return false;
    return true;
  };
  EXPECT_TRUE(fullBoostRow(MapPattern::Catalogue(Set::Stage1Default)[0], 1));
  EXPECT_TRUE(fullBoostRow(MapPattern::Catalogue(Set::Stage3Default)[0], 1));
  int edgeRows = 0;
  for (const MyPattern& p : MapPattern::Catalogue(Set::Stage1Default))
    edgeRows += fullBoostRow(p, 1) || fullBoostRow(p, 9);
  EXPECT_EQ(edgeRows, 2);
  // Stage sets hold all three enemy kinds in every grid.
  for (Set set : {Set::Stage1, Set::Stage2, Set::Stage3})
    for (const MyPattern& p : MapPattern::Catalogue(set)) {
      std::set<int> kinds;
      for (int r = 1; r <= 9; ++r)
        for (int c = 0; c < 9; ++c) kinds.insert(p.Cell(r, c));
      EXPECT_TRUE(kinds.count(1) && kinds.count(2) && kinds.count(3)) << MapPattern::SetName(set);
    }
  // Fever waves: 18 to 36 enemies and nothing else.
  for (const MyPattern& p : MapPattern::Catalogue(Set::Fever)) {
    EXPECT_GE(Occupied(p), 18);
    EXPECT_LE(Occupied(p), 36);
    for (int r = 1; r <= 9; ++r)
      for (int c = 0; c < 9; ++c) EXPECT_TRUE(p.Cell(r, c) == 0 || IsEnemy(p.Cell(r, c)));
  }
}
