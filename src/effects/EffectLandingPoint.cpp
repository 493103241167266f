#include "effects/EffectLandingPoint.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void EffectLandingPoint::Follow(GameObject* widget) {
  widget_ = widget != nullptr ? widget->GetComponent<RectTransform>() : nullptr;
  Place();
}

void EffectLandingPoint::OnEnable() { Place(); }
void EffectLandingPoint::LateUpdate() { Place(); }

// Both canvases share the reference space, so the widget's canvas point is ours as well.
void EffectLandingPoint::Place() {
  if (self_ == nullptr) self_ = GetComponent<RectTransform>();
  if (self_ == nullptr || widget_ == nullptr) return;
  self_->anchoredPosition += widget_->CanvasCenter() - self_->CanvasCenter();
}
