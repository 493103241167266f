#pragma once
// A coin on the track: adds 1, 3 or 5 coins by stage when touched; with the dog pet it
// glides to the runner once it is within 2 units ahead.
#include "engine/Component.h"

class BoxCollider2D;

class Currency : public Component {
 public:
  enum class CurrencyType { Coin = 0, Gem = 1 };

  CurrencyType gameCurrency = CurrencyType::Coin;
  GameObject* sprite = nullptr;
  GameObject* shadow = nullptr;

  void CurrencyInit();
  void EnableObject();
  void DisableObejct();
  void EarnCurrency();

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void Show(bool on);
  BoxCollider2D* box_ = nullptr;
};
