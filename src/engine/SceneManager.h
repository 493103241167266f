#pragma once
// Loads scenes by index, at once (at the end of this frame) or in the background with
// activation held until the caller allows it. Objects marked DontDestroyOnLoad live on.
#include <memory>
#include <string>
#include <vector>

class Scene;
class GameObject;

using SceneBuilder = void (*)(Scene&);

struct AsyncOperation {
  float progress = 0;           // reaches 0.9 and waits there while activation is held
  bool isDone = false;
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  static void Register(int index, const char* name, SceneBuilder build);
  static void LoadScene(int index);
  static AsyncOperation* LoadSceneAsync(int index);
  static int activeSceneIndex();
  static Scene* activeScene();
  static void DontDestroyOnLoad(GameObject* object);
  static void ClearRegistry();
};
