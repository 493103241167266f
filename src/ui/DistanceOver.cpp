/*
 * Shows the milestone banner: ShowDialog fills, activates and pops it, and Play has HideEffect
 * deactivate it after 1.5 seconds.
 */
#include "ui/DistanceOver.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/HudWidgets.h"

namespace {
constexpr float kPopScale = 1.15f, kPopSeconds = 0.25f, kHoldSeconds = 1.5f;
}  // namespace

void DistanceOver::ShowDialog(int metres) {
  HudWidgets::SetLabel(label, "%dm 돌파!", metres);
  gameObject()->SetActive(true);
  // The previous pop left the scale at 1.15; resetting it makes each showing grow from 0.6.
  transform().localScale = {0.6f, 0.6f, 1};
  Tweens::Scale(transform(), kPopScale, kPopSeconds);
  StartCoroutine(Play());
}

Coroutine DistanceOver::Play() {
  co_await WaitSeconds{kHoldSeconds};
  HideEffect();
}

void DistanceOver::HideEffect() { gameObject()->SetActive(false); }
