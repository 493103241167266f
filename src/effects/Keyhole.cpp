/*
 * Builds a square hole image and eight fillers that cover the canvas around it. Create makes the
 * nine pieces with zero size, so a Layout call has to follow before they cover anything; later
 * Layout calls move and resize the same images, and Tint gives them one shared colour.
 */
#include "effects/Keyhole.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr const char* kCentreSprite = "Sprites/Effect/keyhole";
constexpr const char* kFillerSprite = "Sprites/Effect/filler";

Image* Piece(Transform* parent, const char* name, const char* sprite) {
  UiFactory::Box box;
  // Anchor and pivot both sit at the bottom-left corner, so Place can give a filler's own
  // bottom-left corner as its position.
  box.anchorMin = box.anchorMax = {0, 0};
  box.pivot = {0, 0};
  box.size = {0, 0};
  Image* img = UiFactory::Picture(parent, name, box, Resources::LoadSprite(sprite));
  return img;
}

void Place(Image* img, float x, float y, float w, float h) {
  RectTransform* rt = img->rectTransform();
  rt->anchoredPosition = {x, y};
  rt->sizeDelta = {w, h};
}
}  // namespace

Keyhole* Keyhole::Create(Transform* parent) {
  RectTransform* root = UiFactory::Node(parent, "Keyhole", UiFactory::Box::Stretch());
  auto* k = root->gameObject()->AddComponent<Keyhole>();
  Transform* t = &root->transform();
  k->fillerBL = Piece(t, "fillerBL", kFillerSprite);
  k->fillerB = Piece(t, "fillerB", kFillerSprite);
  k->fillerBR = Piece(t, "fillerBR", kFillerSprite);
  k->fillerL = Piece(t, "fillerL", kFillerSprite);
  k->fillerR = Piece(t, "fillerR", kFillerSprite);
  k->fillerTL = Piece(t, "fillerTL", kFillerSprite);
  k->fillerT = Piece(t, "fillerT", kFillerSprite);
  k->fillerTR = Piece(t, "fillerTR", kFillerSprite);
  k->centre = Piece(t, "centre", kCentreSprite);
  // The centre alone pivots on its middle, so Layout can put it straight at (x, y).
  k->centre->rectTransform()->pivot = {0.5f, 0.5f};
  return k;
}

void Keyhole::Layout(float x, float y, float s, float w, float h) {
  const float half = s / 2;
  // The clamps stop a filler from getting a negative size once the hole passes a canvas edge. With
  // s = 400 at (540, 960) on a 1080 x 1920 canvas, l and r are 340 and b and u are 760.
  const float l = std::max(x - half, 0.0f), r = std::max(w - x - half, 0.0f);
  const float b = std::max(y - half, 0.0f), u = std::max(h - y - half, 0.0f);
  centre->rectTransform()->anchoredPosition = {x, y};
  centre->rectTransform()->sizeDelta = {s, s};
  Place(fillerBL, 0, 0, l, b);
  Place(fillerB, x - half, 0, s, b);
  Place(fillerBR, x + half, 0, r, b);
  Place(fillerL, 0, y - half, l, s);
  Place(fillerR, x + half, y - half, r, s);
  Place(fillerTL, 0, y + half, l, u);
  Place(fillerT, x - half, y + half, s, u);
  Place(fillerTR, x + half, y + half, r, u);
}

void Keyhole::Tint(Color c) {
  for (Image* i : {centre, fillerBL, fillerB, fillerBR, fillerL, fillerR, fillerTL, fillerT, fillerTR}) i->color = c;
}
