#pragma once
// Scrolls the floor tiles under the run and swaps the map for the stage and for bonus time.
// So far only the calls the run core makes.
#include "engine/Component.h"

class FloorControl : public Component {
 public:
  // Lays the floors out afresh for a run start.
  void ForceFloorInit();
  // Shows the selected stage's floors.
  void ChangeMapStage();
  // Map change towards the bonus map, and back to the stage's floors.
  void ChangeBonusMap();
  void RevertMap();
};
