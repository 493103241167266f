/*
 * Decides each frame, outside the game screen, which alert dots are lit in the menus. Update leads
 * to DotAlertControl, which runs the shop, upgrade and quest checks in turn; the shop and upgrade
 * checks also set the dots that belong to their own entries. Dots are switched through UiSwitch,
 * so one that is null or already in the right state is left alone.
 */
#include "ui/UserActionDotControl.h"

#include "engine/GameObject.h"
#include "progression/QuestData.h"
#include "progression/QuestProgress.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "storage/Inventory.h"
#include "ui/CoolTime.h"
#include "ui/GameUIControl.h"
#include "ui/UiSwitch.h"
#include "ui/UpgradeMenu.h"

void UserActionDotControl::Update() {
  const GameUIControl* ui = GameUIControl::instance;
  if (ui == nullptr || ui->currentOpenMenu == GameUIControl::OpenMenu::Ingame) return;
  DotAlertControl();
}

void UserActionDotControl::InitDots() {
  for (GameObject* d : {bottomShopDot, bottomUpgradeDot, upgradeDot, freeUpgradeDot, leadAdbuttonDot, freeDiaDot,
                        freeGoldDot, questBoardDot})
    UiSwitch::Show(d, false);
}

bool UserActionDotControl::IsAvaiableCoolTime(const std::string& key) { return CoolTime::IsAvailable(key); }

// Gold equal to the price is enough, the same limit the upgrade button applies.
bool UserActionDotControl::IsAvailableUpgrade() {
  Inventory& inv = Inventory::Instance();
  return inv.GetCoin() >= inv.GetUpgradePrice();
}

// The lead dot is lit while the ads package is not on show, and also when there is no
// GameUIControl.
void UserActionDotControl::IsShopAlert() {
  const GameUIControl* ui = GameUIControl::instance;
  UiSwitch::Show(leadAdbuttonDot, ui == nullptr || !UiSwitch::Shown(ui->adsPackage));
  UiSwitch::Show(freeDiaDot, IsAvaiableCoolTime(Environment::FREE_DIA));
  UiSwitch::Show(freeGoldDot, IsAvaiableCoolTime(Environment::FREE_GOLD));
}

bool UserActionDotControl::IsUpgradeAlert() {
  const UpgradeMenu* up = GameUIControl::instance != nullptr ? GameUIControl::instance->Upgrades() : nullptr;
  if (up != nullptr && up->AllMaxLevel()) {
    UiSwitch::Show(upgradeDot, false);
    return false;
  }
  // Both answers are worked out before the return, since each drives its own dot as well as the
  // tab's.
  const bool free = IsAvaiableCoolTime(Environment::One_Day_Upgrade);
  const bool paid = IsAvailableUpgrade();
  UiSwitch::Show(freeUpgradeDot, free);
  UiSwitch::Show(upgradeDot, paid);
  return free || paid;
}

void UserActionDotControl::DotAlertControl() {
  IsShopAlert();
  // The shop tab's dot is lit whatever IsShopAlert finds.
  UiSwitch::Show(bottomShopDot, true);
  UiSwitch::Show(bottomUpgradeDot, IsUpgradeAlert());
  UiSwitch::Show(questBoardDot, IsQuestAlert());
}

bool UserActionDotControl::IsQuestAlert() {
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return false;
  // A new day has nothing to claim yet; on the stored day, what the file holds is restored
  // first (which writes nothing), so a reward earned before a restart shows its dot.
  if (QuestProgress::instance != nullptr) {
    if (!QuestProgress::StoredDayIsToday()) return false;
    QuestProgress::instance->Refresh();
  }
  // One quest that is cleared but not yet rewarded is enough; null entries are skipped.
  for (const auto& q : logic->dailyQuest)
    if (q != nullptr && q->IsQuestCleared() && !q->IsEarnQuestReward()) return true;
  return false;
}
