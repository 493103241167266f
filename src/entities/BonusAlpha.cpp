/*
 * Matches a letter code to its picture and, on pickup, plays the sound, counts the letter and
 * passes the code to ControlLogic. Until AlphaInit runs, the item counts as B.
 */
#include "entities/BonusAlpha.h"

#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "entities/EntityTally.h"
#include "run/ControlLogic.h"

void BonusAlpha::AlphaInit(int alphaType) {
  alphabet = alphaType;
  // Codes start at 701, so 703 gives index 2, the N image.
  const int i = alphaType - static_cast<int>(BONUS_ALPHA_BET::ALPHA_B);
  // A code outside the five letters keeps the last look rather than reading past the images.
  if (i < 0 || i >= static_cast<int>(images.size()) || imageSprite == nullptr) return;
  if (auto* r = imageSprite->GetComponent<SpriteRenderer>()) r->sprite = images[static_cast<size_t>(i)];
}

void BonusAlpha::Collision() {
  if (AudioSFXManager::instance != nullptr)
    AudioSFXManager::instance->PlaySFX(AudioSFXManager::instance->sfx_item_alphabet_earn);
  EntityTally::Count(EntityTally::Letter);
  if (ControlLogic::instance != nullptr) ControlLogic::instance->EarnBonusAlphabet(alphabet);
}
