/*
 * Tells the run logic about the pickup in every case, then picks tally and label from the
 * protection flags as they stand after that call.
 */
#include "entities/SlowItem.h"

#include "entities/EntityTally.h"
#include "run/ControlLogic.h"

void SlowItem::Collision() {
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  logic->EarnSlowItem();
  const bool nullified = logic->isBonusTime || logic->isFeverImmune || logic->isEarnSpeedUp;
  EntityTally::Count(nullified ? EntityTally::Nullified : EntityTally::Slow);
  ShowLabel(nullified ? kNullified : kSlow, kLabelColor);
}
