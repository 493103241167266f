/*
 * Turns a potion's size and the upgrade level into health for the runner. posionType must be set
 * before Init, because OnInit fixes the restoration from it.
 */
#include "entities/HealItem.h"

#include <cmath>

#include "audio/AudioSFXManager.h"
#include "engine/anim/Animator.h"
#include "entities/EntityTally.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"

int HealItem::Restoration(PosionType type) {
  switch (type) {
    case PosionType::Full:
      return Environment::FULL_POSTION_RES;
    case PosionType::Medium:
      return Environment::MEDIUM_POSTION_RES;
    case PosionType::Small:
      break;
  }
  return Environment::SMALL_POSTION_RES;
}

// The bonus is a tenth of r per level, rounded down but at least 1: r = 15 at level 3 gives 15 + 4
// = 19, and at level 0 gives 16.
int HealItem::HealAmount(int r, int level) {
  const int bonus = static_cast<int>(std::floor(0.1f * static_cast<float>(level) * static_cast<float>(r)));
  return r + (bonus < 1 ? 1 : bonus);
}

void HealItem::OnInit() {
  itemtype = ItemType::Hp_Potion;
  restoration = Restoration(posionType);
}

void HealItem::UpdateCallback() {
  if (animator != nullptr) animator->SetInteger(kLookParameter, static_cast<int>(posionType));
}

void HealItem::Collision() {
  if (AudioSFXManager::instance != nullptr) AudioSFXManager::instance->PlaySFXPotion();
  ShowLabel(kHeal, kLabelColor);
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  EntityTally::Count(EntityTally::Heal);
  const int amount = HealAmount(restoration, Environment::Instance().GetUpgadePotion());
  // A heal that would reach or pass the maximum sets it exactly: 90 + 15 with a maximum of 100
  // ends at 100.
  if (logic->hp + amount < logic->maxHp)
    logic->AddHp(amount);
  else
    logic->SetGameHp(logic->maxHp);
}
