#include "effects/CoinEarnEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void CoinEarnEffect::Awake() {
  rect_ = GetComponent<RectTransform>();
}

void CoinEarnEffect::OnEnable() {
  timer_ = 0;
  if (rect_ == nullptr || target == nullptr) return;
  const auto* to = target->GetComponent<RectTransform>();
  if (to == nullptr) return;
  // A flight reused before it ended starts from where it is now, towards the target again.
  // Installing first clears what a previous engine left in the tween pool.
  TweenManager::Install();
  TweenManager::Kill(gameObject());
  Tweens::AnchorMove(rect_, to->anchoredPosition, kFlySeconds);
}

void CoinEarnEffect::FixedUpdate() {
  timer_ += Time::fixedDeltaTime();
  if (timer_ >= kLifeSeconds) gameObject()->SetActive(false);
}
