/*
 * Plays a shared controller's states for one object. Each LateUpdate runs Advance, which tries the
 * transitions, moves the clock, fires the events of the frames reached and then shows the current
 * frame. The controller is only read; parameter values are kept here as floats, in the
 * controller's parameter order. Callbacks and event handlers may switch state in the middle of a
 * step, so each Enter raises entered_, and code that has just run them compares it before going on
 * with the old state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/anim/AnimationEventReceiver.h"

namespace {
// Parameter slots kept ready so swapping controllers in play does not allocate.
constexpr size_t kReservedParameters = 16;
// After a long stall a looping clip fires the events of this many passes at most.
constexpr int kPassesCaughtUp = 2;
}  // namespace

Animator::Animator(const AnimatorController* controller) : controller_(controller) {
  values_.reserve(kReservedParameters);
}

void Animator::Awake() {
  // Looked up before the reset, because entering the default state already shows its first frame.
  renderer_ = GetComponent<SpriteRenderer>();
  ResetToDefault();
}

void Animator::Start() {
  // A renderer added after the animator is found here, and shown the current frame.
  if (renderer_ == nullptr) renderer_ = GetComponent<SpriteRenderer>();
  // Forgetting the last sprite makes ShowFrame hand it over again, to the renderer and to
  // onSprite.
  shown_ = nullptr;
  ShowFrame();
}

void Animator::SetController(const AnimatorController* controller) {
  controller_ = controller;
  ResetToDefault();
}

void Animator::ResetToDefault() {
  // clear() keeps the reserved capacity, so refilling up to kReservedParameters values does not
  // allocate.
  values_.clear();
  state_ = -1;
  if (controller_ == nullptr) return;
  // The values must be in place before Enter, whose callbacks may read or set parameters.
  for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
  if (controller_->stateCount() > 0) Enter(std::clamp(controller_->defaultState(), 0, controller_->stateCount() - 1));
}

void Animator::OnEnable() {
  if (renderer_ == nullptr) renderer_ = GetComponent<SpriteRenderer>();
  // Still false before the first OnDisable, so the default state is not entered a second time on
  // top of the reset in Awake.
  if (resetOnEnable_) ResetToDefault();
  resetOnEnable_ = false;
}

// The reset waits for the next OnEnable, so nothing runs for an object being destroyed.
void Animator::OnDisable() { resetOnEnable_ = !keepStateOnDisable; }

// Returns the index into values_, or -1. Only writes warn about an unknown name; reads quietly
// give 0.
int Animator::Parameter(std::string_view name, bool write) const {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i < 0 && write && !warned_) {
    warned_ = true;  // once per animator: game code sets some parameters every frame
    Log::Warn("animator on " + (gameObject() ? gameObject()->name : std::string("?")) + ": no parameter \"" +
              std::string(name) + "\"");
  }
  return i;
}

void Animator::Set(std::string_view name, float value) {
  if (const int i = Parameter(name, true); i >= 0) values_[static_cast<size_t>(i)] = value;
}

float Animator::Get(std::string_view name) const {
  const int i = Parameter(name, false);
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
void Animator::SetFloat(std::string_view name, float value) { Set(name, value); }
void Animator::SetBool(std::string_view name, bool value) { Set(name, value ? 1.0f : 0.0f); }
void Animator::SetTrigger(std::string_view name) { Set(name, 1); }
void Animator::ResetTrigger(std::string_view name) { Set(name, 0); }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(Get(name))); }
float Animator::GetFloat(std::string_view name) const { return Get(name); }
bool Animator::GetBool(std::string_view name) const { return Get(name) != 0; }

void Animator::Play(std::string_view stateName) {
  const int s = controller_ ? controller_->FindState(stateName) : -1;
  // An unknown name leaves the current state running.
  if (s < 0) {
    Log::Warn("animator: no state \"" + std::string(stateName) + "\"");
    return;
  }
  Enter(s);
}

std::string_view Animator::currentStateName() const {
  if (controller_ == nullptr || state_ < 0) return {};
  return controller_->state(state_).name;
}

const Sprite* Animator::currentSprite() const {
  if (controller_ == nullptr || state_ < 0) return nullptr;
  const AnimationClip& clip = controller_->state(state_).clip;
  // frame_ stays below the frame count, or at 0, so only an empty clip needs the check.
  return clip.frames.empty() ? nullptr : clip.frames[static_cast<size_t>(frame_)];
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  frame_ = 0;
  // Frame 0 counts as not fired yet, so its events come with the next Advance rather than here.
  fired_ = -1;
  passes_ = 0;
  ++entered_;
  shown_ = nullptr;  // always show the first frame of a state entered
  ShowFrame();
  const AnimatorState& st = controller_->state(state);
  const uint32_t entry = entered_;
  if (st.onEnter) st.onEnter(*this);
  // onEnter may itself call Play. The inner Enter has then already reported its state, and
  // reporting this one afterwards would name a state that was left.
  if (onStateEnter && entered_ == entry) onStateEnter(st.name);
}

void Animator::ShowFrame() {
  const Sprite* s = currentSprite();
  if (s == nullptr || s == shown_) return;
  shown_ = s;
  if (renderer_ != nullptr) renderer_->sprite = s;
  if (onSprite) onSprite(s);
}

bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.from != AnimatorController::kAnyState && t.from != state_) return false;
  // Without this, a condition that stays true would enter the same state at every step and keep
  // restarting its clip.
  if (t.from == AnimatorController::kAnyState && t.to == state_ && !t.toSelf) return false;
  if (t.exitTime >= 0) {
    const AnimationClip& clip = controller_->state(state_).clip;
    // exitTime is counted in clip lengths since the state was entered. For a looping 0.5 s clip
    // and exitTime 1.5 the transition opens at 0.75 s, when passes_ is 1 and time_ is 0.25.
    if (static_cast<float>(passes_) * clip.length() + time_ < t.exitTime * clip.length()) return false;
  }
  for (const AnimatorCondition& c : t.conditions) {
    if (c.index < 0) return false;
    const float v = values_[static_cast<size_t>(c.index)];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      // Values are stored as floats, so equality compares them rounded to whole numbers: 2.4
      // equals 2.
      case ConditionMode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
      case ConditionMode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TakeTransition() {
  for (const AnimatorTransition& t : controller_->transitions()) {
    // The first transition that holds wins, so list order is priority. Holds also rejects a
    // negative index, which makes the indexing below valid.
    if (!Holds(t)) continue;
    // The triggers it needed are used up.
    for (const AnimatorCondition& c : t.conditions)
      if (controller_->parameters()[static_cast<size_t>(c.index)].type == AnimatorParameterType::Trigger)
        values_[static_cast<size_t>(c.index)] = 0;
    // Entered after the triggers are cleared, so a trigger set again by a callback in Enter is
    // kept for the next step.
    Enter(t.to);
    return true;
  }
  return false;
}

// onEvent hears the name first, then the receivers in component order.
void Animator::Fire(std::string_view name) {
  if (onEvent) onEvent(name);
  const auto& components = gameObject()->components();
  for (size_t i = 0; i < components.size(); ++i)  // a handler may add components
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(components[i].get())) r->OnAnimationEvent(name);
}

// Visits each frame after fired_ up to upTo, so frames skipped by a slow update still fire their
// events. In a looping clip of 4 frames, going from 2 to 5 fires frames 3, 0 and 1.
void Animator::FireFrames(int upTo) {
  const AnimatorState& st = controller_->state(state_);
  const int n = std::max(1, st.clip.frameCount());
  // With 4 frames, fired_ 3 and upTo 23, the gap of 20 exceeds 8, so fired_ jumps to 15 and only
  // the last two passes fire.
  if (st.clip.loop && upTo - fired_ > kPassesCaughtUp * n) fired_ = upTo - kPassesCaughtUp * n;
  const uint32_t entry = entered_;
  while (fired_ < upTo) {
    ++fired_;
    const int f = st.clip.loop ? fired_ % n : fired_;
    // A clip that plays once has no events past its last frame; the rest is marked as done.
    if (f >= n) {
      fired_ = upTo;
      break;
    }
    for (const AnimationEventKey& e : st.clip.events) {
      if (e.frame != f) continue;
      Fire(e.name);
      if (entered_ != entry || controller_ == nullptr) return;  // a handler changed the state
    }
  }
}

void Animator::Advance(float dt) {
  if (controller_ == nullptr || state_ < 0) return;
  TakeTransition();
  // Read after TakeTransition, which may have changed state_.
  const AnimatorState& st = controller_->state(state_);
  const AnimationClip& clip = st.clip;
  const float rate = clip.frameRate > 0 ? clip.frameRate : 1.0f;
  const int n = std::max(1, clip.frameCount());
  // A negative step or speed counts as zero, so the clock never runs backwards.
  time_ += std::max(0.0f, dt * speed * st.speed);
  const int absolute = static_cast<int>(std::floor(time_ * rate));
  const uint32_t entry = entered_;
  FireFrames(absolute);
  // A state entered by a handler has already reset the clock and shown its own frame. The null
  // check is needed as well, because removing the controller does not raise entered_.
  if (entered_ != entry || controller_ == nullptr) return;
  if (clip.loop) {
    frame_ = absolute % n;
    const float length = clip.length();
    // time_ and fired_ drop by one pass together so that they keep matching, and passes_ remembers
    // the total for exit times. With 4 frames at 8 per second, time 0.6 is frame 4: it shows frame
    // 0 and leaves time_ near 0.1, fired_ 0 and passes_ one higher.
    while (time_ >= length) {  // keep the clock small so long loops stay exact
      time_ -= length;
      fired_ -= n;
      ++passes_;
    }
  } else {
    frame_ = std::min(absolute, n - 1);
    // Waiting for absolute to reach n gives the last frame its full time. The default state is
    // left out, as it would otherwise restart itself; it holds its last frame instead.
    if (absolute >= n && st.end == StateEnd::ReturnToDefault && state_ != controller_->defaultState()) {
      Enter(controller_->defaultState());
      return;
    }
  }
  ShowFrame();
}

void Animator::LateUpdate() { Advance(Time::deltaTime()); }
