#pragma once
// A pressable widget: a touch that begins and ends on it calls its onClick listeners.
// It shows normal, pressed and disabled states on a target graphic by tint or sprite.
#include <string_view>

#include "engine/Resources.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

class Graphic;

class Button : public PointerHandler {
 public:
  enum class Transition : uint8_t { None, ColorTint, SpriteSwap };

  Button();
  ~Button() override;

  UiEvent<> onClick;
  // The graphic that shows the state; the first graphic on this object when unset.
  Graphic* targetGraphic = nullptr;
  Transition transition = Transition::ColorTint;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Sprite swap (the target graphic must be an Image); unset sprites keep the normal one.
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;

  // Clicks it as a touch would: only when it is active and interactable. True if clicked.
  bool Press();
  // Held by a finger that is on it (the pressed look shows).
  bool pressed() const { return pressed_; }
  // The first active, interactable button whose object has this name, for scripts.
  static Button* FindActiveByName(std::string_view name);

  bool handlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool click) override;
  void OnPointerCancel() override;
  void OnPressHover(bool over) override;
  void OnWidgetDisable() override;
  void LateUpdate() override;
  void OnEnable() override;

 private:
  Graphic* Target();
  void ShowState();
  bool pressed_ = false;
  const Sprite* normalSprite_ = nullptr;
  bool swapped_ = false;
};
