/*
 * Switches a start screen between four panels and keeps its two counters current. A switch goes
 * through ChangeMenu, which puts the panels and tabs in their closed state and then opens the
 * chosen one; the Open methods only filter out a request for the menu already open. Objects are
 * shown and animated through UiSwitch, so scene references may be null. Update copies diamonds and
 * coins from the Inventory each frame outside the game screen.
 */
#include "ui/StartMenuControl.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "run/Environment.h"
#include "storage/Inventory.h"
#include "ui/GameUIControl.h"
#include "ui/UiSwitch.h"
#include "ui/UpgradeMenu.h"

void StartMenuControl::Awake() { instance = this; }

// Clears only its own registration, so a newer instance that took over in Awake stays reachable.
StartMenuControl::~StartMenuControl() {
  if (instance == this) instance = nullptr;
}

void StartMenuControl::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void StartMenuControl::Start() {
  // Called directly because OpenHomeMenu does nothing while currentOpenMenu is Home, which is its
  // initial value.
  ChangeMenu(OpenMenu::Home);
  ShowPlayButton();
  ShowTopTabMenu();
  ShowBottomTabMenu();
}

void StartMenuControl::Update() {
  if (Environment::Instance().currentView == Environment::GameScreen::Ingame) return;
  if (diamondLable == nullptr && coinLabel == nullptr) return;
  Inventory& inv = Inventory::Instance();
  if (diamondLable != nullptr) diamondLable->text = std::to_string(inv.GetDiamond());
  if (coinLabel != nullptr) coinLabel->text = std::to_string(inv.GetCoin());
}

void StartMenuControl::ChangeMenu(OpenMenu menu) {
  const UpgradeMenu* up = upgradeMenu != nullptr ? upgradeMenu->GetComponent<UpgradeMenu>() : nullptr;
  // A running roulette pins the upgrade tab: the switch is dropped and currentOpenMenu stays as it
  // was.
  if (currentOpenMenu == OpenMenu::Upgrade && up != nullptr && up->isRandomized) return;
  // Both arrays follow the OpenMenu values that index them below: Shop is 2, so shopMenu must be
  // the third entry.
  GameObject* panels[] = {homeMenu, upgradeMenu, shopMenu, settingMenu};
  Button* tabs[] = {homeTabBtn, upgradeTabBtn, shopTabBtn, settingTabBtn};
  UiSwitch::Show(homeMenu, false);
  for (int i = 0; i < 4; ++i) {
    UiSwitch::SetInt(panels[i], "state", 3);
    if (tabs[i] == nullptr) continue;
    UiSwitch::SetInt(tabs[i]->gameObject(), "state", 0);
    tabs[i]->interactable = true;
  }
  if (menu == OpenMenu::Home) UiSwitch::Show(homeMenu, true);
  const int i = static_cast<int>(menu);
  // Replaces the 3 that the loop has just given this panel, so it has to come after the loop.
  UiSwitch::SetInt(panels[i], "state", 1);
  if (tabs[i] != nullptr) {
    tabs[i]->interactable = false;
    UiSwitch::SetInt(tabs[i]->gameObject(), "state", 1);
  }
  currentOpenMenu = menu;
}

void StartMenuControl::OpenHomeMenu() {
  if (currentOpenMenu != OpenMenu::Home) ChangeMenu(OpenMenu::Home);
}
void StartMenuControl::OpenUpgradeMenu() {
  if (currentOpenMenu != OpenMenu::Upgrade) ChangeMenu(OpenMenu::Upgrade);
}
void StartMenuControl::OpenShopMenu() {
  if (currentOpenMenu != OpenMenu::Shop) ChangeMenu(OpenMenu::Shop);
}
void StartMenuControl::OpenSettingMenu() {
  if (currentOpenMenu != OpenMenu::Setting) ChangeMenu(OpenMenu::Setting);
}

void StartMenuControl::ShowTopTabMenu() { UiSwitch::SetInt(topTabMenu, "state", 0); }
void StartMenuControl::HideTopTabMenu() { UiSwitch::SetInt(topTabMenu, "state", 1); }
void StartMenuControl::ShowBottomTabMenu() { UiSwitch::SetInt(bottomTabMenu, "state", 0); }
void StartMenuControl::HideBottomTabMenu() { UiSwitch::SetInt(bottomTabMenu, "state", 1); }
void StartMenuControl::ShowPlayButton() { UiSwitch::Show(playButton, true); }
void StartMenuControl::HidePlayButton() { UiSwitch::Show(playButton, false); }
