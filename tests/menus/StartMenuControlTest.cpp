// The plain tab controller: one panel and one tab selected at a time, the home panel shown
// only on Home, tab changes ignored while a roulette rolls, and its bars' slide states.
#include "engine/ui/Button.h"
#include "scenes/MenuSkin.h"
#include "storage/Inventory.h"
#include "support/EngineFixture.h"
#include "ui/StartMenuControl.h"
#include "ui/UiSwitch.h"
#include "ui/UpgradeMenu.h"

namespace {
// Builds the tab controller by hand on bare objects, without the menu scene, and calls its open
// methods directly. The results are read from the controller's open menu, from which panel is
// active, and from the integer "state" on the animators of the panels and the top bar.
class StartMenuControlTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* root = GameObject::Create("menus");
    menu = root->AddComponent<StartMenuControl>();
    GameObject** panels[] = {&menu->homeMenu, &menu->upgradeMenu, &menu->shopMenu, &menu->settingMenu};
    Button** tabs[] = {&menu->homeTabBtn, &menu->upgradeTabBtn, &menu->shopTabBtn, &menu->settingTabBtn};
    // The index pairs a panel with its tab: 0 home, 1 upgrade, 2 shop, 3 setting. PanelState uses
    // the same order, so change both together.
    for (int i = 0; i < 4; ++i) {
      *panels[i] = GameObject::Create("panel" + std::to_string(i), root);
      MenuSkin::StateAnimator(*panels[i]);
      GameObject* tab = GameObject::Create("tab" + std::to_string(i), root);
      MenuSkin::StateAnimator(tab);
      *tabs[i] = tab->AddComponent<Button>();
    }
    menu->upgradeMenu->AddComponent<UpgradeMenu>();
    menu->topTabMenu = GameObject::Create("top", root);
    MenuSkin::StateAnimator(menu->topTabMenu);
    // The frame runs after all the fields are assigned, so the controller's first update finds
    // them set.
    RunFrames(1);
  }
  int PanelState(int i) const {
    GameObject* panels[] = {menu->homeMenu, menu->upgradeMenu, menu->shopMenu, menu->settingMenu};
    return UiSwitch::GetInt(panels[i], "state");
  }
  StartMenuControl* menu = nullptr;
};

TEST_F(StartMenuControlTest, OneTabAtATimeAndNoneWhileTheRouletteRolls) {
  EXPECT_EQ(menu->GetOpenMenu(), StartMenuControl::OpenMenu::Home);
  EXPECT_TRUE(menu->homeMenu->activeSelf());
  EXPECT_EQ(UiSwitch::GetInt(menu->topTabMenu, "state"), 0);
  menu->OpenShopMenu();
  EXPECT_EQ(menu->GetOpenMenu(), StartMenuControl::OpenMenu::Shop);
  EXPECT_FALSE(menu->homeMenu->activeSelf());
  EXPECT_EQ(PanelState(2), 1);
  // The panel being opened goes to state 1 and the one being left to state 3.
  EXPECT_EQ(PanelState(0), 3);
  EXPECT_FALSE(menu->shopTabBtn->interactable);
  EXPECT_TRUE(menu->homeTabBtn->interactable);

  menu->OpenUpgradeMenu();
  // The flag is set by hand instead of rolling. The same call works once it is cleared, which
  // shows that the flag alone held the tab.
  menu->upgradeMenu->GetComponent<UpgradeMenu>()->isRandomized = true;
  menu->OpenHomeMenu();
  EXPECT_EQ(menu->GetOpenMenu(), StartMenuControl::OpenMenu::Upgrade) << "ignored while rolling";
  menu->upgradeMenu->GetComponent<UpgradeMenu>()->isRandomized = false;
  menu->OpenHomeMenu();
  EXPECT_EQ(menu->GetOpenMenu(), StartMenuControl::OpenMenu::Home);
  menu->HideTopTabMenu();
  EXPECT_EQ(UiSwitch::GetInt(menu->topTabMenu, "state"), 1);
}
}  // namespace
