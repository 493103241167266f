/*
 * Turns calls for a tween into one TweenManager::Create call each, passing the kind, the owning
 * object, the subject and up to four target floats. Vec3, Angle and Colour hold the shared
 * argument packing. Settings that Create does not take are written afterwards to the slot that
 * Find gives for the fresh handle, before the caller gets it. Nothing is animated here; the
 * manager's frame update does that later.
 */
#include "engine/tween/Tweens.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {
Tween Vec3(TweenKind kind, Transform& t, Vector3 to, float duration) {
  const float v[3] = {to.x, to.y, to.z};
  return TweenManager::Create(kind, t.gameObject(), &t, 3, v, duration);
}

// One float is enough because only the z angle turns; the mode goes onto the slot after Create,
// which has no parameter for it.
Tween Angle(TweenKind kind, Transform& t, float degrees, float duration, RotateMode mode) {
  Tween tw = TweenManager::Create(kind, t.gameObject(), &t, 1, &degrees, duration);
  TweenManager::Find(tw)->rotateMode = mode;
  return tw;
}

// `subject` is the renderer or graphic itself (not its Component base).
Tween Colour(TweenKind kind, GameObject* owner, void* subject, Color to, float duration, bool alphaOnly) {
  const float v[4] = {to.r, to.g, to.b, to.a};
  Tween tw = TweenManager::Create(kind, owner, subject, 4, v, duration);
  TweenManager::Find(tw)->alphaOnly = alphaOnly;
  return tw;
}
}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float duration) { return Vec3(TweenKind::Move, t, to, duration); }

Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
  return Vec3(TweenKind::LocalMove, t, to, duration);
}

Tween Tweens::AnchorMove(RectTransform* rt, Vector2 to, float duration) {
  // A missing rectangle, like a missing renderer or graphic below, gives an empty handle and
  // starts nothing.
  if (rt == nullptr) return {};
  const float v[2] = {to.x, to.y};
  return TweenManager::Create(TweenKind::AnchorMove, rt->gameObject(), rt, 2, v, duration);
}

Tween Tweens::Jump(Transform& t, Vector3 to, float power, int jumps, float duration) {
  Tween tw = Vec3(TweenKind::Jump, t, to, duration);
  TweenSlot* s = TweenManager::Find(tw);
  s->jumpPower = power;
  // At least one hop is kept, so a count of 0 or -2 becomes 1.
  s->jumpCount = jumps < 1 ? 1 : jumps;
  return tw;
}

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) { return Vec3(TweenKind::Scale, t, to, duration); }

Tween Tweens::Scale(Transform& t, float to, float duration) {
  return Vec3(TweenKind::Scale, t, {to, to, to}, duration);
}

Tween Tweens::Rotate(Transform& t, float degrees, float duration, RotateMode mode) {
  return Angle(TweenKind::Rotate, t, degrees, duration, mode);
}

Tween Tweens::LocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
  return Angle(TweenKind::LocalRotate, t, degrees, duration, mode);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  // The shake heads for no angle of its own, so its single target value is 0 and the strength
  // carries its size.
  const float none = 0;
  Tween tw = TweenManager::Create(TweenKind::ShakeRotation, t.gameObject(), &t, 1, &none, duration);
  TweenSlot* s = TweenManager::Find(tw);
  // Replaces the slot's default OutQuad.
  s->ease = Ease::Linear;
  s->shakeStrength = strength;
  s->shakeVibrato = vibrato < 1 ? 1 : vibrato;
  s->shakeRandomness = randomness;
  s->shakeFadeOut = fadeOut;
  return tw;
}

Tween Tweens::Float(GameObject* link, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
  Tween tw = TweenManager::Create(TweenKind::Float, link, nullptr, 1, &to, duration);
  TweenSlot* s = TweenManager::Find(tw);
  // The slot now owns both callbacks, so whatever they capture by reference must outlive the
  // tween.
  s->getter = std::move(get);
  s->setter = std::move(set);
  return tw;
}

Tween Tweens::Value(GameObject* link, float from, float to, float duration, std::function<void(float)> set) {
  // The getter answers with the captured `from`, so the start is the same whenever it is read.
  return Float(
      link, [from] { return from; }, std::move(set), to, duration);
}

Tween Tweens::Color(SpriteRenderer* r, ::Color to, float duration) {
  return r ? Colour(TweenKind::SpriteColor, r->gameObject(), r, to, duration, false) : Tween{};
}

Tween Tweens::Color(Graphic* g, ::Color to, float duration) {
  return g ? Colour(TweenKind::GraphicColor, g->gameObject(), g, to, duration, false) : Tween{};
}

Tween Tweens::Fade(SpriteRenderer* r, float alpha, float duration) {
  // The three zeros only fill the colour; alphaOnly marks that just the fourth value counts.
  return r ? Colour(TweenKind::SpriteColor, r->gameObject(), r, {0, 0, 0, alpha}, duration, true) : Tween{};
}

Tween Tweens::Fade(Graphic* g, float alpha, float duration) {
  return g ? Colour(TweenKind::GraphicColor, g->gameObject(), g, {0, 0, 0, alpha}, duration, true) : Tween{};
}

::Sequence Tweens::Sequence() {
  // A sequence begins without target, values or length; its timeline is 0 seconds long until
  // something is added.
  return ::Sequence(TweenManager::Create(TweenKind::Sequence, nullptr, nullptr, 0, nullptr, 0));
}
