/*
 * Keeps a label over a world point by projecting the stored point onto the parent's rectangle,
 * once in Follow and again in each LateUpdate, after the camera may have moved.
 */
#include "effects/EarnEffectLabel.h"

#include "effects/EffectController.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void EarnEffectLabel::Awake() {
  rect_ = GetComponent<RectTransform>();
}

void EarnEffectLabel::SetDialog(const char* s, Color c) {
  if (label == nullptr) return;
  label->text = s;
  label->color = c;
}

void EarnEffectLabel::Follow(Vector3 world) {
  world_ = world;
  Place();
}

void EarnEffectLabel::LateUpdate() {
  Place();
}

void EarnEffectLabel::Place() {
  Camera* cam = Camera::main();
  if (rect_ == nullptr || cam == nullptr) return;
  // The projected point is measured from the parent's pivot, so without a parent rectangle the
  // label stays where it is.
  auto* parent = rect_->transform().parent() != nullptr
                     ? rect_->transform().parent()->gameObject()->GetComponent<RectTransform>()
                     : nullptr;
  if (parent == nullptr) return;
  const Vector3 p = EffectController::WorldCanvasPosition(parent, cam, world_);
  rect_->anchoredPosition = {p.x, p.y};
}
