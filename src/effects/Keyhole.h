#pragma once
// The keyhole artwork of the screen transition: the hole image in the middle and the eight
// fillers around it that cover the rest of the screen.
#include "engine/Component.h"

class Image;

class Keyhole : public Component {
 public:
  Image* centre = nullptr;
  Image* fillerBL = nullptr;
  Image* fillerB = nullptr;
  Image* fillerBR = nullptr;
  Image* fillerL = nullptr;
  Image* fillerR = nullptr;
  Image* fillerTL = nullptr;
  Image* fillerT = nullptr;
  Image* fillerTR = nullptr;

  // Builds the artwork under `parent` (anchored at the canvas's bottom-left corner).
  static Keyhole* Create(Transform* parent);
  // Sizes the centre to side s around (x, y) and the fillers around it on a W x H canvas.
  void Layout(float x, float y, float s, float w, float h);
  void Tint(Color c);
};
