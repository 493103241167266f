#pragma once
// A potion: restores health by its size plus the recovery upgrade's bonus, up to the maximum.
#include "entities/GameItem.h"

class Animator;

class HealItem : public GameItem {
 public:
  enum class PosionType { Small = 0, Medium = 1, Full = 2 };
  static constexpr const char* kHeal = "체력회복";
  static constexpr Color kLabelColor = Color::Hex(0x3BE05A);
  static constexpr const char* kLookParameter = "PosionState";

  PosionType posionType = PosionType::Small;
  int restoration = 0;
  // Set on the template: shows the potion's look per type.
  Animator* animator = nullptr;

  // The health a potion of restoration r gives at recovery level L.
  static int HealAmount(int r, int level);
  static int Restoration(PosionType type);

 protected:
  void OnInit() override;
  void UpdateCallback() override;
  void Collision() override;
};
