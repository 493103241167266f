#pragma once
// Makes the main camera follow the running player and shakes it when the player strikes an
// enemy or is hit.
#include "engine/Component.h"
#include "engine/tween/Tween.h"

class CameraShakeLogic : public Component {
 public:
  GameObject* myMainCamera = nullptr;
  float duration = 0.03f;
  float strength = 1.0f;
  int vibro = 1;

  void FixedUpdate() override;
  void LateUpdate() override;

  void CameraShake();

 private:
  void StartShake();
  bool ShakeRunning() const;
  Tween shake_;
};
