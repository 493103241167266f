#pragma once
// One of the bonus letters B, O, N, U, S; all five together start bonus time.
#include <array>

#include "entities/GameItem.h"

class SpriteRenderer;
struct Sprite;

class BonusAlpha : public GameItem {
 public:
  enum class BONUS_ALPHA_BET { ALPHA_B = 701, ALPHA_O = 702, ALPHA_N = 703, ALPHA_U = 704, ALPHA_S = 705 };

  // B O N U S, set on the template.
  std::array<const Sprite*, 5> images{};
  int alphabet = static_cast<int>(BONUS_ALPHA_BET::ALPHA_B);

  void AlphaInit(int alphaType);

 protected:
  void Collision() override;
};
