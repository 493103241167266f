#include "engine/ui/Text.h"

void Text::Emit(DrawList& out, const Affine2D& m, const Rect& r, float alpha) const {
  const Color c = DrawColor(alpha);
  if (text.empty() || c.a <= 0 || r.width <= 0 || r.height <= 0) return;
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
  cmd.text = text;
  cmd.fontSize = fontSize * scale.y;
  cmd.align = alignment;
  cmd.bold = bold;
  cmd.lineSpacing = lineSpacing;
  out.Add(cmd);
}
