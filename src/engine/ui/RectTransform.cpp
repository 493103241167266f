/*
 * Resolves anchors, pivot and size delta against the parent's rectangle, afresh on each call, by
 * recursing up the parents. The recursion ends at the first parent without a RectTransform, where
 * the reference canvas size and an identity matrix stand in.
 */
#include "engine/ui/RectTransform.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"

Rect RectTransform::RectIn(const Rect& pr) const {
  // The delta adds to the anchor span: anchors 0 and 1 in a 1080 wide parent with delta -40 give
  // 1040, while equal anchors leave just the delta.
  const float w = (anchorMax.x - anchorMin.x) * pr.width + sizeDelta.x;
  const float h = (anchorMax.y - anchorMin.y) * pr.height + sizeDelta.y;
  return {-w * pivot.x, -h * pivot.y, w, h};
}

Affine2D RectTransform::LocalMatrix(const Rect& pr) const {
  const Vector2 aMin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
  const Vector2 aMax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
  const Vector2 pivotPos{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                         aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
  const Transform& t = transform();
  return Affine2D::TRS(pivotPos, t.localRotation, {t.localScale.x, t.localScale.y});
}

Rect RectTransform::ParentRect() const {
  const Transform* p = transform().parent();
  if (p != nullptr)
    if (const auto* prt = p->gameObject()->GetComponent<RectTransform>()) return prt->rect();
  return {0, 0, kReferenceWidth, kReferenceHeight};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Affine2D RectTransform::CanvasMatrix() const {
  const Transform* p = transform().parent();
  Affine2D parentM;
  if (p != nullptr)
    if (const auto* prt = p->gameObject()->GetComponent<RectTransform>()) parentM = prt->CanvasMatrix();
  return parentM.Then(LocalMatrix(ParentRect()));
}

bool RectTransform::ContainsCanvasPoint(Vector2 p) const {
  Vector2 local;
  // A matrix that cannot be inverted, as with a zero scale, counts as containing no point.
  if (!CanvasMatrix().Invert(p, local)) return false;
  return rect().Contains(local);
}

Vector2 RectTransform::CanvasCenter() const { return CanvasMatrix().Apply(rect().center()); }

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}
