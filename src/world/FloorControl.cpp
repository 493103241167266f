#include "world/FloorControl.h"

void FloorControl::ForceFloorInit() {
  // TODO(#5): clear isOnceInit and lay the floors out.
}
void FloorControl::ChangeMapStage() {
  // TODO(#5): show the selected stage's floors.
}
void FloorControl::ChangeBonusMap() {
  // TODO(#5): start the map change towards the bonus map.
}
void FloorControl::RevertMap() {
  // TODO(#5): start the map change back to the stage's floors.
}
