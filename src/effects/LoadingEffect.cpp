/*
 * Plays the sound picked by effectType whenever the object is enabled, or none without an audio
 * manager.
 */
#include "effects/LoadingEffect.h"

#include "audio/AudioSFXManager.h"

void LoadingEffect::OnEnable() {
  AudioSFXManager* sfx = AudioSFXManager::instance;
  if (sfx == nullptr) return;
  switch (effectType) {
    case Type::Nuke:
      sfx->PlaySFXNuke();
      break;
    case Type::HitEffect:
      sfx->PlaySFXRandomHit();
      break;
    case Type::None:
      break;
  }
}
