#pragma once
// A player that plays whole sessions by itself through touches and button presses only, as a
// person would: it finds its way through the menus into a run, touches down to start, then drags
// left and right toward enemies, coins and items and away from obstacles, reading the world
// only to decide. Its own random stream keeps it deterministic for a given seed.
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "run/RunAutopilotNavigator.h"

class ControlLogic;
class Scene;

class RunAutopilot : public InputSource {
 public:
  // `click` presses a button by name; by default the same path as a script's click.
  explicit RunAutopilot(uint64_t seed, RunAutopilotNavigator::Click click = &RunAutopilotNavigator::PressByName);
  void Poll(std::vector<InputEvent>& out) override;

  // What the autopilot makes of an object on the track: sought, avoided or ignored.
  enum class Interest { None, Seek, Avoid };
  static Interest Classify(const GameObject& object);
  RunAutopilotNavigator& navigator() { return navigator_; }

 private:
  void StartRun(std::vector<InputEvent>& out, const ControlLogic& logic);
  void Steer(std::vector<InputEvent>& out, Vector3 player);
  float ChooseTargetX(Vector3 player);
  void GatherCandidates();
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
  // The scene's objects it may seek or avoid (by tag, which objects get when they are made),
  // in scene order; gathered again whenever an object joins or leaves the scene.
  struct Candidate {
    const GameObject* object;
    Interest interest;
  };
  std::vector<Candidate> candidates_;
  const Scene* candidatesScene_ = nullptr;
  uint64_t candidatesRevision_ = 0;
  RunAutopilotNavigator navigator_;  // last: it draws from the stream above
};
