/*
 * Keeps a column of floor tiles moving with the player and swaps their pictures. Each fixed step
 * UpdateFloors chooses by the current view: in the game it lays the tiles out while the run is in
 * its Init state and afterwards lifts passed tiles to the top; in other views the tiles drift down
 * in a loop. The isOnceInit latch keeps InitFloors from repeating the layout. Pictures are handled
 * apart from positions: BonusFloors and RevertFloors only change sprites, and MapChange calls one
 * of them halfway through its effect.
 */
#include "world/FloorControl.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"

namespace {
// Recycling lifts a tile by kTileCount * kTileLength, so tiles set in the scene must also be five
// pieces, 10 units apart, for the column to stay without gaps.
constexpr int kTileCount = 5;
constexpr float kTileLength = 10.0f;
constexpr int kStagesWithFloors = 3;
// A tile this far below the player has left the screen and is moved up past the top tile.
constexpr float kRecycleBelowPlayer = 14.0f;
// Behind the menus: the drift speed, and where a tile that drifted out starts again.
constexpr float kMenuDriftSpeed = 2.5f;
constexpr float kMenuRecycleBelowPlayer = 10.0f;
constexpr float kMenuRestartY = 30.0f;
constexpr float kMapChangeWait = 1.0f;
constexpr float kTileWidth = 10.8f;
constexpr Vector2 kMapChangeEffectSize{10.8f, 4.0f};
constexpr int kFloorSortingOrder = -100;
constexpr int kMapChangeSortingOrder = 50;

float PlayerY() {
  const ControlLogic* logic = ControlLogic::instance;
  return logic != nullptr && logic->player != nullptr ? logic->player->transform().position().y : 0.0f;
}

// Path("stage2", 0) gives "Map/stage2/tile_0": tiles count from 0, stages from 1.
std::string Path(const char* folder, int tile) {
  return std::string("Map/") + folder + "/tile_" + std::to_string(tile);
}
}  // namespace

void FloorControl::Start() {
  if (floorObjects.empty()) BuildDefaultScenery();
}

// The tiles and pictures of the game's own art, for a scene that does not set them.
void FloorControl::BuildDefaultScenery() {
  std::vector<const Sprite*>* perTile[kTileCount] = {&stageFloor_1, &stageFloor_2, &stageFloor_3, &stageFloor_4,
                                                     &stageFloor_5};
  for (int k = 0; k < kTileCount; ++k) {
    GameObject* tile = GameObject::Create("floor_" + std::to_string(k), &transform());
    auto* sprite = tile->AddComponent<SpriteRenderer>();
    sprite->drawSize = {kTileWidth, kTileLength};
    sprite->sortingOrder = kFloorSortingOrder;
    floorObjects.push_back(tile);
    bonusMap.push_back(Resources::LoadSprite(Path("bonus", k)));
    // Pushed in stage order, so stage s lands at index s - 1, where RevertFloors looks for it.
    for (int s = 1; s <= kStagesWithFloors; ++s)
      perTile[k]->push_back(Resources::LoadSprite(Path(("stage" + std::to_string(s)).c_str(), k)));
  }
  mapChangeEffectObject = GameObject::Create("mapChangeEffect", &transform());
  auto* effect = mapChangeEffectObject->AddComponent<SpriteRenderer>();
  effect->sprite = Resources::LoadSprite("Sprites/Effect/map_change_0");
  effect->drawSize = kMapChangeEffectSize;
  effect->sortingOrder = kMapChangeSortingOrder;
  mapChangeEffectObject->SetActive(false);
  // RevertFloors needs both the tiles and the picture lists, so it runs after the loop. The latch
  // is cleared next, because InitFloors places nothing while it is set.
  RevertFloors();
  isOnceInit = false;
  InitFloors();
}

void FloorControl::FixedUpdate() {
  UpdateFloors();
}

void FloorControl::UpdateFloors() {
  const ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  const float y = PlayerY();
  if (Environment::Instance().currentView == Environment::GameScreen::Ingame) {
    if (logic->gamestate == ControlLogic::GameState::Init) {
      InitFloors();
      return;
    }
    // Once the run has left Init the latch opens, so the next run start can lay the tiles out
    // again.
    isOnceInit = false;
    if (mapChangeEffectObject != nullptr) mapChangeEffectObject->transform().SetPosition({0, y, 0});
    for (GameObject* tile : floorObjects) {
      const Vector3 at = tile->transform().position();
      // With the player at 14.5, the tile at 0 is below 0.5 and jumps to 50, directly above the
      // one at 40. Adding the full column height, not a fixed y, keeps the spacing exact.
      if (at.y < y - kRecycleBelowPlayer) tile->transform().SetPosition({at.x, at.y + kTileLength * kTileCount, at.z});
    }
    return;
  }
  if (mapChangeEffectObject != nullptr) mapChangeEffectObject->transform().SetPosition({0, y, 0});
  for (GameObject* tile : floorObjects) {
    if (tile->transform().position().y < y - kMenuRecycleBelowPlayer)
      tile->transform().SetPosition({0, kMenuRestartY, 0});
    // Read again because the tile may just have been moved to the restart height; it still drifts
    // in this step.
    Vector3 at = tile->transform().position();
    at.y -= kMenuDriftSpeed * Time::fixedDeltaTime();
    tile->transform().SetPosition(at);
  }
}

void FloorControl::InitFloors() {
  if (isOnceInit) return;
  isOnceInit = true;
  if (mapChangeEffectObject != nullptr) mapChangeEffectObject->SetActive(false);
  for (size_t i = 0; i < floorObjects.size(); ++i)
    floorObjects[i]->transform().SetPosition({0, kTileLength * static_cast<float>(i), 0});
}

void FloorControl::ForceFloorInit() {
  isOnceInit = false;
  InitFloors();
}

void FloorControl::ChangeBonusMap() {
  StartCoroutine(MapChange(false));
}

void FloorControl::RevertMap() {
  StartCoroutine(MapChange(true));
}

// The effect shows at once, the sprites change after 1 second, and the effect hides after 2. Tile
// positions are not touched, so recycling continues meanwhile.
Coroutine FloorControl::MapChange(bool isReverted) {
  if (mapChangeEffectObject != nullptr) mapChangeEffectObject->SetActive(true);
  co_await WaitSeconds{kMapChangeWait};
  if (isReverted)
    RevertFloors();
  else
    BonusFloors();
  co_await WaitSeconds{kMapChangeWait};
  if (mapChangeEffectObject != nullptr) mapChangeEffectObject->SetActive(false);
}

void FloorControl::SetTileSprite(GameObject* tile, const Sprite* sprite) {
  if (auto* renderer = tile->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void FloorControl::BonusFloors() {
  for (size_t i = 0; i < floorObjects.size() && i < bonusMap.size(); ++i) SetTileSprite(floorObjects[i], bonusMap[i]);
}

// There is no range check: tile must be 0 to 4, which the loop in RevertFloors ensures.
const std::vector<const Sprite*>& FloorControl::StageFloors(int tile) const {
  const std::vector<const Sprite*>* perTile[kTileCount] = {&stageFloor_1, &stageFloor_2, &stageFloor_3, &stageFloor_4,
                                                           &stageFloor_5};
  return *perTile[tile];
}

// A stage without pictures of its own (stage 4 and above) shows stage 1's floors.
void FloorControl::RevertFloors() {
  const int stage = ControlLogic::instance != nullptr ? ControlLogic::instance->GetStageNumber() : 1;
  for (int k = 0; k < kTileCount && k < static_cast<int>(floorObjects.size()); ++k) {
    const auto& pictures = StageFloors(k);
    if (pictures.empty()) continue;
    // Stage 2 gives index 1; stage 0 or one beyond the list gives index 0. Testing stage >= 1
    // first keeps a negative number from becoming a huge size_t.
    const size_t index =
        stage >= 1 && static_cast<size_t>(stage) <= pictures.size() ? static_cast<size_t>(stage - 1) : 0;
    SetTileSprite(floorObjects[static_cast<size_t>(k)], pictures[index]);
  }
}
