#pragma once
// What one frame draws, in order, in pixels of the 1080 x 1920 reference screen with
// the origin at the top left (y down). Backends only replay it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

enum class TextAlign : uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
  enum class Kind : uint8_t { Quad, Text } kind = Kind::Quad;
  // Quad: a texture region drawn centred at (x, y) with size (w, h), rotated
  // clockwise by angle degrees about its centre. texture < 0 draws a flat colour.
  int texture = -1;
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  float x = 0, y = 0, w = 0, h = 0;
  float angle = 0;
  Color color;
  bool flipX = false, flipY = false;
  // Text: drawn inside the box centred at (x, y) of size (w, h), already broken into lines:
  // backends break lines only at '\n'.
  std::string_view text;
  float fontSize = 0;
  TextAlign align = TextAlign::MiddleCenter;
  bool bold = false;
  float lineSpacing = 1.0f;
  // Drawn beneath the glyphs: a border outlineWidth pixels wide, and a copy moved by
  // (shadowX, shadowY) pixels (y down); none when the width or the colour's alpha is 0.
  float outlineWidth = 0;
  Color outlineColor;
  float shadowX = 0, shadowY = 0;
  Color shadowColor{0, 0, 0, 0};
  // Drawn only inside clip (draw-list pixels) when clipped: the window of a scroll view
  // the item sits in. Set by the list from its current clip, not by whoever adds the item.
  bool clipped = false;
  Rect clip;
};

class DrawList {
 public:
  DrawList() { commands_.reserve(4096); }
  void Clear() {
    commands_.clear();
    clipped_ = false;
  }
  // Every item added from now on carries this clip (nullptr: none), until the next call.
  void SetClip(const Rect* clip) {
    clipped_ = clip != nullptr;
    if (clipped_) clip_ = *clip;
  }
  bool clipped() const { return clipped_; }
  const Rect& clip() const { return clip_; }
  void Add(const DrawCommand& c) {
    commands_.push_back(c);
    commands_.back().clipped = clipped_;
    commands_.back().clip = clipped_ ? clip_ : Rect{};
  }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  size_t size() const { return commands_.size(); }

 private:
  std::vector<DrawCommand> commands_;
  bool clipped_ = false;
  Rect clip_;
};
