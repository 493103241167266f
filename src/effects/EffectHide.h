#pragma once
// Hides its object one second after it is switched on (floating labels and the like).
#include "engine/Component.h"

class EffectHide : public Component {
 public:
  static constexpr float kShowSeconds = 1;
  void OnEnable() override;

 private:
  Coroutine HideLater();
};
