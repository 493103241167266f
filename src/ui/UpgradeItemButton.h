#pragma once
// One item of the upgrade list: touching it shows its speech bubble with its current effect,
// touching its player-info area shows its name over the list.
#include "engine/Component.h"
#include "storage/ItemTypes.h"

class GameObject;
class UpgradeMenu;

class UpgradeItemButton : public Component {
 public:
  ItemType t = ItemType::UPGRADE_HP;
  int buttonIndex = 0;
  GameObject* upgradeMenuObject = nullptr;
  UpgradeMenu* upgradeMenu = nullptr;

  void Start() override;
  void OnClickShowSpeechBubble();
  void OnClickPlayerInfoSpeechBuble();
};
