#pragma once
// The slow-down pickup: slows the runner unless bonus time, fever or a boost protects it.
#include "entities/GameItem.h"

class SlowItem : public GameItem {
 public:
  static constexpr const char* kNullified = "무효화";
  static constexpr const char* kSlow = "속도 감소";
  static constexpr Color kLabelColor = Color::Hex(0x3D8BFF);

 protected:
  void Collision() override;
};
