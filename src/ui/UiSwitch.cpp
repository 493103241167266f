/*
 * Wraps activation and animator parameters so that callers need no null checks: writes to a null
 * object or one without an Animator are dropped, and reads give 0 or false.
 */
#include "ui/UiSwitch.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

void UiSwitch::Show(GameObject* go, bool on) {
  if (go != nullptr && go->activeSelf() != on) go->SetActive(on);
}

bool UiSwitch::Shown(const GameObject* go) { return go != nullptr && go->activeSelf(); }

void UiSwitch::SetInt(GameObject* go, std::string_view name, int value) {
  if (go == nullptr) return;
  if (auto* a = go->GetComponent<Animator>()) a->SetInteger(name, value);
}

void UiSwitch::SetBool(GameObject* go, std::string_view name, bool value) {
  if (go == nullptr) return;
  if (auto* a = go->GetComponent<Animator>()) a->SetBool(name, value);
}

// A result of 0 can mean a missing object or animator as well as a parameter that really is 0.
int UiSwitch::GetInt(const GameObject* go, std::string_view name) {
  const Animator* a = go != nullptr ? go->GetComponent<Animator>() : nullptr;
  return a != nullptr ? a->GetInteger(name) : 0;
}

bool UiSwitch::GetBool(const GameObject* go, std::string_view name) {
  const Animator* a = go != nullptr ? go->GetComponent<Animator>() : nullptr;
  return a != nullptr && a->GetBool(name);
}
