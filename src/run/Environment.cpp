/*
 * Creates the shared Environment on first use and answers from two stores: the settings and the
 * lead button's mark come from PlayerPrefs, the upgrade values from the Inventory levels. Both are
 * read again at each call, so a change in either store shows at the next one.
 */
#include "run/Environment.h"

#include <memory>

#include "engine/PlayerPrefs.h"
#include "storage/Inventory.h"

namespace {
std::unique_ptr<Environment> instance;

// A setting is off only when 1 is stored under its key.
constexpr int kSettingOff = 1;
constexpr int kSettingOn = 0;
constexpr int kLeadButtonPressed = 2;

// Turns an upgrade level into a bonus of 0.1 a level, so level 7 gives 0.7 and level 30 gives 3.0.
float Tenths(ItemType type) {
  return 0.1f * static_cast<float>(Inventory::Instance().GetItemLevel(type));
}
}  // namespace

Environment& Environment::Instance() {
  if (!instance) instance = std::make_unique<Environment>();
  return *instance;
}

// References taken earlier from Instance() dangle after this.
void Environment::ResetForTests() { instance.reset(); }

bool Environment::ReadSetting(const char* key, bool& cache) {
  // A key that was never stored reads as 0, so a setting starts on; the result overwrites the
  // cache, which is not consulted here.
  cache = PlayerPrefs::GetInt(key, 0) != kSettingOff;
  return cache;
}

void Environment::WriteSetting(const char* key, bool on, bool& cache) {
  cache = on;
  PlayerPrefs::SetInt(key, on ? kSettingOn : kSettingOff);
  PlayerPrefs::Save();
}

bool Environment::IsGraphicHighSpec() { return ReadSetting(graphicKey, isGraphicHighSpec); }
void Environment::IsGraphicHighSpec(bool on) { WriteSetting(graphicKey, on, isGraphicHighSpec); }
bool Environment::IsSoundOn() { return ReadSetting(soundKey, isSoundOn); }
void Environment::IsSoundOn(bool on) { WriteSetting(soundKey, on, isSoundOn); }
bool Environment::IsMusicOn() { return ReadSetting(musicKey, isMusicOn); }
void Environment::IsMusicOn(bool on) { WriteSetting(musicKey, on, isMusicOn); }

// A value of another type than the one written (a damaged or edited file) counts as pressed,
// so that the lead button's gift never pays twice.
bool Environment::IsClickedLeadButton() const {
  // HasKey has to be asked as well: the fallback is 2, so without it a missing key would count as
  // pressed.
  return PlayerPrefs::HasKey(clickLeadButtonKey) && PlayerPrefs::GetInt(clickLeadButtonKey, kLeadButtonPressed) != 0;
}

void Environment::ClickedLeadButton() {
  if (IsClickedLeadButton()) return;
  PlayerPrefs::SetInt(clickLeadButtonKey, kLeadButtonPressed);
  PlayerPrefs::Save();
}

float Environment::GetUpgradeSpeed() const { return Tenths(ItemType::UPGRADE_SPEED); }
float Environment::GetUpgradeBoostTime() const { return Tenths(ItemType::UPGRADE_BOOST_TIME); }
float Environment::GetUpgadeDebufftime() const { return Tenths(ItemType::UPGRADE_DEBUFF_TIME); }
float Environment::GetUpgradeFevertime() const { return Tenths(ItemType::UPGRADE_FEVER_TIME); }
float Environment::GetUpgradeBonusScore() const { return Tenths(ItemType::UPGRADE_SCORE); }
// The raw level, not tenths: level 7 gives 7.
int Environment::GetUpgadePotion() const { return Inventory::Instance().GetItemLevel(ItemType::UPGRADE_HP_RECOVERY); }
