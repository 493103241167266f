#pragma once
// Layout of a UI object inside its parent's rectangle: anchors, pivot, anchored position
// and size delta. Canvas space is the 1080 x 1920 reference with the origin at the bottom
// left; the object's Transform supplies its rotation and scale about the pivot.
#include "engine/Component.h"
#include "engine/Math.h"

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // The rectangle in this object's own space (origin at the pivot).
  Rect rect() const;
  Vector2 size() const { return {rect().width, rect().height}; }
  // Maps this object's own space to canvas space.
  Affine2D CanvasMatrix() const;
  // Same, given the parent's matrix and rectangle (drawing walks the tree with these).
  Affine2D LocalMatrix(const Rect& parentRect) const;
  Rect RectIn(const Rect& parentRect) const;
  Rect ParentRect() const;
  bool ContainsCanvasPoint(Vector2 p) const;
  Vector2 CanvasCenter() const;

  // Anchors stretched over the whole parent with no margin.
  void StretchToParent();
  void SetAnchor(Vector2 anchor) { anchorMin = anchorMax = anchor; }
};
