#pragma once
// A player that plays the run by itself through touches only, as a person would: it touches
// down to start, then drags left and right toward enemies, coins and items and away from
// obstacles, reading the world only to decide. Its own random stream keeps it deterministic
// for a given seed without disturbing the game's.
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

class ControlLogic;

class RunAutopilot : public InputSource {
 public:
  explicit RunAutopilot(uint64_t seed);
  void Poll(std::vector<InputEvent>& out) override;

  // What the autopilot makes of an object on the track: sought, avoided or ignored.
  enum class Interest { None, Seek, Avoid };
  static Interest Classify(const GameObject& object);

 private:
  void StartRun(std::vector<InputEvent>& out, const ControlLogic& logic);
  void Steer(std::vector<InputEvent>& out, Vector3 player);
  float ChooseTargetX(Vector3 player);
  float WeaveX();
  void Press(std::vector<InputEvent>& out, float x, float y);
  void Lift(std::vector<InputEvent>& out);
  uint32_t NextRandom();
  float RandomRange(float lo, float hi);

  uint64_t state_;
  bool down_ = false;
  float fingerX_ = 0, fingerY_ = 0;  // reference pixels, origin top left
  int waitFrames_ = 0;
  float weavePhase_ = 0;
  float weaveRate_ = 0;
  float weaveWidth_ = 0;
};
