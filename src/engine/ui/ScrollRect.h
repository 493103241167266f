#pragma once
// A scrolling list: the finger drags the content inside the view, which never lets the
// content's edges come inside the view's. normalizedPosition 0 is the bottom (left) end.
#include "engine/ui/PointerHandler.h"

class RectTransform;

class ScrollRect : public PointerHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // this object's rectangle when unset
  bool horizontal = false;
  bool vertical = true;

  // 0 at the bottom (left) end, 1 at the top (right) end; 0 when the content fits.
  float verticalNormalizedPosition() const;
  float horizontalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float n);
  void SetHorizontalNormalizedPosition(float n);
  // Pulls the content back inside the limits (done every frame as well).
  void Clamp();

  bool handlesDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;
  void LateUpdate() override { Clamp(); }

 private:
  struct Span {
    float contentMin, contentMax, viewMin, viewMax;
  };
  // Content and view extents along one axis, in the content's parent space.
  bool Measure(bool alongY, Span& out) const;
  float Normalized(bool alongY) const;
  void SetNormalized(bool alongY, float n);
  void Shift(bool alongY, float by);
};
