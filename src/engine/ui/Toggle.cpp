/*
 * Holds the on/off state and mirrors it on the graphic; a click runs through Press to SetIsOn,
 * which updates the graphic before calling listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::SetIsOn(bool on) {
  // Setting the current state again calls no listener.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

bool Toggle::Press() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::OnPointerUp(const PointerEvent& /*e*/, bool click) {
  if (click) Press();
}

void Toggle::ShowState() {
  if (graphic != nullptr) graphic->SetEnabled(isOn_);
}
