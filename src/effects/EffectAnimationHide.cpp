/*
 * Switches the object off on kEndEvent and ignores other event names.
 */
#include "effects/EffectAnimationHide.h"

#include "engine/GameObject.h"

void EffectAnimationHide::OnAnimationEvent(std::string_view name) {
  if (name == kEndEvent) gameObject()->SetActive(false);
}
