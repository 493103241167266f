/*
 * Runs the shared life of a pickup: Init makes it visible and touchable, a touch by the runner
 * hides it and calls the subclass's Collision, and Update puts it away once it is passed. A
 * collected item stays active but hidden until then.
 */
#include "entities/GameItem.h"

#include "effects/EffectController.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"

namespace {
constexpr float kBehindPlayer = 4;
}  // namespace

void GameItem::Awake() {
  box_ = GetComponent<BoxCollider2D>();
}

void GameItem::Init() {
  // Installing first clears what a previous engine left in the tween pool.
  TweenManager::Install();
  // Stops tweens left from the last use before the item is shown again.
  TweenManager::Kill(gameObject());
  CollisionEnable();
  OnInit();
}

void GameItem::Show(bool on) {
  if (box_ != nullptr) box_->SetEnabled(on);
  for (GameObject* child : {imageSprite, shadowSprite, particle})
    if (child != nullptr) child->SetActive(on);
}

void GameItem::CollisionEnable() {
  Show(true);
}
void GameItem::CollisionDisable() {
  Show(false);
}

void GameItem::Update() {
  if (Environment::Instance().currentView == Environment::GameScreen::MenuUI) {
    gameObject()->SetActive(false);
    return;
  }
  const ControlLogic* logic = ControlLogic::instance;
  if (logic != nullptr && logic->player != nullptr &&
      transform().position().y <= logic->player->transform().position().y - kBehindPlayer) {
    // A collected item has its children switched off, so they are restored before the whole object
    // is put away.
    CollisionEnable();
    gameObject()->SetActive(false);
    return;
  }
  UpdateCallback();
}

void GameItem::OnTriggerEnter2D(Collider2D* other) {
  if (other == nullptr || other->gameObject()->tag != "Player") return;
  // Hiding first also turns the box off, so one hand-out gives its effect once.
  CollisionDisable();
  Collision();
}

void GameItem::ShowLabel(const char* text, Color color) const {
  if (EffectController::instance != nullptr)
    EffectController::instance->ShowEarnItemInfo(text, transform().position(), color);
}
