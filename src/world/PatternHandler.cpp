#include "world/PatternHandler.h"

void PatternHandler::FeverTimeMobSpawn() {
  // TODO(#5): lay a random fever pattern ahead of the player.
}
