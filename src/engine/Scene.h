#pragma once
// A loaded scene: the objects it owns, in creation order. Scene 0 is the intro, scene 1
// the main scene; a builder function fills a scene with its objects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GameObject;

class Scene {
 public:
  Scene(int buildIndex, std::string sceneName) : buildIndex_(buildIndex), name_(std::move(sceneName)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  GameObject* Add(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Take(GameObject* object);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  GameObject* Find(const std::string& name) const;  // active objects only
  void RemoveDestroyed();
  void DestroyAll();
  // Changes whenever an object joins or leaves, so a reader can keep lists made from it.
  uint64_t revision() const { return revision_; }

 private:
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  uint64_t revision_ = 0;
};
