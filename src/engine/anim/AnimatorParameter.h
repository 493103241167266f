#pragma once
// A named value an Animator keeps for its controller's conditions: float, int, bool or trigger.
#include <cstdint>
#include <string>

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;
};
