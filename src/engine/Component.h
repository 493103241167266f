#pragma once
// Base of every piece of game behaviour attached to a GameObject. The engine calls the
// lifecycle hooks in the order of a frame; coroutines started here belong to the object
// and stop when it is deactivated or destroyed.
#include <cstdint>

#include "engine/Coroutine.h"

class GameObject;
class Transform;
class Collider2D;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;

  // A behaviour's own switch; it only runs while enabled and its object is active.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Runs the coroutine to its first wait now, then resumes it as it asks.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();
  int runningCoroutines() const { return runningCoroutines_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class CoroutineScheduler;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  int runningCoroutines_ = 0;
  uint32_t registryIndex_ = 0;
};

#include "engine/GameObject.h"

// Inline: the engine asks it of every registered component in each pass of a frame.
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && owner_ != nullptr && owner_->activeInHierarchy() && !destroyed_;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
