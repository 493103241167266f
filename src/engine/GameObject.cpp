/*
 * Runs the life of an object and its components: attaching, switching on and off with the
 * hierarchy, and teardown. SetActive and parent changes meet in RefreshActive, which recomputes
 * the effective state, calls the hooks and passes the change down to the children. The flags
 * awoken_, enabledCalled_ and started_ keep hooks from repeating, and they are set before the hook
 * runs because a hook may call back into this code.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
  // The engine may already be gone when the last objects are freed, hence the check.
  if (Engine::exists()) Engine::Current().NotifyObjectFreed(this);
  // Components go first (newest first), while the transform links are still whole.
  while (!components_.empty()) {
    Component* c = components_.back().get();
    if (Engine::exists()) {
      Engine::Current().coroutines().StopAllFor(c);
      Engine::Current().Unregister(c);
    }
    components_.pop_back();
  }
  if (transform_.parent_ != nullptr) {
    auto& sib = transform_.parent_->children_;
    // Without this the parent would keep a pointer into freed memory, since the transform is part
    // of this object.
    sib.erase(std::remove(sib.begin(), sib.end(), &transform_), sib.end());
    transform_.parent_ = nullptr;
  }
  for (Transform* c : transform_.children_) c->parent_ = nullptr;
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
  return Engine::Current().CreateObject(std::move(objectName), parent);
}

void GameObject::Destroy(GameObject* object) {
  if (object != nullptr) Engine::Current().DestroyLater(object);
}

GameObject* GameObject::Find(std::string_view objectName) { return Engine::Current().Find(objectName); }

void GameObject::Remember(const void* key, void* found) const {
  // The same type again replaces its old answer; otherwise the oldest answer makes room.
  for (Lookup& l : lookups_)
    if (l.key == key) {
      l = {key, found, components_.size()};
      return;
    }
  // The four slots are filled in turn, so a fifth type overwrites slot 0. An answer stored with 2
  // components, null included, no longer matches once there are 3.
  lookups_[nextLookup_] = {key, found, components_.size()};
  nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % kLookups);
}

// AddComponent calls this before Attach, so the hook bits are set when the engine registers the
// component.
void GameObject::SetFrameHooks(Component& c, uint8_t hooks) { c.frameHooks_ = hooks; }

// The owner and the list entry are set first so that Awake can already look up its siblings. On an
// inactive object Awake waits for the first activation.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  Engine& e = Engine::Current();
  e.Register(raw);
  if (e.deferringAwake()) {
    e.QueueAwake(raw);
  } else if (activeInHierarchy_) {
    raw->awoken_ = true;
    e.MarkMayRun(raw);
    raw->Awake();
    // Everything is tested again because Awake may have disabled the component, switched the
    // object off, or already caused OnEnable.
    if (raw->enabled_ && activeInHierarchy_ && !raw->enabledCalled_) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
      e.QueueStart(raw);
    }
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::OnParentChanged() { RefreshActive(); }

void GameObject::RefreshActive() {
  const Transform* p = transform_.parent();
  // An object under an inactive parent stays inactive whatever its own flag says, and the return
  // below then skips its children too.
  const bool now = activeSelf_ && (p == nullptr || p->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    Engine& e = Engine::Current();
    for (const auto& c : components_) e.MarkMayRun(c.get());
    transform_.ResetInterpolation();
    EnableComponents();
  } else {
    DisableComponents();
  }
  // Goes by index because hooks may add children while the loop runs.
  for (size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->gameObject_->RefreshActive();
}

void GameObject::EnableComponents() {
  Engine& e = Engine::Current();
  if (e.deferringAwake()) return;  // the pending Awake pass switches them on
  // Goes by index because Awake or OnEnable may add components and move the vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!activeInHierarchy_) return;  // an earlier hook switched us off again
    if (!c->awoken_) {
      c->awoken_ = true;
      e.MarkMayRun(c);
      c->Awake();
    }
    if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
      c->enabledCalled_ = true;
      c->OnEnable();
      // Start runs once in a component's life, while OnEnable runs at each activation.
      if (!c->started_) e.QueueStart(c);
    }
  }
}

void GameObject::DisableComponents() {
  Engine& e = Engine::Current();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Coroutines stop even for a component whose OnEnable never ran.
    e.coroutines().StopAllFor(c);
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void GameObject::MarkDestroy() {
  // Only sets flags; the return also ends the walk at a branch that is already marked.
  if (pendingDestroy_) return;
  pendingDestroy_ = true;
  for (Transform* c : transform_.children_) c->gameObject_->MarkDestroy();
}
