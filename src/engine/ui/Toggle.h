#pragma once
// An on/off switch: a tap flips isOn, the check graphic shows only while on, and the
// listeners hear the new state.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

class Graphic;

class Toggle : public PointerHandler {
 public:
  Graphic* graphic = nullptr;  // shown while on
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // Flips it as a tap would: only when active and interactable. True if flipped.
  bool Press();

  bool handlesPress() const override { return true; }
  void OnPointerUp(const PointerEvent& e, bool click) override;
  void OnEnable() override { ShowState(); }
  void LateUpdate() override { ShowState(); }

 private:
  void ShowState();
  bool isOn_ = true;
};
