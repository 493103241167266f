#pragma once
// Owns the run's and the menus' effect objects (touch marks, sparks, coin flights, revive).
// So far only the calls the run core makes.
#include "engine/Component.h"
#include "engine/Math.h"

class EffectController : public Component {
 public:
  static inline EffectController* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~EffectController() override;

  // A run is reset: sparks, bursts and coin flights are put away.
  void InitEffect();
  // The diamond revive's effect at the player.
  void SuperThunder();
  // Touch marks, at screen points (reference pixels).
  void ShowTouchEffect(Vector2 screenPoint);
  void DragEffectShow(Vector2 screenPoint);
  void DragEffectHide();
};
