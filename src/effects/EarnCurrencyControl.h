#pragma once
// One flying piece of a currency burst: bursts out a little, then homes in on its counter,
// where it plays the collect sound and the arrival burst and hides.
#include "engine/Component.h"

class RectTransform;

class EarnCurrencyControl : public Component {
 public:
  enum class CurrencyType { Coin = 0, Dia = 1 };
  static constexpr float kArriveDistance = 50;
  static constexpr float kHoming = 13;

  CurrencyType currencyType = CurrencyType::Coin;
  GameObject* destination = nullptr;

  void ShowCurrency(GameObject* dest);

  void Awake() override;
  void OnEnable() override;

 private:
  Coroutine Fly();
  void Arrive();
  RectTransform* rect_ = nullptr;
};
