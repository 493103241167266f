#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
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

void ScrollRect::Clamp() {
  for (const bool alongY : {false, true}) {
    if (!(alongY ? vertical : horizontal)) continue;
    Span s;
    if (!Measure(alongY, s)) continue;
    const float excess = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
    float by = 0;
    if (excess <= 0)
      by = alongY ? s.viewMax - s.contentMax : s.viewMin - s.contentMin;  // fits: top (left) aligned
    else if (s.contentMin > s.viewMin)
      by = s.viewMin - s.contentMin;
    else if (s.contentMax < s.viewMax)
      by = s.viewMax - s.contentMax;
    if (by != 0) Shift(alongY, by);
  }
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (content == nullptr) return;
  // The finger's move in the content's parent space (it may be scaled).
  const Affine2D parentM = ParentMatrix(*content);
  Vector2 a, b;
  if (!parentM.Invert({0, 0}, a) || !parentM.Invert(e.delta, b)) return;
  if (horizontal) Shift(false, b.x - a.x);
  if (vertical) Shift(true, b.y - a.y);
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
