// The floors: laid out at a run start, recycled ahead of the running player, drifting behind
// the menus, and the map change to the bonus floors and back; the home map loop and tumble.
#include "SpawnerFixture.h"
#include "engine/SpriteRenderer.h"
#include "world/HomeMenuControl.h"

namespace {
// Puts the five floor tiles and the player at chosen heights, runs whole steps or a single direct
// UpdateFloors call, and reads back tile heights and sprites. Load has to run before a test
// touches the floors, because it fills the pointer that the tile helpers use. Pairs of heights on
// and just past a limit pin down where a tile jumps. The map change is checked by letting time
// pass on both sides of the swap. The last test leaves the floors alone and drives a
// HomeMenuControl on objects it builds itself.
class FloorControlTest : public SpawnerTest {
 protected:
  void Load() {
    LoadStage(1);
    floors = logic->floorParent;
    ASSERT_NE(floors, nullptr);
    ASSERT_EQ(floors->floorObjects.size(), 5u);
  }
  float TileY(size_t i) const { return floors->floorObjects[i]->transform().position().y; }
  // Also sets x and z to 0, so it suits tests that look at height alone.
  void SetTileY(size_t i, float y) { floors->floorObjects[i]->transform().SetPosition({0, y, 0}); }
  const Sprite* TileSprite(size_t i) const { return floors->floorObjects[i]->GetComponent<SpriteRenderer>()->sprite; }
  FloorControl* floors = nullptr;
};
}  // namespace

TEST_F(FloorControlTest, TilesAreLaidTenUnitsApartOncePerRunStart) {
  Load();
  Steps(1);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(TileY(i), 10.0f * static_cast<float>(i));
  EXPECT_TRUE(floors->isOnceInit);
  // 99 is a height the layout does not produce, so a second layout would show up as tile 0 back at
  // 0.
  SetTileY(0, 99);
  Steps(1);
  EXPECT_EQ(TileY(0), 99.0f) << "laid out once while the run waits to start";
  // Lays the tiles out at once, without a step and although isOnceInit is already set.
  floors->ForceFloorInit();
  EXPECT_EQ(TileY(0), 0.0f);
  EXPECT_FALSE(floors->mapChangeEffectObject->activeSelf());
}

TEST_F(FloorControlTest, ATileFourteenBelowThePlayerMovesUpFifty) {
  Load();
  StartRun();
  PlayerAt(20);
  // With the player at 20, 5.9 is 14.1 below and jumps by 5 tiles of 10 units to 55.9. Exactly 14
  // below, at 6.0, stays: the limit itself does not count.
  SetTileY(0, 5.9f);
  SetTileY(1, 6.0f);
  floors->UpdateFloors();
  EXPECT_FLOAT_EQ(TileY(0), 55.9f);
  EXPECT_EQ(TileY(1), 6.0f);
  EXPECT_FALSE(floors->isOnceInit);
  EXPECT_EQ(floors->mapChangeEffectObject->transform().position().y, 20.0f);
}

TEST_F(FloorControlTest, BehindTheMenusTheFloorDriftsDown) {
  Load();
  Environment::Instance().currentView = Environment::GameScreen::MenuUI;
  PlayerAt(0);
  // Here a tile below -10 goes to a fixed 30, not up by 50, and drifts in the same update. The
  // limit is tested before the drift: tile 1 starts at exactly -10, ends below it and still has
  // not jumped.
  SetTileY(0, -10.1f);
  SetTileY(1, -10.0f);
  SetTileY(2, 5.0f);
  floors->UpdateFloors();
  const float drift = 2.5f * Engine::kFixedDeltaTime;
  EXPECT_FLOAT_EQ(TileY(0), 30.0f - drift);
  EXPECT_FLOAT_EQ(TileY(1), -10.0f - drift);
  EXPECT_FLOAT_EQ(TileY(2), 5.0f - drift);
}

TEST_F(FloorControlTest, MapChangeShowsTheBonusFloorsAfterASecondAndBack) {
  Load();
  // The sprites are told apart by address alone, so they need no picture data.
  const Sprite bonus[5], stage[5];
  for (size_t i = 0; i < 5; ++i) floors->bonusMap[i] = &bonus[i];
  floors->stageFloor_1[0] = &stage[0];  // tile k's picture for stage 1
  floors->stageFloor_2[0] = &stage[1];
  floors->stageFloor_3[0] = &stage[2];
  floors->stageFloor_4[0] = &stage[3];
  floors->stageFloor_5[0] = &stage[4];
  // Takes effect at once, unlike RevertMap below, which needs its second to pass.
  floors->RevertFloors();
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(TileSprite(i), &stage[i]);
  StartRun();
  floors->ChangeBonusMap();
  GameObject* effect = floors->mapChangeEffectObject;
  EXPECT_TRUE(effect->activeSelf());
  Seconds(0.9f);
  EXPECT_EQ(TileSprite(0), &stage[0]);
  // Now 1.1 seconds after the change: the pictures have swapped while the effect still shows.
  Seconds(0.2f);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(TileSprite(i), &bonus[i]);
  EXPECT_TRUE(effect->activeSelf());
  Seconds(1.0f);
  EXPECT_FALSE(effect->activeSelf()) << "the effect shows for two seconds";
  floors->RevertMap();
  Seconds(1.1f);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(TileSprite(i), &stage[i]);
}

// A stage without floor pictures of its own shows stage 1's instead of reading past the list.
TEST_F(FloorControlTest, AStageWithoutPicturesShowsStageOnesFloors) {
  PlayerPrefs::SetString(Environment::Stage, "i-4");
  Load();
  // Only the first stage 1 slot of tile 0 gets this address, so finding it on the tile proves the
  // fallback.
  const Sprite first;
  floors->stageFloor_1[0] = &first;
  floors->ChangeMapStage();
  EXPECT_EQ(TileSprite(0), &first);
}

TEST_F(FloorControlTest, HomeMapsLoopAndTheTumbleStopsBelowTheTarget) {
  Load();
  GameObject* holder = GameObject::Create("home");
  auto* home = holder->AddComponent<HomeMenuControl>();
  GameObject* low = GameObject::Create("map0", holder);
  GameObject* high = GameObject::Create("map1", holder);
  // Low enough to loop: it lands on exactly 7500, with no scroll added in that call. The other map
  // scrolls down at 500 units a second and keeps its x and z.
  low->transform().localPosition = {0, -2450, 0};
  high->transform().localPosition = {3, 100, 1};
  home->maps = {low, high};
  home->MapScrolling();
  EXPECT_EQ(low->transform().localPosition, Vector3(0, 7500, 0));
  EXPECT_EQ(high->transform().localPosition, Vector3(3, 100 - 500 * Engine::kFixedDeltaTime, 1));

  GameObject* player = GameObject::Create("homePlayer", holder);
  GameObject* target = GameObject::Create("target", holder);
  home->player = player;
  home->target = target;
  target->transform().localPosition = {0, 500, 0};
  player->transform().localPosition = {0, 421, 0};
  home->GoTumble();
  Steps(3);
  EXPECT_EQ(player->transform().localPosition, Vector3(0, 421, 0)) << "already less than 80 below";
  player->transform().localPosition = {100, 0, 0};
  home->GoTumble();
  // The first tumble step happens inside GoTumble and covers the fraction t of the gap to the
  // target: 500 up and 100 to the left. Later steps shrink with the gap, so the player nears 420
  // ever more slowly.
  const float t = 1.4f * Engine::kFixedDeltaTime;
  EXPECT_FLOAT_EQ(player->transform().localPosition.y, 500 * t);
  EXPECT_FLOAT_EQ(player->transform().localPosition.x, 100 - 100 * t);
  Seconds(5);
  EXPECT_GT(player->transform().localPosition.y, 420.0f);
  EXPECT_LT(player->transform().localPosition.y, 430.0f) << "stops at the first step inside 80 below";
}
