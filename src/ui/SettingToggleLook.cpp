/*
 * Reads the switch anew in each LateUpdate, so nothing has to tell this component that a setting
 * changed.
 */
#include "ui/SettingToggleLook.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UiSwitch.h"

void SettingToggleLook::LateUpdate() {
  const bool on = UiSwitch::GetBool(gameObject(), "state");
  if (background != nullptr) background->sprite = on ? onSprite : offSprite;
  // Without an iconOn sprite the icon stays as it is.
  if (icon != nullptr && iconOn != nullptr) icon->sprite = on ? iconOn : iconOff;
  if (label != nullptr) label->text = on ? "ON" : "OFF";
}
