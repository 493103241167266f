#include "entities/SlowItem.h"

#include "run/ControlLogic.h"

void SlowItem::Collision() {
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  logic->EarnSlowItem();
  const bool nullified = logic->isBonusTime || logic->isFeverImmune || logic->isEarnSpeedUp;
  ShowLabel(nullified ? kNullified : kSlow, kLabelColor);
}
