#pragma once
// A plain tab controller for a start screen with a scrolling home background: four panels,
// top and bottom bars that can slide away, the play button and the two counters.
#include "engine/Component.h"

class Button;
class GameObject;
class Text;

class StartMenuControl : public Component {
 public:
  enum class OpenMenu { Home = 0, Upgrade = 1, Shop = 2, Setting = 3 };

  static inline StartMenuControl* instance = nullptr;

  OpenMenu currentOpenMenu = OpenMenu::Home;
  GameObject* homeMenu = nullptr;
  GameObject* upgradeMenu = nullptr;
  GameObject* shopMenu = nullptr;
  GameObject* settingMenu = nullptr;
  GameObject* topTabMenu = nullptr;
  GameObject* bottomTabMenu = nullptr;
  GameObject* playButton = nullptr;
  Text* diamondLable = nullptr;
  Text* coinLabel = nullptr;
  Button* homeTabBtn = nullptr;
  Button* upgradeTabBtn = nullptr;
  Button* shopTabBtn = nullptr;
  Button* settingTabBtn = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  ~StartMenuControl() override;

  void ChangeMenu(OpenMenu menu);
  OpenMenu GetOpenMenu() const { return currentOpenMenu; }
  void OpenHomeMenu();
  void OpenUpgradeMenu();
  void OpenShopMenu();
  void OpenSettingMenu();
  void ShowTopTabMenu();
  void HideTopTabMenu();
  void ShowBottomTabMenu();
  void HideBottomTabMenu();
  void ShowPlayButton();
  void HidePlayButton();
};
