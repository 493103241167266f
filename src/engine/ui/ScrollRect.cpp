#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
// How quickly the coasting speed follows the finger's speed while dragged (per second).
constexpr float kVelocityFollow = 10.0f;
// Below this speed (content units per second) coasting stops.
constexpr float kStopSpeed = 1.0f;

// The content's parent's map to canvas space (identity when it has no rectangle).
Affine2D ParentMatrix(const RectTransform& rt) {
  const Transform* p = rt.transform().parent();
  if (p != nullptr)
    if (const auto* prt = p->gameObject()->GetComponent<RectTransform>()) return prt->CanvasMatrix();
  return {};
}

// The extent of a rectangle's two corners along one axis after mapping them.
void Extent(const Affine2D& m, const Rect& r, bool alongY, float& lo, float& hi) {
  const Vector2 a = m.Apply({r.x, r.y}), b = m.Apply({r.xMax(), r.yMax()});
  lo = std::min(alongY ? a.y : a.x, alongY ? b.y : b.x);
  hi = std::max(alongY ? a.y : a.x, alongY ? b.y : b.x);
}
}  // namespace

bool ScrollRect::Measure(bool alongY, Span& out) const {
  if (content == nullptr) return false;
  const RectTransform* view = viewport ? viewport : GetComponent<RectTransform>();
  if (view == nullptr) return false;
  const Rect parentRect = content->ParentRect();
  Extent(content->LocalMatrix(parentRect), content->RectIn(parentRect), alongY, out.contentMin, out.contentMax);
  // The view's corners, from canvas space into the content's parent space.
  const Affine2D viewM = view->CanvasMatrix(), parentM = ParentMatrix(*content);
  const Rect vr = view->rect();
  Vector2 a, b;
  if (!parentM.Invert(viewM.Apply({vr.x, vr.y}), a) || !parentM.Invert(viewM.Apply({vr.xMax(), vr.yMax()}), b))
    return false;
  out.viewMin = std::min(alongY ? a.y : a.x, alongY ? b.y : b.x);
  out.viewMax = std::max(alongY ? a.y : a.x, alongY ? b.y : b.x);
  return true;
}

void ScrollRect::Shift(bool alongY, float by) {
  (alongY ? content->anchoredPosition.y : content->anchoredPosition.x) += by;
}

bool ScrollRect::ClampAxis(bool alongY) {
  Span s;
  if (!Measure(alongY, s)) return false;
  const float excess = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
  float by = 0;
  if (excess <= 0)
    by = alongY ? s.viewMax - s.contentMax : s.viewMin - s.contentMin;  // fits: top (left) aligned
  else if (s.contentMin > s.viewMin)
    by = s.viewMin - s.contentMin;
  else if (s.contentMax < s.viewMax)
    by = s.viewMax - s.contentMax;
  if (by == 0) return false;
  Shift(alongY, by);
  return true;
}

void ScrollRect::Clamp() {
  if (horizontal && ClampAxis(false)) velocity_.x = 0;
  if (vertical && ClampAxis(true)) velocity_.y = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& /*e*/) {
  dragging_ = true;
  velocity_ = frameMove_ = {0, 0};
}

void ScrollRect::OnEndDrag(const PointerEvent& /*e*/) {
  dragging_ = false;
  if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::OnWidgetDisable() {
  dragging_ = false;
  velocity_ = frameMove_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  const float dt = Engine::Current().unscaledDeltaTime();
  if (dt > 0) {
    if (dragging_) {
      // The speed follows the finger's, so a finger that stops before lifting does not fling.
      const float k = std::min(1.0f, dt * kVelocityFollow);
      velocity_ = Vector2::Lerp(velocity_, frameMove_ / dt, k);
    } else if (inertia) {
      Coast(dt);
    }
  }
  frameMove_ = {0, 0};
  Clamp();
}

void ScrollRect::Coast(float dt) {
  if (content == nullptr || velocity_.magnitude() < kStopSpeed) {
    velocity_ = {0, 0};
    return;
  }
  if (horizontal) Shift(false, velocity_.x * dt);
  if (vertical) Shift(true, velocity_.y * dt);
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (content == nullptr) return;
  // The finger's move in the content's parent space (it may be scaled).
  const Affine2D parentM = ParentMatrix(*content);
  Vector2 a, b;
  if (!parentM.Invert({0, 0}, a) || !parentM.Invert(e.delta, b)) return;
  const Vector2 move{horizontal ? b.x - a.x : 0, vertical ? b.y - a.y : 0};
  Shift(false, move.x);
  Shift(true, move.y);
  frameMove_ += move;
  Clamp();
}

float ScrollRect::Normalized(bool alongY) const {
  Span s;
  if (!Measure(alongY, s)) return 0;
  const float excess = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
  if (excess <= 0) return 0;
  return Mathf::Clamp01((s.viewMin - s.contentMin) / excess);
}

void ScrollRect::SetNormalized(bool alongY, float n) {
  Span s;
  if (!Measure(alongY, s)) return;
  const float excess = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
  if (excess <= 0) return;
  const float wantedMin = s.viewMin - Mathf::Clamp01(n) * excess;
  Shift(alongY, wantedMin - s.contentMin);
}

float ScrollRect::verticalNormalizedPosition() const { return Normalized(true); }
float ScrollRect::horizontalNormalizedPosition() const { return Normalized(false); }
void ScrollRect::SetVerticalNormalizedPosition(float n) { SetNormalized(true, n); }
void ScrollRect::SetHorizontalNormalizedPosition(float n) { SetNormalized(false, n); }
