/*
 * Loads scenes after a wait held in a coroutine on this component, which leaves time for a
 * transition to play. MainSceneLoad differs: it only starts the keyhole's entry and calls no scene
 * load itself.
 */
#include "ui/SceneLoader.h"

#include "effects/EffectKeyholeControl.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "run/Environment.h"

namespace {
constexpr float kKeyholeSceneDelay = 2.5f;
}  // namespace

void SceneLoader::StartSceneLoad() { LoadScene(Environment::START_SCENE_NUMBER); }

void SceneLoader::LoadScene(int index) { StartCoroutine(LoadSceneSequence(index)); }

Coroutine SceneLoader::LoadSceneSequence(int index) {
  if (crossFadeObject != nullptr)
    if (auto* a = crossFadeObject->GetComponent<Animator>()) a->SetTrigger("Start");
  // The wait is kept even without a fade object, so the load comes transitionTime seconds after
  // the call, 0.5 by default.
  co_await WaitSeconds{transitionTime};
  SceneManager::LoadScene(index);
}

void SceneLoader::MainSceneLoad() {
  TweenManager::KillAll();
  if (keyholeManager != nullptr)
    if (auto* k = keyholeManager->GetComponent<EffectKeyholeControl>()) k->KeyHoleEnter();
}

// Tweens stop at once, at the start of the 2.5 s wait and not at the scene change.
void SceneLoader::MainSceneLoadKeyHole(GameObject* /*target*/) {
  TweenManager::KillAll();
  StartCoroutine(LoadKeyholeScene());
}

Coroutine SceneLoader::LoadKeyholeScene() {
  co_await WaitSeconds{kKeyholeSceneDelay};
  SceneManager::LoadScene(Environment::MAIN_SCENE_NUMBER);
}
