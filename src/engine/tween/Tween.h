#pragma once
// A handle to one running tween (or sequence) in the tween pool. Handles are small values;
// once the tween ends or is killed its slot is reused and old handles quietly do nothing.
// Configure a tween right after creating it: delay, loops, relative and From only matter
// before it starts (it starts at its first update after the delay).
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

class AnimationCurve;
class GameObject;

enum class LoopType : uint8_t {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // every other loop runs back
};

enum class RotateMode : uint8_t {
  Shortest,  // the short way round to the target angle
  Full,      // exactly the given angle difference: 0 to 360 is one whole turn
};

// What a tween does while the object it works on is inactive.
enum class WhenInactive : uint8_t { Pause, Kill, Run };

class Tween {
 public:
  Tween() = default;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

  bool valid() const;      // refers to a live or just-finished tween
  bool IsActive() const;   // still running (possibly waiting out its delay or paused)
  bool IsPlaying() const;  // active, past its delay and not paused
  float Elapsed() const;   // seconds run, delay included
  float Duration() const;  // delay + duration x loops; infinite loops count one loop

  Tween& SetEase(Ease ease);
  // Shapes the tween with a curve over time 0..1 instead (the curve must outlive the tween).
  Tween& SetEase(const AnimationCurve* curve);
  Tween& SetDelay(float seconds);
  // count < 0 loops for ever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The target is an offset from the value when the tween starts.
  Tween& SetRelative(bool relative = true);
  // Plays from the given value to the value the object has when the tween starts.
  Tween& From();
  // Ties the tween to an object: killed when it is freed, WhenInactive applies to it.
  Tween& SetLink(GameObject* object, WhenInactive behaviour = WhenInactive::Pause);
  Tween& SetInactiveBehaviour(WhenInactive behaviour);
  // Advances with unscaled time (menus while the game is paused).
  Tween& SetUnscaled(bool unscaled = true);
  // Runs once when the tween completes (not when it is killed without completing).
  // Captures of up to two pointers are stored without allocating. Ignored when called from
  // inside a tween action for a tween that has started.
  Tween& OnComplete(std::function<void()> action);

  void Pause();
  void Play();
  // Stops the tween; with complete, it jumps to its end values and runs its completion first.
  void Kill(bool complete = false);

  uint32_t index() const { return index_; }
  uint32_t generation() const { return generation_; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 never matches a slot
};
