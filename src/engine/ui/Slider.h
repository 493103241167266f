#pragma once
// A bar with a value between min and max: the fill rectangle's anchors follow the value,
// an optional handle sits at its end, and an interactable slider follows the finger.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

class RectTransform;

class Slider : public PointerHandler {
 public:
  enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const;
  // Clamped to [minValue, maxValue] (rounded when wholeNumbers); listeners hear a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

  bool handlesPress() const override { return true; }
  bool handlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEnable() override { UpdateVisuals(); }
  void LateUpdate() override { UpdateVisuals(); }

 private:
  float Clamp(float v) const;
  void FollowPointer(Vector2 canvasPoint);
  void UpdateVisuals();
  float value_ = 0;
};
