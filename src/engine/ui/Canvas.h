#pragma once
// A screen-space root for UI: everything under it draws over the world in hierarchy order,
// canvases by sorting order. A nested canvas with overrideSorting draws on its own.
#include "engine/Component.h"

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;
  int sortingOrder = 0;
  bool overrideSorting = false;
  uint32_t creationOrder() const { return order_; }

 private:
  uint32_t order_;
};

// Fades a whole subtree and can stop it catching touches.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
