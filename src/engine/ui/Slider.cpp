/*
 * Turns pointer positions into a value and the value into anchors. A press or a drag goes to
 * FollowPointer, which finds the point's 0 to 1 share of the track and passes it through
 * SetNormalizedValue to SetValue, which clamps, moves the anchors and then calls the listeners.
 * The limits and the direction are plain public fields, so value() clamps again on each read and
 * LateUpdate places the anchors again to pick up direct changes.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
bool Vertical(Slider::Direction d) { return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom; }
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }

// The rectangle the fill or handle moves in: the parent of the handle, else of the fill.
const RectTransform* Track(const Slider& s) {
  for (const RectTransform* part : {s.handleRect, s.fillRect}) {
    if (part == nullptr) continue;
    if (const Transform* p = part->transform().parent())
      if (const auto* rt = p->gameObject()->GetComponent<RectTransform>()) return rt;
  }
  return s.GetComponent<RectTransform>();
}
}  // namespace

// Limits given in the wrong order are swapped, and NaN becomes the lower limit because clamping
// alone would not remove it.
float Slider::Clamp(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return Clamp(value_); }

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  // Read through the clamp, so asking for 12 on a 0 to 10 slider that is already at 10 calls no
  // listener.
  const float before = value();
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero below.
  if (maxValue == minValue) return 0;
  return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) { FollowPointer(e.position); }

void Slider::OnDrag(const PointerEvent& e) { FollowPointer(e.position); }

void Slider::FollowPointer(Vector2 canvasPoint) {
  const RectTransform* track = Track(*this);
  if (track == nullptr) return;
  Vector2 local;
  // If the matrix cannot be inverted, the value stays as it was.
  if (!track->CanvasMatrix().Invert(canvasPoint, local)) return;
  const Rect r = track->rect();
  const bool vertical = Vertical(direction);
  const float length = vertical ? r.height : r.width;
  if (length <= 0) return;
  // With r.x = -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75, or 0.25 once
  // reversed.
  float n = Mathf::Clamp01(vertical ? (local.y - r.y) / length : (local.x - r.x) / length);
  if (Reversed(direction)) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = Vertical(direction);
  const bool reversed = Reversed(direction);
  if (fillRect != nullptr) {
    Vector2 lo{0, 0}, hi{1, 1};
    float& from = vertical ? lo.y : lo.x;
    float& to = vertical ? hi.y : hi.x;
    // A reversed fill stays attached to the far edge: n = 0.25 covers 0.75 to 1.
    if (reversed)
      from = 1 - n;
    else
      to = n;
    fillRect->anchorMin = lo;
    fillRect->anchorMax = hi;
  }
  if (handleRect != nullptr) {
    const float at = reversed ? 1 - n : n;
    // Both anchors share one point along the axis, so the handle moves without stretching, while
    // across it they still span the track.
    Vector2 lo{0, 0}, hi{1, 1};
    (vertical ? lo.y : lo.x) = at;
    (vertical ? hi.y : hi.x) = at;
    handleRect->anchorMin = lo;
    handleRect->anchorMax = hi;
  }
}
