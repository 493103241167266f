#pragma once
// Plays an AnimatorController on its object: keeps the parameter values, follows the
// transitions whose conditions hold, advances the current clip every frame (after Update,
// so parameters set this frame count) and shows its frame on the object's SpriteRenderer
// and through onSprite (UI images plug in there). Clip events go to onEvent and to every
// AnimationEventReceiver on the object, once per pass at their frame.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"

class SpriteRenderer;
struct Sprite;

class Animator : public Component {
 public:
  explicit Animator(const AnimatorController* controller = nullptr);

  // Starts over in the default state with default parameter values.
  void SetController(const AnimatorController* controller);
  const AnimatorController* controller() const { return controller_; }

  float speed = 1;
  // Off: switching the animator or its object off puts it back to its default state and values.
  bool keepStateOnDisable = false;
  std::function<void(const Sprite*)> onSprite;
  std::function<void(std::string_view)> onEvent;
  // Told the name of every state entered (after the state's own onEnter).
  std::function<void(std::string_view)> onStateEnter;

  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  // Stays set until a transition that needs it is taken (or ResetTrigger).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  // Jumps straight to a state, from its start.
  void Play(std::string_view stateName);
  std::string_view currentStateName() const;
  int currentState() const { return state_; }
  bool IsInState(std::string_view name) const { return currentStateName() == name; }
  int currentFrame() const { return frame_; }
  float stateTime() const { return time_; }
  const Sprite* currentSprite() const;

  // One step of dt seconds (the frame's time, times speed); LateUpdate calls it.
  void Advance(float dt);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  int Parameter(std::string_view name, bool write) const;
  void Set(std::string_view name, float value);
  float Get(std::string_view name) const;
  void ResetToDefault();
  void Enter(int state);
  bool TakeTransition();
  bool Holds(const AnimatorTransition& t) const;
  void FireFrames(int upTo);
  void Fire(std::string_view name);
  void ShowFrame();

  const AnimatorController* controller_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
  std::vector<float> values_;
  int state_ = -1;
  float time_ = 0;        // seconds in the current state (less whole passes of a looping clip)
  int frame_ = 0;         // frame shown
  int fired_ = -1;        // last frame whose events fired, counted like time_
  int passes_ = 0;        // whole passes of a looping clip taken off time_
  uint32_t entered_ = 0;  // counts state entries, so events can tell a state change
  const Sprite* shown_ = nullptr;
  bool resetOnEnable_ = false;
  mutable bool warned_ = false;
};
