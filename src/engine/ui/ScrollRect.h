#pragma once
// A scrolling list: the finger drags the content, whose edges never come inside the
// view's; let go, it coasts and slows down. Normalized position 0 is the bottom (left) end.
#include "engine/ui/PointerHandler.h"

class RectTransform;

class ScrollRect : public PointerHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // this object's rectangle when unset
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Share of the coasting speed left after one second.
  float decelerationRate = 0.135f;
  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }

  // 0 at the bottom (left) end, 1 at the top (right) end; 0 when the content fits.
  float verticalNormalizedPosition() const;
  float horizontalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float n);
  void SetHorizontalNormalizedPosition(float n);
  // Pulls the content back inside the limits (done every frame as well).
  void Clamp();

  bool handlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnWidgetDisable() override;
  void LateUpdate() override;

 private:
  struct Span {
    float contentMin, contentMax, viewMin, viewMax;
  };
  // Content and view extents along one axis, in the content's parent space.
  bool Measure(bool alongY, Span& out) const;
  float Normalized(bool alongY) const;
  void SetNormalized(bool alongY, float n);
  void Shift(bool alongY, float by);
  // Clamps one axis; true if the content had to be pulled back.
  bool ClampAxis(bool alongY);
  void Coast(float dt);
  Vector2 velocity_{0, 0};     // content units per second
  Vector2 frameMove_{0, 0};   // moved by the finger this frame
  bool dragging_ = false;
};
