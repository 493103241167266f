#pragma once
// The real main scene with a fresh pattern catalogue, and helpers to read what the spawner
// has put on the track.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../run/RunSceneFixture.h"
#include "world/FloorControl.h"
#include "world/MapPattern.h"
#include "world/MemoryPool.h"
#include "world/PatternHandler.h"

class SpawnerTest : public RunSceneTest {
 protected:
  using Cell = std::pair<float, float>;  // x, y
  using Set = MapPattern::PatternSet;

  void SetUp() override {
    RunSceneTest::SetUp();
    MapPattern::ResetForTests();
  }
  void TearDown() override {
    RunSceneTest::TearDown();
    MapPattern::ResetForTests();
  }
  // Loads the main scene with this stage selected.
  void LoadStage(int stage) {
    PlayerPrefs::SetString(Environment::Stage, "i-" + std::to_string(stage));
    LoadMainScene();
    handler = logic->patternHandler;
    pools = MemoryPool::instance;
    ASSERT_NE(pools, nullptr);
  }
  void PlayerAt(float y) { logic->player->transform().localPosition = {0, y, 0}; }
  static const MyPattern* At(Set s, size_t i) { return &MapPattern::Catalogue(s)[i]; }

  // Every active pooled object with its place, from the pools named.
  std::multiset<Cell> Active(bool bonusCoinsOnly = false) const {
    std::multiset<Cell> out;
    auto add = [&](const auto& pool) {
      for (const GameObject* go : pool)
        if (go->activeSelf()) out.insert({go->transform().position().x, go->transform().position().y});
    };
    add(pools->bonusCoinPool);
    if (bonusCoinsOnly) return out;
    add(pools->enemyPool);
    add(pools->feverPool);
    add(pools->coinPool);
    add(pools->obstaclePool);
    add(pools->boostPool);
    add(pools->slowPool);
    add(pools->posionPool);
    add(pools->alphaBetPool);
    return out;
  }
  static std::multiset<Cell> Within(const std::multiset<Cell>& all, float y0, float y1) {
    std::multiset<Cell> out;
    for (const Cell& c : all)
      if (c.second >= y0 && c.second <= y1) out.insert(c);
    return out;
  }
  // The places of a pattern's non-zero cells, row r at base + r.
  static std::multiset<Cell> Cells(const MyPattern& p, float base) {
    std::multiset<Cell> out;
    for (int r = 1; r <= 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (p.Cell(r, c) != 0) out.insert({0.5f * static_cast<float>(c) - 2.0f, base + static_cast<float>(r)});
    return out;
  }

  PatternHandler* handler = nullptr;
  MemoryPool* pools = nullptr;
};
