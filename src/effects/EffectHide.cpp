/*
 * Starts a coroutine on each enable that switches the object off after kShowSeconds.
 */
#include "effects/EffectHide.h"

#include "engine/GameObject.h"

void EffectHide::OnEnable() {
  StartCoroutine(HideLater());
}

Coroutine EffectHide::HideLater() {
  co_await WaitSeconds{kShowSeconds};
  gameObject()->SetActive(false);
}
