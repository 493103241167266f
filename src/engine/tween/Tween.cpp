/*
 * Looks up the slot behind the handle on each call and reads or changes it in place; a stale
 * handle finds none, so setters do nothing and queries return false or 0. Settings that shape
 * start values or length are refused once the tween has started, while pausing, easing and link
 * settings can still change as it runs.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

bool Tween::valid() const { return TweenManager::Find(*this) != nullptr; }

bool Tween::IsActive() const {
  const TweenSlot* s = TweenManager::Find(*this);
  return s != nullptr && s->state == TweenSlot::State::Live;
}

bool Tween::IsPlaying() const {
  const TweenSlot* s = TweenManager::Find(*this);
  return s != nullptr && s->state == TweenSlot::State::Live && s->started && !s->paused;
}

float Tween::Elapsed() const {
  const TweenSlot* s = TweenManager::Find(*this);
  return s ? s->time : 0.0f;
}

float Tween::Duration() const {
  const TweenSlot* s = TweenManager::Find(*this);
  return s ? TweenManager::FullDuration(*s) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenSlot* s = TweenManager::Find(*this)) {
    s->ease = ease;
    // A curve wins over the named ease in TweenManager::Goto, so it must be cleared for this ease
    // to show.
    s->curve = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve* curve) {
  if (TweenSlot* s = TweenManager::Find(*this)) s->curve = curve;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Joining a sequence fixes a tween's place and length there, so a later delay would no longer
  // match the timeline. A negative delay counts as none.
  if (TweenSlot* s = TweenManager::Find(*this); s && !s->started && s->parent < 0) s->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenSlot* s = TweenManager::Find(*this); s && !s->started && s->parent < 0) {
    // Zero loops count as one pass.
    s->loops = count == 0 ? 1 : count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenSlot* s = TweenManager::Find(*this); s && !s->started) s->relative = relative;
  return *this;
}

Tween& Tween::From() {
  if (TweenSlot* s = TweenManager::Find(*this); s && !s->started) s->isFrom = true;
  return *this;
}

Tween& Tween::SetLink(GameObject* object, WhenInactive behaviour) {
  if (TweenSlot* s = TweenManager::Find(*this)) {
    // Moves just the pausing and killing to this object; values are still written to the tween's
    // subject.
    s->target = object;
    s->whenInactive = behaviour;
  }
  return *this;
}

Tween& Tween::SetInactiveBehaviour(WhenInactive behaviour) {
  if (TweenSlot* s = TweenManager::Find(*this)) s->whenInactive = behaviour;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (TweenSlot* s = TweenManager::Find(*this)) s->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  // Not from inside a tween's action once running: it may be the one being called.
  if (TweenSlot* s = TweenManager::Find(*this); s && (!s->started || !TweenManager::inCallback()))
    s->onComplete = std::move(action);
  return *this;
}

void Tween::Pause() {
  if (TweenSlot* s = TweenManager::Find(*this)) s->paused = true;
}

void Tween::Play() {
  if (TweenSlot* s = TweenManager::Find(*this)) s->paused = false;
}

void Tween::Kill(bool complete) { TweenManager::KillTween(*this, complete); }
