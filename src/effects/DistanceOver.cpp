/*
 * Scales the banner from 0.6 to 1.15 in a quarter of a second, then hides it from a coroutine.
 */
#include "effects/DistanceOver.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kStartScale = 0.6f, kPopScale = 1.15f, kPopSeconds = 0.25f, kHoldSeconds = 1.5f;
}  // namespace

void DistanceOver::ShowDialog(std::string_view s) {
  if (label != nullptr) label->text = s;
  gameObject()->SetActive(true);
  transform().localScale = {kStartScale, kStartScale, 1};
  Tweens::Scale(transform(), kPopScale, kPopSeconds);
  StartCoroutine(Play());
}

Coroutine DistanceOver::Play() {
  // The hold counts from the show, so about 1.25 s remain once the pop is over.
  co_await WaitSeconds{kHoldSeconds};
  HideEffect();
}

void DistanceOver::HideEffect() { gameObject()->SetActive(false); }
