#pragma once
// An effect object that plays its sound when it is switched on (a boom or a hit).
#include "engine/Component.h"

class LoadingEffect : public Component {
 public:
  enum class Type { None = 0, HitEffect = 1, Nuke = 2 };
  Type effectType = Type::None;
  void OnEnable() override;
};
