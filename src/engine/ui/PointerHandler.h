#pragma once
// Base of the widgets that react to touches (buttons, sliders, toggles, scroll views).
// The event system finds the handler owning the touched graphic and calls these hooks.
#include "engine/Component.h"
#include "engine/Math.h"

struct PointerEvent {
  int fingerId = 0;
  Vector2 position;       // canvas pixels, origin bottom left
  Vector2 delta;          // since the last event for this touch
  Vector2 pressPosition;  // where the touch began
  float heldSeconds = 0;  // unscaled time since the touch began
};

class PointerHandler : public Component {
 public:
  ~PointerHandler() override;
  bool interactable = true;
  // interactable, active and enabled, and no canvas group above forbids it.
  bool IsInteractable() const;

  // A press target gets down and up (and clicks); a drag target gets the drag that a
  // moving touch begins, taking it over from a press target under it.
  virtual bool handlesPress() const { return false; }
  virtual bool handlesDrag() const { return false; }
  virtual void OnPointerDown(const PointerEvent& /*e*/) {}
  // click: the touch ended on this same widget.
  virtual void OnPointerUp(const PointerEvent& /*e*/, bool /*click*/) {}
  // The press ended without a release: a drag took it over or the widget went away.
  virtual void OnPointerCancel() {}
  // While pressed: whether the finger is on this widget now.
  virtual void OnPressHover(bool /*over*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
  virtual void OnDrag(const PointerEvent& /*e*/) {}
  virtual void OnEndDrag(const PointerEvent& /*e*/) {}

  // Drops every touch held on this widget; widgets add their own clean-up in OnWidgetDisable.
  void OnDisable() final;
  virtual void OnWidgetDisable() {}
};
