#pragma once
// The home screen's moving background: the map pictures scroll down in a loop while the home
// menu shows, and leaving through the start control tumbles the player towards a target.
#include <vector>

#include "engine/Component.h"

class GameObject;

class HomeMenuControl : public Component {
 public:
  static constexpr float kDefaultMapSpeed = 500.0f;

  GameObject* sceneLoader = nullptr;
  float mapSpeed = kDefaultMapSpeed;  // canvas units per second
  GameObject* target = nullptr;
  GameObject* player = nullptr;
  std::vector<GameObject*> maps;

  void FixedUpdate() override;
  void MapScrolling();
  // Leaves the home screen: the menus hide and the player tumbles while the main scene loads.
  void GoTumble();
  void ChangeMap() {}
  void ChangePlayerSkin() {}

 private:
  static bool IsHomeShowing();
  Coroutine Tumble();
};
