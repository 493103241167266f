#pragma once
// The status panel of the upgrade tab: the player's values with the current upgrade levels.
#include "engine/Component.h"

class Text;

class UpgradeStatus : public Component {
 public:
  Text* hpInfo = nullptr;
  Text* speedInfo = nullptr;
  Text* boostInfo = nullptr;
  Text* feverTimeInfo = nullptr;
  Text* debuffInfo = nullptr;
  Text* bonusScoreInfo = nullptr;
  Text* posionInfo = nullptr;

  void Start() override;
  void UpgradeInfoRefresh();
};
