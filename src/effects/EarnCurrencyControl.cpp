/*
 * Flies one piece in three stages run by a coroutine: a short random wait, a tweened burst to a
 * random offset, then a homing loop stepped once per fixed update. The piece's destination is
 * stored before its object is activated, because OnEnable resets the position and starts the
 * coroutine.
 */
#include "effects/EarnCurrencyControl.h"

#include "audio/AudioSFXManager.h"
#include "effects/EffectController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kStartDelayMin = 0.08f, kStartDelayMax = 0.2f;
constexpr float kBurstMin = 0.2f, kBurstMax = 0.5f;
constexpr int kBurstReachMin = -50, kBurstReachEnd = 50;
constexpr float kBurstSettle = 0.08f;
}  // namespace

void EarnCurrencyControl::Awake() {
  rect_ = GetComponent<RectTransform>();
}

void EarnCurrencyControl::ShowCurrency(GameObject* dest) {
  destination = dest;
  gameObject()->SetActive(true);
}

void EarnCurrencyControl::OnEnable() {
  if (rect_ == nullptr) return;
  // Installing first clears what a previous engine left in the tween pool.
  TweenManager::Install();
  // A tween left from an earlier flight would keep moving the piece after the reset below.
  TweenManager::Kill(gameObject());
  rect_->anchoredPosition = {0, 0};
  StartCoroutine(Fly());
}

Coroutine EarnCurrencyControl::Fly() {
  co_await WaitSeconds{Random::Range(kStartDelayMin, kStartDelayMax)};
  const float d = Random::Range(kBurstMin, kBurstMax);
  const float a = static_cast<float>(Random::Range(kBurstReachMin, kBurstReachEnd));
  const float b = static_cast<float>(Random::Range(kBurstReachMin, kBurstReachEnd));
  Tweens::AnchorMove(rect_, {a, b}, d);
  // Waits 0.08 s longer than the burst, so the tween has ended before the loop starts writing the
  // same position.
  co_await WaitSeconds{d + kBurstSettle};
  const auto* dest = destination != nullptr ? destination->GetComponent<RectTransform>() : nullptr;
  for (;;) {
    // Without a destination the piece arrives where the burst left it.
    if (dest == nullptr) break;
    const Vector2 gap = dest->CanvasCenter() - rect_->CanvasCenter();
    if (gap.magnitude() < kArriveDistance) break;
    // With a fixed step of 0.02 s the factor is 0.26, so a gap of 200 shrinks to 148, 110, 81, 60
    // and 44, which is under kArriveDistance. The clamp stops a long step from overshooting.
    rect_->anchoredPosition += gap * Mathf::Clamp01(kHoming * Time::fixedDeltaTime());
    co_await WaitFixed{};
  }
  Arrive();
}

void EarnCurrencyControl::Arrive() {
  if (AudioSFXManager* sfx = AudioSFXManager::instance) {
    if (currencyType == CurrencyType::Dia)
      sfx->PlaySFXCollectDia();
    else
      sfx->PlaySFXCollectCoin();
  }
  if (EffectController::instance != nullptr) EffectController::instance->ShowEarnEffectCoin(rect_->CanvasCenter());
  gameObject()->SetActive(false);
}
