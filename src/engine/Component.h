#pragma once
// Base of every piece of game behaviour attached to a GameObject. The engine calls the
// lifecycle hooks in the order of a frame; coroutines started here belong to the object
// and stop when it is deactivated or destroyed.
#include <cstdint>
#include <type_traits>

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

  // The per-frame hooks a class overrides, one bit each: the engine's passes visit a
  // component only for the hooks its class has (the others are empty).
  static constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
  static constexpr uint8_t kAllHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
  template <class T>
  static constexpr uint8_t HooksOf();
  uint8_t frameHooks() const { return frameHooks_; }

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
  uint8_t frameHooks_ = kAllHooks;  // set by AddComponent from the concrete class
  uint32_t startsQueued_ = 0;       // its places in the engine's start queue
  uint32_t registryIndex_ = 0;
};

// &T::Update names the nearest class that declares Update: Component's own (empty) one
// unless T or a class between overrides it.
template <class T>
constexpr uint8_t Component::HooksOf() {
  using Base = void (Component::*)();
  uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Base>) hooks |= kFixedUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::Update), Base>) hooks |= kUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Base>) hooks |= kLateUpdateHook;
  return hooks;
}

#include "engine/GameObject.h"

// Inline: the engine asks it of every registered component in each pass of a frame.
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && owner_ != nullptr && owner_->activeInHierarchy() && !destroyed_;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
