#pragma once
// The not-enough dialog, for gold (from the upgrade menu) and for diamonds (a gold pack):
// its texts say which, and its button leads to the diamond packs of the shop.
#include "engine/Component.h"

class Text;

class LessPannel : public Component {
 public:
  Text* titleLabel = nullptr;
  Text* postLabel = nullptr;
  Text* lessLabel = nullptr;

  void LessPannelSetup(int coin);
  void SetUpDialess(int dia);
  void OnCloseLessPannel();
};
