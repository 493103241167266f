/*
 * Switches a component on and off, and forwards its coroutine calls to the engine's scheduler with
 * the component as owner.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (on && Engine::exists()) Engine::Current().MarkMayRun(this);
  // Before Awake or under an inactive object only the flag changes and no hook runs.
  if (owner_ == nullptr || !owner_->activeInHierarchy() || !awoken_) return;
  if (on && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
    if (!started_) Engine::Current().QueueStart(this);
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    // enabled_ is already false here, so a coroutine started from OnDisable is refused by the
    // scheduler.
    Engine::Current().coroutines().StopAllFor(this);
    OnDisable();
  }
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
  return Engine::Current().coroutines().Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) {
  if (id != 0) Engine::Current().coroutines().Stop(id);
}

void Component::StopAllCoroutines() { Engine::Current().coroutines().StopAllFor(this); }
