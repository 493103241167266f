#pragma once
// The small panel that announces a free reward: the gold or diamond icon and the amount.
#include "engine/Component.h"
#include "engine/Resources.h"

class Image;
class Text;

class EarnVisualPannel : public Component {
 public:
  const Sprite* coinIcon = nullptr;
  const Sprite* diaIcon = nullptr;
  Image* itemIcon = nullptr;
  Text* itemSummayLabel = nullptr;

  void EarnPannelCoin();
  void EarnPannelDia();
  void OnClickCloseEarnPannel();
};
