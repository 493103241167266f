#include "world/HomeMenuControl.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "ui/SceneLoader.h"
#include "ui/StartMenuControl.h"

namespace {
// The loop of the map pictures in canvas units: a picture at or below the bottom starts again
// at the top.
constexpr float kMapBottomY = -2450.0f;
constexpr float kMapTopY = 7500.0f;
// The tumble moves this fraction of the remaining way per second, until the player is less
// than kTumbleStopBelow units below the target.
constexpr float kTumbleRate = 1.4f;
constexpr float kTumbleStopBelow = 80.0f;
}  // namespace

namespace {
// A picture on a canvas is placed by its anchored position, a scene object by its local one;
// either way it is the object's place in its parent.
Vector3 LocalOf(const GameObject* go) {
  if (const auto* rt = go->GetComponent<RectTransform>()) return {rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
  return go->transform().localPosition;
}

void SetLocal(GameObject* go, Vector3 p) {
  if (auto* rt = go->GetComponent<RectTransform>()) {
    rt->anchoredPosition = {p.x, p.y};
    return;
  }
  go->transform().localPosition = p;
}
}  // namespace

bool HomeMenuControl::IsHomeShowing() {
  return StartMenuControl::instance != nullptr &&
         StartMenuControl::instance->currentOpenMenu == StartMenuControl::OpenMenu::Home;
}

void HomeMenuControl::FixedUpdate() {
  if (IsHomeShowing()) MapScrolling();
}

void HomeMenuControl::MapScrolling() {
  const float step = mapSpeed * Time::fixedDeltaTime();
  for (GameObject* map : maps) {
    if (map == nullptr) continue;
    Vector3 at = LocalOf(map);
    if (at.y <= kMapBottomY)
      at = {0, kMapTopY, 0};
    else
      at.y -= step;
    SetLocal(map, at);
  }
}

void HomeMenuControl::GoTumble() {
  if (StartMenuControl* menu = StartMenuControl::instance) {
    menu->HideBottomTabMenu();
    menu->HideTopTabMenu();
    menu->HidePlayButton();
  }
  if (player != nullptr)
    if (auto* animator = player->GetComponent<Animator>()) animator->SetInteger("state", 1);
  StartCoroutine(Tumble());
  // The main scene loads after a short wait, while the tumble plays.
  if (sceneLoader != nullptr)
    if (auto* loader = sceneLoader->GetComponent<SceneLoader>()) loader->MainSceneLoadKeyHole(target);
}

Coroutine HomeMenuControl::Tumble() {
  if (player == nullptr || target == nullptr) co_return;
  for (;;) {
    const Vector3 at = LocalOf(player);
    const Vector3 goal = LocalOf(target);
    if (at.y > goal.y - kTumbleStopBelow) co_return;
    const float t = std::clamp(kTumbleRate * Time::fixedDeltaTime(), 0.0f, 1.0f);
    SetLocal(player, at + (goal - at) * t);
    co_await WaitFixed{};
  }
}
