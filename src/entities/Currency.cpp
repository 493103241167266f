/*
 * Takes a coin from spawn to pickup. CurrencyInit stops old tweens and shows it, a touch by the
 * player leads to EarnCurrency, and FixedUpdate pulls it in or retires it. A collected coin is
 * only hidden and its object stays active, until FixedUpdate finds it far enough behind the player
 * and deactivates it.
 */
#include "entities/Currency.h"

#include "audio/AudioSFXManager.h"
#include "effects/EffectController.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "entities/EntityTally.h"
#include "run/ControlLogic.h"
#include "storage/Inventory.h"

namespace {
constexpr float kBehindPlayer = 4;
constexpr float kMagnetReach = 2;
constexpr float kMagnetPull = 8;
}  // namespace

void Currency::Awake() {
  box_ = GetComponent<BoxCollider2D>();
}

void Currency::CurrencyInit() {
  // Installing first clears what a previous engine left in the tween pool.
  TweenManager::Install();
  TweenManager::Kill(gameObject());
  EnableObject();
}

// The collider switches together with the pictures, so a hidden coin cannot be touched and earned
// again.
void Currency::Show(bool on) {
  if (box_ != nullptr) box_->SetEnabled(on);
  if (sprite != nullptr) sprite->SetActive(on);
  if (shadow != nullptr) shadow->SetActive(on);
}

void Currency::EnableObject() {
  Show(true);
}
void Currency::DisableObejct() {
  Show(false);
}

void Currency::OnTriggerEnter2D(Collider2D* other) {
  if (other != nullptr && other->gameObject()->tag == "Player") EarnCurrency();
}

void Currency::EarnCurrency() {
  // Other currency types give nothing and stay visible.
  if (gameCurrency != CurrencyType::Coin) return;
  if (AudioSFXManager::instance != nullptr)
    AudioSFXManager::instance->PlaySFX(AudioSFXManager::instance->sfx_collect_coin);
  if (ControlLogic::instance != nullptr) ControlLogic::instance->IncreaseEarnCoin();
  EntityTally::Count(EntityTally::Coin);
  DisableObejct();
  if (EffectController::instance != nullptr) EffectController::instance->EarnCoinEffect(transform().position());
}

void Currency::FixedUpdate() {
  const ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr || logic->player == nullptr) return;
  const Vector3 player = logic->player->transform().position();
  const Vector3 coin = transform().position();
  // With the player at y = 10, a coin at 6 or lower is retired.
  if (coin.y <= player.y - kBehindPlayer) {
    gameObject()->SetActive(false);
    return;
  }
  // Only y is compared, so sideways distance does not matter. Each step covers a share of the gap
  // that is left, 0.02 * 8 = 16% at a fixed step of 0.02, so the pull slows as the coin gets
  // close.
  if (Inventory::Instance().IsItemHave(ItemType::PET_DOG) && coin.y - player.y < kMagnetReach)
    transform().SetPosition(coin + (player - coin) * (Time::fixedDeltaTime() * kMagnetPull));
}
