/*
 * Converts the uv window to texture pixels for one quad.
 */
#include "engine/ui/RawImage.h"

void RawImage::Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const {
  const float tw = texture ? static_cast<float>(texture->width) : 0;
  const float th = texture ? static_cast<float>(texture->height) : 0;
  // Rows run top down: uv y 0.25, height 0.5 of 200 rows starts at row 50.
  const Rect src{uvRect.x * tw, (1 - uvRect.yMax()) * th, uvRect.width * tw, uvRect.height * th};
  EmitQuad(out, m, r, texture ? texture->texture : -1, src, DrawColor(alpha));
}
