#pragma once
// The red dots on menu buttons that say something can be done: a free reward whose cool time
// is over, an affordable upgrade, the ad-removal offer, a quest reward ready to claim.
// Switched every frame in the menus.
#include <string>

#include "engine/Component.h"

class GameObject;

class UserActionDotControl : public Component {
 public:
  GameObject* bottomShopDot = nullptr;
  GameObject* bottomUpgradeDot = nullptr;
  GameObject* upgradeDot = nullptr;
  GameObject* freeUpgradeDot = nullptr;
  GameObject* leadAdbuttonDot = nullptr;
  GameObject* freeDiaDot = nullptr;
  GameObject* freeGoldDot = nullptr;
  // On the home screen's quest board button.
  GameObject* questBoardDot = nullptr;

  void Start() override { InitDots(); }
  void Update() override;
  void InitDots();
  static bool IsAvaiableCoolTime(const std::string& key);
  static bool IsAvailableUpgrade();
  bool IsUpgradeAlert();
  // A daily quest is done and its reward not yet taken.
  static bool IsQuestAlert();
  void IsShopAlert();
  void DotAlertControl();
};
