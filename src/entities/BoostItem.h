#pragma once
// The speed-up pickup: starts a boost (or does nothing in fever and bonus time, and says so).
#include "entities/GameItem.h"

class BoostItem : public GameItem {
 public:
  static constexpr const char* kNullified = "무효화";
  static constexpr const char* kBoost = "부스터";
  static constexpr Color kLabelColor = Color::Hex(0xF5B800);

  void Start() override { itemtype = ItemType::SpeedUp_Item; }

 protected:
  void Collision() override;
};
