/*
 * Forwards each scene call to the current Engine, which holds the registry and the active scene;
 * nothing is stored here.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

void SceneManager::Register(int index, const char* name, SceneBuilder build) {
  Engine::Current().RegisterScene(index, name, build);
}
void SceneManager::LoadScene(int index) { Engine::Current().LoadScene(index); }
AsyncOperation* SceneManager::LoadSceneAsync(int index) { return Engine::Current().LoadSceneAsync(index); }
// Needs an active scene, since the pointer is dereferenced unchecked; activeScene returns that
// pointer as it is.
int SceneManager::activeSceneIndex() { return Engine::Current().activeScene()->buildIndex(); }
Scene* SceneManager::activeScene() { return Engine::Current().activeScene(); }
void SceneManager::DontDestroyOnLoad(GameObject* object) { Engine::Current().KeepAcrossLoads(object); }
void SceneManager::ClearRegistry() { Engine::Current().ClearScenes(); }
