#include "effects/EffectController.h"

void EffectController::Awake() { instance = this; }

EffectController::~EffectController() {
  if (instance == this) instance = nullptr;
}

void EffectController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void EffectController::InitEffect() {
  // TODO(#6): put away every spark, burst and coin flight and restart their rings.
}
void EffectController::SuperThunder() {
  // TODO(#6): start the revive effect at the player's position.
}
void EffectController::ShowTouchEffect(Vector2 /*screenPoint*/) {
  // TODO(#6): show the next touch mark there.
}
void EffectController::DragEffectShow(Vector2 /*screenPoint*/) {
  // TODO(#6): show the drag mark under the finger.
}
void EffectController::DragEffectHide() {
  // TODO(#6): hide the drag mark.
}
