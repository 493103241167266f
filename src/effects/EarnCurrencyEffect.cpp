/*
 * Launches a burst by taking consecutive pieces from child and giving each its sprite, type and
 * destination before it flies.
 */
#include "effects/EarnCurrencyEffect.h"

#include <algorithm>

#include "effects/EarnCurrencyControl.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

void EarnCurrencyEffect::ShowCurrency(CurrencyType t, int count) {
  const int last = static_cast<int>(child.size()) - 1;
  if (last <= 0 || count <= 0) return;
  count = std::min(count, last);
  // With 21 pieces last is 20, so startCount 15 and a count of 5 give end 20, and the burst takes
  // pieces 0 to 4 instead.
  int end = startCount + count;
  if (end >= last) {
    startCount = 0;
    end = count;
  }
  type = t;
  GameObject* destination = t == CurrencyType::Dia ? diamondLabel : coinLabel;
  const Sprite* sprite = t == CurrencyType::Dia ? diaImage : coinImage;
  const auto pieceType =
      t == CurrencyType::Dia ? EarnCurrencyControl::CurrencyType::Dia : EarnCurrencyControl::CurrencyType::Coin;
  for (int i = startCount; i < end; ++i) {
    GameObject* piece = child[static_cast<size_t>(i)];
    if (piece == nullptr) continue;
    if (auto* image = piece->GetComponent<Image>()) image->sprite = sprite;
    if (auto* control = piece->GetComponent<EarnCurrencyControl>()) {
      // Set before ShowCurrency, which starts the flight; Arrive picks its sound by this type.
      control->currencyType = pieceType;
      control->ShowCurrency(destination);
    }
  }
  startCount += count;
}
