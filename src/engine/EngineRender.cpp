// Drawing: world sprites through the main camera in sorting order, then every canvas in
// sorting order with its widgets in hierarchy order.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace {
const Rect kScreen{0, 0, kReferenceWidth, kReferenceHeight};

// Canvas space (y up) to draw-list space (y down).
// Turning counter-clockwise with y up is turning clockwise by the opposite angle with y down.
DrawCommand& ToScreen(DrawCommand& c) {
  c.y = kReferenceHeight - c.y;
  c.angle = -c.angle;
  return c;
}

void EmitSprite(DrawList& out, const SpriteRenderer& s, const Camera& cam, float alpha) {
  const Sprite* sp = s.sprite;
  if (sp == nullptr || s.color.a <= 0) return;
  const float ppu = cam.pixelsPerUnit();
  const Transform& t = s.transform();
  const Vector3 pos = t.DrawnPosition(alpha);
  const Vector3 camPos = cam.transform().InterpolatedPosition(alpha);
  const Vector3 scale = t.lossyScale();
  const Vector2 size = s.drawSize.x > 0 ? s.drawSize : sp->worldSize();
  // A negative scale mirrors the sprite rather than hiding it.
  const float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
  const bool flipX = s.flipX != (scale.x < 0), flipY = s.flipY != (scale.y < 0);
  // The sprite's pivot sits on the object's position.
  const float rot = t.rotation();
  const Affine2D m = Affine2D::TRS({kReferenceWidth * 0.5f + (pos.x - camPos.x) * ppu,
                                    kReferenceHeight * 0.5f + (pos.y - camPos.y) * ppu},
                                   rot, {1, 1});
  const Rect local{-w * sp->pivot.x, -h * sp->pivot.y, w, h};
  EmitQuad(out, m, local, sp->texture, {0, 0, static_cast<float>(sp->width), static_cast<float>(sp->height)},
           s.color, flipX, flipY);
}

// The screen-aligned box around rect r under m, in draw-list space.
Rect ScreenBounds(const Affine2D& m, const Rect& r) {
  const Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                              m.Apply({r.xMax(), r.yMax()})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, kReferenceHeight - y1, x1 - x0, y1 - y0};
}

// The part both rectangles cover; zero-sized where they do not meet.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void EmitTree(DrawList& out, const GameObject& go, const Affine2D& parentM, const Rect& parentR, float alpha,
              bool root);

// The object's graphics, then its children in hierarchy order.
void EmitContents(DrawList& out, const GameObject& go, const Affine2D& m, const Rect& r, float alpha) {
  for (const auto& c : go.components()) {
    if (const auto* gr = dynamic_cast<const Graphic*>(c.get()); gr && gr->isActiveAndEnabled()) gr->Emit(out, m, r, alpha);
  }
  for (const Transform* child : go.transform().children()) EmitTree(out, *child->gameObject(), m, r, alpha, false);
}

// A scroll view's window: the object and everything under it draw only inside its rect
// (and inside the windows around it, when masks nest).
void EmitMaskedContents(DrawList& out, const GameObject& go, const Affine2D& m, const Rect& r, float alpha) {
  const bool wasClipped = out.clipped();
  const Rect outer = out.clip();
  const Rect window = ScreenBounds(m, r);
  const Rect clip = wasClipped ? Intersect(outer, window) : window;
  out.SetClip(&clip);
  EmitContents(out, go, m, r, alpha);
  out.SetClip(wasClipped ? &outer : nullptr);
}

void EmitTree(DrawList& out, const GameObject& go, const Affine2D& parentM, const Rect& parentR, float alpha,
              bool root) {
  if (!go.activeInHierarchy()) return;
  if (!root) {
    if (const Canvas* nested = go.GetComponent<Canvas>(); nested && nested->overrideSorting) return;
  }
  const RectTransform* rt = go.GetComponent<RectTransform>();
  Affine2D m = parentM;
  Rect r = parentR;
  if (rt != nullptr) {
    m = parentM.Then(rt->LocalMatrix(parentR));
    r = rt->RectIn(parentR);
  }
  if (const CanvasGroup* g = go.GetComponent<CanvasGroup>()) alpha *= g->alpha;
  if (alpha <= 0) return;
  if (const RectMask* mask = go.GetComponent<RectMask>(); mask && mask->isActiveAndEnabled()) {
    EmitMaskedContents(out, go, m, r, alpha);
    return;
  }
  EmitContents(out, go, m, r, alpha);
}

}  // namespace

void EmitQuad(DrawList& out, const Affine2D& m, const Rect& local, int texture, const Rect& src, Color color, bool flipX,
              bool flipY) {
  if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Quad;
  const Vector2 center = m.Apply(local.center());
  const Vector2 sc = m.Scale();
  c.x = center.x;
  c.y = center.y;
  c.w = local.width * sc.x;
  c.h = local.height * sc.y;
  c.angle = m.RotationDegrees();
  c.texture = texture;
  c.srcX = src.x;
  c.srcY = src.y;
  c.srcW = src.width;
  c.srcH = src.height;
  c.color = color;
  c.flipX = flipX;
  c.flipY = flipY;
  out.Add(ToScreen(c));
}

void Engine::Render() {
  drawList_.Clear();
  const float alpha = interpolationAlpha();
  if (mainCamera != nullptr && mainCamera->isActiveAndEnabled()) {
    DrawCommand bg;
    bg.x = kReferenceWidth * 0.5f;
    bg.y = kReferenceHeight * 0.5f;
    bg.w = kReferenceWidth;
    bg.h = kReferenceHeight;
    bg.color = mainCamera->backgroundColor;
    drawList_.Add(bg);
    const auto drawnBefore = [](const SpriteRenderer* a, const SpriteRenderer* b) {
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return a->creationOrder() < b->creationOrder();
    };
    // Sorting orders rarely change between frames: a check in one pass spares the sort.
    if (!std::is_sorted(sprites_.begin(), sprites_.end(), drawnBefore))
      std::sort(sprites_.begin(), sprites_.end(), drawnBefore);
    for (const SpriteRenderer* s : sprites_)
      if (s->isActiveAndEnabled()) EmitSprite(drawList_, *s, *mainCamera, alpha);
  }
  std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationOrder() < b->creationOrder();
  });
  for (const Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled()) continue;
    const Transform* parent = c->transform().parent();
    const bool isRoot = parent == nullptr || c->overrideSorting ||
                        parent->gameObject()->GetComponent<RectTransform>() == nullptr;
    if (!isRoot) continue;  // drawn as part of its parent canvas
    Affine2D m;
    Rect r = kScreen;
    if (parent != nullptr) {
      if (const auto* prt = parent->gameObject()->GetComponent<RectTransform>()) {
        m = prt->CanvasMatrix();
        r = prt->rect();
      }
    }
    EmitTree(drawList_, *c->gameObject(), m, r, 1.0f, true);
  }
}
