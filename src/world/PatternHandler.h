#pragma once
// Lays the spawn patterns ahead of the player. So far only the fever wave the run asks for.
#include "engine/Component.h"

class PatternHandler : public Component {
 public:
  // Fever starts: a wave of enemies just ahead of the player.
  void FeverTimeMobSpawn();
};
