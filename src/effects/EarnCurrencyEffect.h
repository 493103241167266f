#pragma once
// A burst of coins or diamonds flying into the top menu's counter when currency is granted:
// a fixed set of pieces used in runs from startCount, starting over at the first when a burst
// would reach the end.
#include <vector>

#include "engine/Component.h"

class EarnCurrencyControl;
class Image;
struct Sprite;

class EarnCurrencyEffect : public Component {
 public:
  enum class CurrencyType { Coin = 0, Dia = 1 };

  const Sprite* diaImage = nullptr;
  const Sprite* coinImage = nullptr;
  // The pieces, each with an image and an EarnCurrencyControl (set in the scene).
  std::vector<GameObject*> child;
  CurrencyType type = CurrencyType::Coin;
  int startCount = 0;
  // Where the pieces fly: the top menu's counter labels (set in the scene).
  GameObject* coinLabel = nullptr;
  GameObject* diamondLabel = nullptr;

  void ShowCurrency(CurrencyType t, int count);
};
