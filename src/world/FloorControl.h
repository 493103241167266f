#pragma once
// The five floor tiles under the run: recycled ahead of the player, drifting behind the menus,
// and swapped for the bonus map and back behind a short map-change effect.
#include <array>
#include <vector>

#include "engine/Component.h"

class GameObject;
struct Sprite;

class FloorControl : public Component {
 public:
  // Set in the scene; when left empty, Start builds the tiles, pictures and effect itself.
  std::vector<GameObject*> floorObjects;
  GameObject* mapChangeEffectObject = nullptr;
  std::vector<const Sprite*> bonusMap;
  // The picture of tile 0 ... 4, indexed by stage number - 1.
  std::vector<const Sprite*> stageFloor_1, stageFloor_2, stageFloor_3, stageFloor_4, stageFloor_5;
  bool isOnceInit = false;

  void Start() override;
  void FixedUpdate() override;

  void UpdateFloors();
  // Lays the tiles out once per run start.
  void InitFloors();
  // Lays the floors out afresh for a run start.
  void ForceFloorInit();
  // Map change towards the bonus map, and back to the stage's floors.
  void ChangeBonusMap();
  void RevertMap();
  void BonusFloors();
  void RevertFloors();
  // Shows the selected stage's floors.
  void ChangeMapStage() { RevertFloors(); }

 private:
  void BuildDefaultScenery();
  const std::vector<const Sprite*>& StageFloors(int tile) const;
  static void SetTileSprite(GameObject* tile, const Sprite* sprite);
  Coroutine MapChange(bool isReverted);
};
