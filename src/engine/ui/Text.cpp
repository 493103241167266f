#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace {
constexpr float kDefaultMinShare = 0.5f;  // best fit shrinks to half the size unless told otherwise
constexpr float kSmallestSize = 1.0f;     // reference pixels
constexpr size_t kBreakRoom = 16;        // bytes a broken long word may add to the laid-out text
}  // namespace

void Text::Layout() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const Rect r = rt->rect();
  Fit(r.width, r.height);
}

bool Text::FitsAt(float size, float width, float height) const {
  const TextLayout::Result res = TextLayout::Wrap(text, FontMetrics::Face(bold), size, width, false, shown_);
  return res.wordsFit && TextLayout::Height(res.lines, FontMetrics::Face(bold), size, lineSpacing) <= height + 0.01f;
}

void Text::Fit(float width, float height) const {
  if (laidFor_ == text && laidWidth_ == width && laidHeight_ == height && laidSize_ == fontSize &&
      laidMin_ == minFontSize && laidSpacing_ == lineSpacing && laidBold_ == bold && laidBestFit_ == bestFit)
    return;
  // The copies keep pace with the label's own buffer (which its owner sizes), so a longer
  // message that still fits in it does not reach the heap in the middle of a run.
  if (laidFor_.capacity() < text.capacity()) laidFor_.reserve(text.capacity());
  if (shown_.capacity() < text.capacity() + kBreakRoom) shown_.reserve(text.capacity() + kBreakRoom);
  laidFor_ = text;
  laidWidth_ = width;
  laidHeight_ = height;
  laidSize_ = fontSize;
  laidMin_ = minFontSize;
  laidSpacing_ = lineSpacing;
  laidBold_ = bold;
  laidBestFit_ = bestFit;

  const float largest = std::max(kSmallestSize, fontSize);
  overflow_ = false;
  shownSize_ = largest;
  if (text.empty() || FitsAt(largest, width, height)) return;
  // The largest whole size between the minimum and the size asked for that fits.
  const float smallest =
      bestFit ? std::clamp(minFontSize > 0 ? minFontSize : largest * kDefaultMinShare, kSmallestSize, largest)
              : largest;
  float lo = std::ceil(smallest), hi = std::floor(largest);
  if (hi >= largest) hi -= 1;  // `largest` itself was tried above
  float best = 0;
  while (lo <= hi) {
    const float mid = std::floor((lo + hi) * 0.5f);
    if (FitsAt(mid, width, height)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (best > 0) {
    shownSize_ = best;
    FitsAt(best, width, height);  // leaves that layout in shown_
    return;
  }
  // Too large even at the minimum: shown as small as allowed, long words broken, and reported.
  shownSize_ = smallest;
  TextLayout::Wrap(text, FontMetrics::Face(bold), smallest, width, true, shown_);
  overflow_ = true;
  ReportOverflow();
}

void Text::ReportOverflow() const {
  if (reported_) return;
  reported_ = true;
  std::string who = gameObject()->name;
  if (const Transform* p = gameObject()->transform().parent()) who = p->gameObject()->name + "/" + who;
  Log::Warn("text overflow: " + who + " \"" + text + "\"");
}

void Text::Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const {
  const Color c = DrawColor(alpha);
  if (text.empty() || c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  Fit(r.width, r.height);
  const Vector2 center = m.Apply(r.center());
  const Vector2 scale = m.Scale();
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.x = center.x;
  cmd.y = kReferenceHeight - center.y;  // draw lists run top down
  cmd.w = r.width * scale.x;
  cmd.h = r.height * scale.y;
  cmd.angle = m.RotationDegrees();
  cmd.color = c;
  cmd.text = shown_;
  cmd.fontSize = shownSize_ * scale.y;
  cmd.align = alignment;
  cmd.bold = bold;
  cmd.lineSpacing = lineSpacing;
  // The outline and shadow fade with the label.
  const float fade = color.a > 0 ? c.a / color.a : 0;
  if (outlineWidth > 0 && outlineColor.a > 0) {
    cmd.outlineWidth = outlineWidth * scale.y;
    cmd.outlineColor = outlineColor;
    cmd.outlineColor.a *= fade;
  }
  if (shadowColor.a > 0 && (shadowOffset.x != 0 || shadowOffset.y != 0)) {
    cmd.shadowX = shadowOffset.x * scale.x;
    cmd.shadowY = -shadowOffset.y * scale.y;
    cmd.shadowColor = shadowColor;
    cmd.shadowColor.a *= fade;
  }
  out.Add(cmd);
}
