#pragma once
// A coin picked up on the track flying to the coin counter on the screen; it hides itself
// after a second.
#include "engine/Component.h"

class RectTransform;

class CoinEarnEffect : public Component {
 public:
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kLifeSeconds = 1;
  GameObject* target = nullptr;

  void InitCoinEarnEffect(GameObject* t) { target = t; }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  RectTransform* rect_ = nullptr;
  float timer_ = 0;
};
