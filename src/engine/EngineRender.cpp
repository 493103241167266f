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
  Vector3 pos = t.position();
  // Drawn between the last two fixed steps when it (or its parent) moves in steps.
  for (const Transform* p = &t; p != nullptr; p = p->parent()) {
    if (p->interpolate) {
      pos = pos + (p->InterpolatedPosition(alpha) - p->position());
      break;
    }
  }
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
  for (const auto& c : go.components()) {
    if (const auto* gr = dynamic_cast<const Graphic*>(c.get()); gr && gr->isActiveAndEnabled()) gr->Emit(out, m, r, alpha);
  }
  for (const Transform* child : go.transform().children()) EmitTree(out, *child->gameObject(), m, r, alpha, false);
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
    std::sort(sprites_.begin(), sprites_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return a->creationOrder() < b->creationOrder();
    });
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
