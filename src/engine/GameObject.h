#pragma once
// A named thing in a scene: tag, layer, active flag, a Transform and its components.
// Objects are owned by their scene; everyone else holds plain pointers that stay valid
// for the scene's life.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Transform.h"

class Component;
class Scene;

class GameObject {
 public:
  explicit GameObject(std::string objectName);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Creates an object in the scene being built or the active scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  static GameObject* Create(std::string name, GameObject* parent) {
    return Create(std::move(name), parent ? &parent->transform() : nullptr);
  }
  // Removed at the end of the frame, with all its children.
  static void Destroy(GameObject* object);
  // Finds an active object by name in the loaded scenes.
  static GameObject* Find(std::string_view name);
  bool destroyed() const { return pendingDestroy_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    SetFrameHooks(*raw, T::template HooksOf<T>());
    Attach(std::move(c));
    return raw;
  }
  // The first component that is a T (derived types count), in the order they were added.
  // Answers are remembered per object, so the lookups made every frame (a collider asking
  // for its body, a widget for its rectangle) skip the casts.
  template <class T>
  T* GetComponent() const {
    const void* key = &kTypeKey<T>;
    for (const Lookup& l : lookups_)
      if (l.key == key && l.components == components_.size()) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (const auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get())) != nullptr) break;
    Remember(key, const_cast<void*>(static_cast<const void*>(found)));
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  // Set by the transform when the parent changes.
  void OnParentChanged();

 private:
  friend class Scene;
  friend class Engine;
  void Attach(std::unique_ptr<Component> c);
  static void SetFrameHooks(Component& c, uint8_t hooks);
  void RefreshActive();
  void EnableComponents();
  void DisableComponents();
  void MarkDestroy();

  // One address per component type, the key of the lookups remembered below.
  template <class T>
  static constexpr char kTypeKey = 0;
  // A remembered GetComponent answer (found may be null); it holds while the object has the
  // same number of components, as components are only ever added (or freed with the object).
  struct Lookup {
    const void* key = nullptr;
    void* found = nullptr;
    size_t components = 0;
  };
  static constexpr size_t kLookups = 4;
  void Remember(const void* key, void* found) const;

  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
  mutable Lookup lookups_[kLookups];
  mutable uint8_t nextLookup_ = 0;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* c : transform_.children())
    if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (Transform* c : transform_.children()) c->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}
