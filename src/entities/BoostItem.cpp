/*
 * Plays the pickup sound, gives the boost to ControlLogic, then counts and labels the outcome.
 */
#include "entities/BoostItem.h"

#include "audio/AudioSFXManager.h"
#include "entities/EntityTally.h"
#include "run/ControlLogic.h"

void BoostItem::Collision() {
  if (AudioSFXManager::instance != nullptr)
    AudioSFXManager::instance->PlaySFX(AudioSFXManager::instance->sfx_item_boost_earn);
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  logic->EarnSpeedUpItem();
  // Read after EarnSpeedUpItem, which is called either way; the flags here only choose the tally
  // and the label.
  const bool nullified = logic->isBonusTime || logic->isFeverImmune;
  EntityTally::Count(nullified ? EntityTally::Nullified : EntityTally::Boost);
  ShowLabel(nullified ? kNullified : kBoost, kLabelColor);
}
