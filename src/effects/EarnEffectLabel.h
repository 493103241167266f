#pragma once
// A floating item-earn label ("부스터", "체력회복", ...): text and colour set when shown, hidden
// after a second. It hangs at a point of the world and is drawn on the effect canvas there.
#include "effects/EffectHide.h"
#include "engine/Math.h"

class Text;
class RectTransform;

class EarnEffectLabel : public EffectHide {
 public:
  Text* label = nullptr;

  void SetDialog(const char* s, Color c);
  // The world point the label hangs at; it follows the camera from there.
  void Follow(Vector3 world);
  Vector3 worldPoint() const { return world_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  void Place();
  RectTransform* rect_ = nullptr;
  Vector3 world_{0, 0, 0};
};
