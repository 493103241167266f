/*
 * Fills the status panel's labels at Start and again when UpgradeInfoRefresh is called, as the
 * upgrade menu does after a roll. The values are worked out anew each time from the stored upgrade
 * levels and the Environment defaults, and a null label is skipped.
 */
#include "ui/UpgradeStatus.h"

#include <string>

#include "engine/ui/Text.h"
#include "run/Environment.h"
#include "storage/Inventory.h"
#include "storage/Localization.h"

namespace {
constexpr float kStep = 0.1f;

int Level(ItemType t) { return Inventory::Instance().GetItemLevel(t); }
float Tenths(ItemType t) { return static_cast<float>(Level(t)) * kStep; }
std::string Num(float v) { return Localization::ArgumentText(v); }

// The debuff shortening reads "-0.3초"; with nothing to shorten it reads "0초", not "-0초".
std::string DebuffText(float seconds) {
  // Levels give 0, 0.1, 0.2 and so on, so half a step separates level 0 from level 1 without
  // comparing floats for equality.
  if (seconds < kStep / 2) return "0초";
  return "-" + Num(seconds) + "초";
}

void Put(Text* label, std::string text) {
  if (label != nullptr) label->text = std::move(text);
}
}  // namespace

void UpgradeStatus::Start() { UpgradeInfoRefresh(); }

void UpgradeStatus::UpgradeInfoRefresh() {
  Put(hpInfo, std::to_string(Level(ItemType::UPGRADE_HP) + Environment::DEFAULT_PLAYER_HP));
  Put(speedInfo, Num(Tenths(ItemType::UPGRADE_SPEED) + Environment::playerDefaultSpeed));
  Put(boostInfo, Num(Tenths(ItemType::UPGRADE_BOOST_TIME) + Environment::DefaultBoostTime) + "초");
  Put(feverTimeInfo, Num(Tenths(ItemType::UPGRADE_FEVER_TIME) + Environment::DefaultFeverTime) + "초");
  Put(debuffInfo, DebuffText(Tenths(ItemType::UPGRADE_DEBUFF_TIME)));
  // Bonus score counts tenths of a percent, recovery whole ones: level 7 reads 0.7% here and 7%
  // below.
  Put(bonusScoreInfo, Num(Tenths(ItemType::UPGRADE_SCORE)) + "%");
  Put(posionInfo, std::to_string(Level(ItemType::UPGRADE_HP_RECOVERY)) + "%");
}
