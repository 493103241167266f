#pragma once
// The "{0}m 돌파!" milestone banner: pops in with the distance reached and hides itself when
// its little animation ends.
#include "engine/Component.h"

class Text;

class DistanceOver : public Component {
 public:
  Text* label = nullptr;

  void ShowDialog(int metres);
  void HideEffect();

 private:
  Coroutine Play();
};
