#pragma once
// Scrolls a vertical list so that a chosen entry comes to the content's pivot line (the shop
// jumps to its gold or diamond packs with it).
#include <vector>

#include "engine/Component.h"

class GameObject;
class RectTransform;
class ScrollRect;

class ScrollRectEnsure : public Component {
 public:
  ScrollRect* scrollRect = nullptr;
  RectTransform* contentPanel = nullptr;
  std::vector<GameObject*> contents;

  void Awake() override;
  void ChangeScroll(int pivot);
  void SnapTo(RectTransform* target);
};
