#pragma once
// Shows a settings switch as its animator's boolean "state" says: the on or off sprite and
// the "ON" / "OFF" text.
#include "engine/Component.h"
#include "engine/Resources.h"

class Image;
class Text;

class SettingToggleLook : public Component {
 public:
  Image* background = nullptr;
  Text* label = nullptr;
  Image* icon = nullptr;
  const Sprite* onSprite = nullptr;
  const Sprite* offSprite = nullptr;
  const Sprite* iconOn = nullptr;
  const Sprite* iconOff = nullptr;

  void LateUpdate() override;
};
