#pragma once
// The enemies' animation sets, one AnimatorController per stage look and kind, built once
// from the art and shared by every pooled enemy (rebuilt only when the loaded art changes).
#include <array>

#include "entities/EnemyType.h"

class AnimatorController;

class EnemyLooks {
 public:
  using Set = std::array<const AnimatorController*, kEnemyTypeCount>;
  enum Stage { School = 0, Gangnam = 1, GangnamNight = 2, kStageCount = 3 };

  // The sets of one stage look; builds them on first use after the art was (re)loaded.
  static const Set& Get(Stage stage);
  // The animator parameter "state" values.
  static constexpr const char* kStateParameter = "state";
};
