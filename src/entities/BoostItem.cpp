#include "entities/BoostItem.h"

#include "audio/AudioSFXManager.h"
#include "run/ControlLogic.h"

void BoostItem::Collision() {
  if (AudioSFXManager::instance != nullptr) AudioSFXManager::instance->PlaySFX(AudioSFXManager::instance->sfx_item_boost_earn);
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  logic->EarnSpeedUpItem();
  ShowLabel(logic->isBonusTime || logic->isFeverImmune ? kNullified : kBoost, kLabelColor);
}
