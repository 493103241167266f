#pragma once
// Scene changes other than the intro's: a cross-fade load by scene index and the delayed load
// of the main scene behind the keyhole (used by a scrolling home screen).
#include "engine/Component.h"

class GameObject;

class SceneLoader : public Component {
 public:
  GameObject* keyholeManager = nullptr;  // carries the keyhole transition
  GameObject* crossFadeObject = nullptr;  // its animator's trigger "Start" starts the fade
  float transitionTime = 0.5f;

  void StartSceneLoad();
  void LoadScene(int index);
  void MainSceneLoad();
  void MainSceneLoadKeyHole(GameObject* target);

 private:
  Coroutine LoadSceneSequence(int index);
  Coroutine LoadKeyholeScene();
};
