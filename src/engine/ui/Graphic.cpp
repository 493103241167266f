/*
 * Finds the rectangle on the same object and blends colours channel by channel; only alpha takes
 * the fade.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor(float alpha) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}
