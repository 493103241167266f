/*
 * Registers sprites with the engine for as long as they live and converts between world units and
 * reference-screen pixels around the camera.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace {
uint32_t nextOrder = 0;
}

SpriteRenderer::SpriteRenderer() : order_(nextOrder++) { Engine::Current().AddSprite(this); }
SpriteRenderer::~SpriteRenderer() {
  // A renderer may be destroyed after the engine, when there is no list left to leave.
  if (Engine::exists()) Engine::Current().RemoveSprite(this);
}

void Camera::Awake() {
  // The first camera to awake stays the main one until it is destroyed.
  if (Engine::Current().mainCamera == nullptr) Engine::Current().mainCamera = this;
}
void Camera::OnDestroy() {
  if (Engine::Current().mainCamera == this) Engine::Current().mainCamera = nullptr;
}
Camera* Camera::main() { return Engine::Current().mainCamera; }

// orthographicSize is half the visible height: at 5, ten world units fill the reference height.
float Camera::pixelsPerUnit() const { return kReferenceHeight / (2.0f * orthographicSize); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float ppu = pixelsPerUnit();
  const Vector3 c = transform().position();
  return {c.x + (screen.x - kReferenceWidth * 0.5f) / ppu, c.y + (screen.y - kReferenceHeight * 0.5f) / ppu, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const float ppu = pixelsPerUnit();
  const Vector3 c = transform().position();
  return {kReferenceWidth * 0.5f + (world.x - c.x) * ppu, kReferenceHeight * 0.5f + (world.y - c.y) * ppu, world.z};
}

// Uses in-between positions for both camera and object, so the point matches the drawn frame
// rather than the last step.
Vector3 Camera::DrawnScreenPoint(const Transform& t) const {
  const float alpha = Engine::Current().interpolationAlpha();
  const float ppu = pixelsPerUnit();
  const Vector3 c = transform().InterpolatedPosition(alpha), p = t.DrawnPosition(alpha);
  return {kReferenceWidth * 0.5f + (p.x - c.x) * ppu, kReferenceHeight * 0.5f + (p.y - c.y) * ppu, p.z};
}
