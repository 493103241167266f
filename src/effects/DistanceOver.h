#pragma once
// The distance banner of the run ("{0}m 돌파!"): shown with its text, pops in, and hides
// itself when its little animation ends.
#include <string_view>

#include "engine/Component.h"

class Text;

class DistanceOver : public Component {
 public:
  Text* label = nullptr;
  void ShowDialog(std::string_view s);
  void HideEffect();

 private:
  Coroutine Play();
};
