/*
 * Owns a scene's objects in a vector that keeps creation order, and raises the revision when its
 * contents change. Objects leave either alive through Take or by being destroyed here.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::Add(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  ++revision_;
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

std::unique_ptr<GameObject> Scene::Take(GameObject* object) {
  for (auto& o : objects_) {
    if (o.get() == object) {
      std::unique_ptr<GameObject> out = std::move(o);
      ++revision_;
      // Erasing the emptied slot invalidates the loop's iterators, which is why the function
      // returns straight afterwards.
      objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
      return out;
    }
  }
  return nullptr;
}

GameObject* Scene::Find(const std::string& objectName) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->destroyed() && o->name == objectName) return o.get();
  return nullptr;
}

void Scene::RemoveDestroyed() {
  // Children are destroyed before their parents so no transform points at a freed one.
  for (size_t i = objects_.size(); i-- > 0;) {
    if (objects_[i] && objects_[i]->destroyed()) {
      // Only the slot is emptied here. Compacting after the loop keeps the remaining indices valid
      // during the walk.
      objects_[i].reset();
      ++revision_;
    }
  }
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
}

// Removes from the back, so the newest objects are destroyed first.
void Scene::DestroyAll() {
  while (!objects_.empty()) objects_.pop_back();
  ++revision_;
}
