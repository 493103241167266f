#pragma once
// For managers that live across scene loads: the first one becomes the class's instance
// and is kept; a copy met later (the intro scene built again) removes itself.
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

// Call from Awake. Returns false for a copy, which is then on its way out.
template <class T>
bool ClaimKeptInstance(T*& instance, T* self) {
  if (instance != nullptr && instance != self) {
    GameObject::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  SceneManager::DontDestroyOnLoad(self->gameObject());
  return true;
}

// Call from OnDestroy (and the destructor): only the instance itself clears the slot.
template <class T>
void ReleaseKeptInstance(T*& instance, const T* self) {
  if (instance == self) instance = nullptr;
}
