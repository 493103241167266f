/*
 * Runs tweens from a pool of reusable slots. Create marks a slot live and lists it in active_;
 * each frame UpdateAll advances the listed tweens, where Goto moves the clock, Begin reads the
 * start value on the first step past the delay, and Apply writes the eased value. Sequences hold
 * their parts as a linked list of slots and pass their own time down to them. Ending a tween just
 * marks it Done: Compact releases slots later, when no update pass or completion action is
 * running, so the slots in use stay put.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {
// Slots made when the pool is first used; a busy screen runs a few dozen tweens.
constexpr size_t kInitialSlots = 256;
// Pairs of loops an endless tween runs before its clock is wound back.
constexpr float kLoopPairsKept = 64;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A well-mixed number in [0, 1) from a seed and a step: the shake's own random sequence.
float Hash01(uint32_t seed, uint32_t k) {
  uint32_t h = seed ^ (k * 0x9E3779B9u);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / 16777216.0f;
}

// Counts a nesting level for as long as it lives, even if a callback throws.
struct Depth {
  explicit Depth(int& d) : depth(d) { ++depth; }
  ~Depth() { --depth; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;
  int& depth;
};

int LoopCount(const TweenSlot& s) { return s.loops < 0 ? std::numeric_limits<int>::max() : std::max(1, s.loops); }
}  // namespace

TweenManager::TweenManager() {
  free_.reserve(kInitialSlots * 2);
  active_.reserve(kInitialSlots * 2);
  for (size_t i = 0; i < kInitialSlots; ++i) {
    slots_.emplace_back();
    free_.push_back(static_cast<int32_t>(kInitialSlots - 1 - i));
  }
}

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

void TweenManager::Install() {
  Engine& e = Engine::Current();
  if (e.tweenHook() == &TweenManager::UpdateAll) return;
  // A new engine: whatever was left from the last one has nothing to work on.
  KillAll();
  e.SetTweenHook(&TweenManager::UpdateAll);
  e.SetTweenResetHook(&TweenManager::KillAll);
  e.AddObjectFreedHook(&TweenManager::OnObjectFreed);
}

int TweenManager::activeCount() { return Instance().activeCount_; }
size_t TweenManager::poolSize() { return Instance().slots_.size(); }
size_t TweenManager::poolGrowth() { return Instance().growth_; }

// A delay of 0.5, a duration of 2 and 3 loops give 6.5 seconds. Advance uses infinity instead for
// endless tweens, which this value would end after one loop.
float TweenManager::FullDuration(const TweenSlot& s) {
  if (s.kind == TweenKind::Callback) return 0;
  const int loops = s.loops < 0 ? 1 : std::max(1, s.loops);
  return s.delay + s.duration * static_cast<float>(loops);
}

TweenSlot* TweenManager::Find(const Tween& t) {
  TweenManager& m = Instance();
  if (t.generation() == 0 || t.index() >= m.slots_.size()) return nullptr;
  TweenSlot& s = m.slots_[t.index()];
  // A Done slot is still found until Compact releases it; release raises the generation, which
  // cuts off old handles.
  if (s.generation != t.generation() || s.state == TweenSlot::State::Free) return nullptr;
  return &s;
}

int32_t TweenManager::Allocate() {
  if (free_.empty() && pendingRelease_) Compact();
  if (free_.empty()) {
    slots_.emplace_back();
    ++growth_;
    return static_cast<int32_t>(slots_.size() - 1);
  }
  const int32_t i = free_.back();
  free_.pop_back();
  return i;
}

Tween TweenManager::Create(TweenKind kind, GameObject* target, void* subject, int dims, const float* value,
                           float duration) {
  Install();
  TweenManager& m = Instance();
  const int32_t i = m.Allocate();
  TweenSlot& s = m.slots_[static_cast<size_t>(i)];
  s.state = TweenSlot::State::Live;
  s.kind = kind;
  s.target = target;
  s.subject = subject;
  s.dims = dims;
  // At most four values, as Apply works in a buffer of four. Kinds without values pass dims 0 and
  // may pass a null pointer.
  for (int d = 0; d < dims; ++d) s.value[d] = value[d];
  s.duration = std::max(0.0f, duration);
  m.nextSeed_ = m.nextSeed_ * 1664525u + 1013904223u;
  s.seed = m.nextSeed_;
  if (m.active_.size() == m.active_.capacity()) ++m.growth_;
  m.active_.push_back(i);
  ++m.activeCount_;
  return Tween(static_cast<uint32_t>(i), s.generation);
}

void TweenManager::Release(int32_t index) {
  TweenSlot& s = slots_[static_cast<size_t>(index)];
  for (int32_t c = s.firstChild; c >= 0;) {
    const int32_t next = slots_[static_cast<size_t>(c)].next;
    Release(c);
    c = next;
  }
  const uint32_t generation = s.generation + 1;
  s = TweenSlot{};
  // When the counter wraps it skips 0, the value of an empty handle.
  s.generation = generation == 0 ? 1 : generation;
  if (free_.size() == free_.capacity()) ++growth_;
  free_.push_back(index);
}

void TweenManager::Compact() {
  // Callers need not check first: within a pass or a completion action this does nothing, and a
  // later Compact catches up.
  if (updating_ > 0 || callbackDepth_ > 0) return;
  pendingRelease_ = false;
  size_t write = 0;
  for (const int32_t i : active_) {
    const TweenSlot& s = slots_[static_cast<size_t>(i)];
    if (s.parent >= 0) continue;  // now driven by its sequence
    if (s.state == TweenSlot::State::Done) {
      Release(i);
      continue;
    }
    active_[write++] = i;
  }
  active_.resize(write);
}

void TweenManager::UpdateAll() {
  if (!Engine::exists()) return;
  TweenManager& m = Instance();
  const Engine& e = Engine::Current();
  const float dt = e.deltaTime(), unscaled = e.unscaledDeltaTime();
  {
    // Holds off Compact during the loop and must end before the call below, which would otherwise
    // return at once.
    const Depth pass(m.updating_);
    // Tweens created by callbacks during this pass start next frame.
    const size_t n = m.active_.size();
    // Indexed rather than iterated, because a callback may create a tween and so reallocate
    // active_.
    for (size_t k = 0; k < n; ++k) m.Advance(m.active_[k], dt, unscaled);
  }
  m.Compact();
}

bool TweenManager::TargetBlocked(TweenSlot& s) {
  if (s.target == nullptr || s.whenInactive == WhenInactive::Run || s.target->activeInHierarchy()) return false;
  return true;
}

void TweenManager::Advance(int32_t index, float dt, float unscaledDt) {
  TweenSlot& s = slots_[static_cast<size_t>(index)];
  if (s.state != TweenSlot::State::Live || s.parent >= 0 || s.paused) return;
  if (TargetBlocked(s)) {
    if (s.whenInactive == WhenInactive::Kill) KillSlot(index, false);
    return;
  }
  if (s.loops < 0) KeepLoopClockSmall(s);
  const float full = s.loops < 0 ? kInfinity : FullDuration(s);
  // The clock stops exactly at the full length, so a long frame still lands on the end value.
  const float t = std::min(full, s.time + (s.unscaled ? unscaledDt : dt));
  Goto(index, t);
  // A setter or a sequence's callback may have killed the tween during Goto, and then it must not
  // complete as well.
  if (s.state == TweenSlot::State::Live && t >= full) Complete(index);
}

// A tween that loops for ever drops whole pairs of loops from its clock (pairs, so a yoyo
// keeps its direction) before single precision starts to blur the time.
void TweenManager::KeepLoopClockSmall(TweenSlot& s) {
  const float pair = 2 * s.duration;
  const float body = s.time - s.delay;
  if (pair <= 0 || body < pair * kLoopPairsKept) return;
  // With a duration of 0.5 a pair lasts 1 second, so at 64.3 seconds the clock drops to 0.3. This
  // happens before Goto, which takes the old time as the start of a sequence's step.
  s.time -= pair * std::floor(body / pair);
}

void TweenManager::Complete(int32_t index) {
  TweenSlot& s = slots_[static_cast<size_t>(index)];
  // Marked Done before the action runs, so an action that kills this same tween finds nothing left
  // to do.
  s.state = TweenSlot::State::Done;
  --activeCount_;
  pendingRelease_ = true;
  if (s.onComplete) Invoke(s.onComplete);
}

void TweenManager::Invoke(std::function<void()>& action) {
  // Slots are only released outside callbacks, so `action` outlives this call.
  const Depth inside(callbackDepth_);
  action();
}

void TweenManager::Goto(int32_t index, float time) {
  TweenSlot& s = slots_[static_cast<size_t>(index)];
  const float previous = s.time;
  s.time = time;
  float body = time - s.delay;
  if (body < 0) {
    // Before the first start a negative time means the delay is still running; later it means a
    // rewind, which puts back the start value.
    if (!s.started) return;
    body = 0;
  }
  if (!s.started) {
    s.started = true;
    // Start values are read this late so that a tween picks up from wherever earlier tweens left
    // the object.
    Begin(s);
  }
  if (s.kind == TweenKind::Sequence) {
    RunSequence(index, std::max(0.0f, previous - s.delay), body);
    return;
  }
  if (s.kind == TweenKind::Callback) return;
  if (s.target != nullptr && TargetBlocked(s)) return;
  float local = 1;
  if (s.duration > 0) {
    const float n = body / s.duration;
    int loop = static_cast<int>(std::floor(n));
    local = n - static_cast<float>(loop);
    // The exact end counts as one loop too many: 2 loops of 1 second at time 2 give loop 2, pulled
    // back to loop 1 with share 1, which a yoyo then flips to 0.
    if (loop >= LoopCount(s)) {
      loop = LoopCount(s) - 1;
      local = 1;
    }
    if (s.loopType == LoopType::Yoyo && (loop & 1) != 0) local = 1 - local;
  } else if (s.loopType == LoopType::Yoyo && (LoopCount(s) & 1) == 0) {
    local = 0;
  }
  Apply(s, local, s.curve ? s.curve->Evaluate(local) : EaseValue(s.ease, local));
}

void TweenManager::Begin(TweenSlot& s) {
  switch (s.kind) {
    case TweenKind::Move:
    case TweenKind::Jump: {
      const Vector3 p = static_cast<Transform*>(s.subject)->position();
      s.start[0] = p.x, s.start[1] = p.y, s.start[2] = p.z;
      break;
    }
    case TweenKind::LocalMove: {
      const Vector3 p = static_cast<Transform*>(s.subject)->localPosition;
      s.start[0] = p.x, s.start[1] = p.y, s.start[2] = p.z;
      break;
    }
    case TweenKind::AnchorMove: {
      const Vector2 p = static_cast<RectTransform*>(s.subject)->anchoredPosition;
      s.start[0] = p.x, s.start[1] = p.y;
      break;
    }
    case TweenKind::Scale: {
      const Vector3 p = static_cast<Transform*>(s.subject)->localScale;
      s.start[0] = p.x, s.start[1] = p.y, s.start[2] = p.z;
      break;
    }
    case TweenKind::Rotate: s.start[0] = static_cast<Transform*>(s.subject)->rotation(); break;
    case TweenKind::LocalRotate:
    case TweenKind::ShakeRotation: s.start[0] = static_cast<Transform*>(s.subject)->localRotation; break;
    case TweenKind::Float: s.start[0] = s.getter ? s.getter() : s.value[0]; break;
    case TweenKind::SpriteColor:
    case TweenKind::GraphicColor: {
      const Color c = s.kind == TweenKind::SpriteColor ? static_cast<SpriteRenderer*>(s.subject)->color
                                                       : static_cast<Graphic*>(s.subject)->color;
      s.start[0] = c.r, s.start[1] = c.g, s.start[2] = c.b, s.start[3] = c.a;
      break;
    }
    case TweenKind::Sequence:
    case TweenKind::Callback: return;
  }
  for (int d = 0; d < s.dims; ++d) s.end[d] = s.relative ? s.start[d] + s.value[d] : s.value[d];
  // Pins red, green and blue to their present values, leaving just alpha to move.
  if (s.alphaOnly) s.end[0] = s.start[0], s.end[1] = s.start[1], s.end[2] = s.start[2];
  if (s.kind == TweenKind::ShakeRotation) s.end[0] = s.start[0];
  // From 350 to 10 the difference of -340 wraps to 20, so the end becomes 370 and the turn goes
  // forward.
  if ((s.kind == TweenKind::Rotate || s.kind == TweenKind::LocalRotate) && s.rotateMode == RotateMode::Shortest)
    s.end[0] = s.start[0] + WrapDegrees(s.end[0] - s.start[0]);
  // Swapped last, after relative and shortest have been worked out from the object's present
  // value.
  if (s.isFrom)
    for (int d = 0; d < s.dims; ++d) std::swap(s.start[d], s.end[d]);
}

float TweenManager::ShakeOffset(const TweenSlot& s, float eased) const {
  // Vibrato 10 over 0.5 seconds makes 5 points. At eased 0.5, x is 2.5, halfway between points 2
  // and 3; with strength 10, fade-out and no randomness those are -6 and 4, so the offset is -1.
  const int points = std::max(2, static_cast<int>(std::lround(static_cast<float>(s.shakeVibrato) * s.duration)));
  const float x = eased * static_cast<float>(points);
  const int k = std::clamp(static_cast<int>(std::floor(x)), 0, points - 1);
  const float f = x - static_cast<float>(k);
  const float randomness = std::clamp(s.shakeRandomness, 0.0f, 180.0f) / 180.0f;
  auto point = [&](int i) {
    if (i <= 0 || i >= points) return 0.0f;
    const float fade = s.shakeFadeOut ? 1 - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
    const float size = 1 - randomness * Hash01(s.seed, static_cast<uint32_t>(i));
    return ((i & 1) != 0 ? 1.0f : -1.0f) * s.shakeStrength * fade * size;
  };
  return point(k) + (point(k + 1) - point(k)) * f;
}

void TweenManager::Apply(TweenSlot& s, float raw, float eased) {
  float v[4];
  for (int d = 0; d < s.dims; ++d) v[d] = s.start[d] + (s.end[d] - s.start[d]) * eased;
  // Cast before the kind is known, and used just by the Transform cases. Each kind must have been
  // created with a subject of the type its own case casts to.
  auto* transform = static_cast<Transform*>(s.subject);
  switch (s.kind) {
    case TweenKind::Move: transform->SetPosition({v[0], v[1], v[2]}); break;
    case TweenKind::LocalMove: transform->localPosition = {v[0], v[1], v[2]}; break;
    case TweenKind::AnchorMove: static_cast<RectTransform*>(s.subject)->anchoredPosition = {v[0], v[1]}; break;
    case TweenKind::Jump: {
      // The arc follows plain time while the path follows the ease. With 2 jumps and raw 0.25, f
      // is 0.5 and 4 * f * (1 - f) is 1, the full jump height.
      const float phase = raw * static_cast<float>(std::max(1, s.jumpCount));
      const float f = raw >= 1 ? 0.0f : phase - std::floor(phase);
      transform->SetPosition({v[0], v[1] + s.jumpPower * 4 * f * (1 - f), v[2]});
      break;
    }
    case TweenKind::Scale: transform->localScale = {v[0], v[1], v[2]}; break;
    case TweenKind::Rotate: transform->SetRotation(v[0]); break;
    case TweenKind::LocalRotate: transform->localRotation = v[0]; break;
    case TweenKind::ShakeRotation: transform->localRotation = s.start[0] + ShakeOffset(s, eased); break;
    case TweenKind::Float:
      if (s.setter) s.setter(v[0]);
      break;
    case TweenKind::SpriteColor: static_cast<SpriteRenderer*>(s.subject)->color = {v[0], v[1], v[2], v[3]}; break;
    case TweenKind::GraphicColor: static_cast<Graphic*>(s.subject)->color = {v[0], v[1], v[2], v[3]}; break;
    case TweenKind::Sequence:
    case TweenKind::Callback: break;
  }
}

void TweenManager::RunSequence(int32_t index, float from, float to) {
  const TweenSlot& s = slots_[static_cast<size_t>(index)];
  const float length = s.duration;
  if (length <= 0) {
    RunChildren(index, from, to);
    return;
  }
  const int last = LoopCount(s) - 1;
  auto loopOf = [&](float t) { return std::min(last, static_cast<int>(std::floor(t / length))); };
  const int a = loopOf(from), b = loopOf(to);
  const float la = from - static_cast<float>(a) * length, lb = to - static_cast<float>(b) * length;
  if (to >= from) {
    // With length 2 and 3 loops, a step from 1.5 to 4.5 runs 1.5 to 2, then 0 to 2, then 0 to 0.5,
    // so a long frame still plays the loops it crosses.
    for (int k = a; k <= b; ++k) {
      if (k > a) RewindChildren(index);
      RunLoop(index, k, k == a ? la : 0.0f, k == b ? lb : length);
      if (slots_[static_cast<size_t>(index)].state != TweenSlot::State::Live) return;
    }
  } else {
    for (int k = a; k >= b; --k) {
      RunLoop(index, k, k == a ? la : length, k == b ? lb : 0.0f);
      if (slots_[static_cast<size_t>(index)].state != TweenSlot::State::Live) return;
    }
  }
}

void TweenManager::RunLoop(int32_t index, int loop, float from, float to) {
  const TweenSlot& s = slots_[static_cast<size_t>(index)];
  if (s.loopType == LoopType::Yoyo && (loop & 1) != 0) {
    // An odd yoyo loop reads the timeline backwards: with length 2, 0 to 0.5 becomes 2 to 1.5,
    // which RunChildren takes as a backward step.
    from = s.duration - from;
    to = s.duration - to;
  }
  RunChildren(index, from, to);
}

// A new loop: restart loops put every child back at its start; both kinds forget which
// children finished in the last pass.
void TweenManager::RewindChildren(int32_t index) {
  const TweenSlot& s = slots_[static_cast<size_t>(index)];
  if (s.loopType == LoopType::Restart) {
    // Last to first, so where several children move the same thing the earliest one's start value
    // is written last and stays.
    for (int32_t c = s.lastChild; c >= 0; c = slots_[static_cast<size_t>(c)].prev) {
      TweenSlot& child = slots_[static_cast<size_t>(c)];
      if (child.state == TweenSlot::State::Live && child.started) Goto(c, 0);
    }
  }
  for (int32_t c = s.firstChild; c >= 0; c = slots_[static_cast<size_t>(c)].next)
    slots_[static_cast<size_t>(c)].doneDir = 0;
}

// Plays a step of sequence time on the children in the order they were added, or in reverse when
// time runs back. In a long forward step an appended child reaches its end before the one appended
// after it begins, so the second reads the right start value. Children stay Live after finishing,
// so that another loop can replay them.
void TweenManager::RunChildren(int32_t index, float from, float to) {
  const bool forward = to >= from;
  const TweenSlot& s = slots_[static_cast<size_t>(index)];
  for (int32_t c = forward ? s.firstChild : s.lastChild; c >= 0;) {
    TweenSlot& child = slots_[static_cast<size_t>(c)];
    const int32_t next = forward ? child.next : child.prev;
    const float full = FullDuration(child);
    const float local = to - child.insertAt;
    if (child.state != TweenSlot::State::Live) {
      // killed on its own: skipped
    } else if (forward && local >= 0 && child.doneDir != 1) {
      Goto(c, std::min(local, full));
      // doneDir keeps a finished child from being written again each frame, which would overwrite
      // later children, and keeps its completion from running twice in one pass.
      child.doneDir = local >= full ? 1 : 0;
      if (local >= full && child.onComplete && child.state == TweenSlot::State::Live) Invoke(child.onComplete);
    } else if (!forward && child.started && from - child.insertAt >= 0 && local <= full && child.doneDir != -1) {
      // Going back touches started children whose span the step meets, and runs no completion.
      Goto(c, std::max(local, 0.0f));
      child.doneDir = local <= 0 ? -1 : 0;
    }
    // A callback may have killed the sequence; its remaining children must then stay as they are.
    if (slots_[static_cast<size_t>(index)].state != TweenSlot::State::Live) return;
    c = next;
  }
}

int32_t TweenManager::RootOf(int32_t index) const {
  while (slots_[static_cast<size_t>(index)].parent >= 0) index = slots_[static_cast<size_t>(index)].parent;
  return index;
}

void TweenManager::KillSlot(int32_t index, bool complete) {
  TweenSlot& s = slots_[static_cast<size_t>(index)];
  if (s.state != TweenSlot::State::Live) return;
  if (s.parent >= 0) {  // a sequence's part: the sequence skips it from now on
    s.state = TweenSlot::State::Done;
    return;
  }
  if (complete) {
    float end = FullDuration(s);
    // Completing an endless tween of duration 2 at 3 seconds goes to 4. The tiny addition makes
    // one at time 0 go to 2 rather than stay put.
    if (s.loops < 0 && s.duration > 0)  // for ever: the end of the loop it is in
      end = s.delay + s.duration * std::ceil(std::max(0.0f, s.time - s.delay) / s.duration + 1e-6f);
    Goto(index, std::max(end, s.time));
    if (s.state != TweenSlot::State::Live) return;
    Complete(index);
    return;
  }
  s.state = TweenSlot::State::Done;
  --activeCount_;
  pendingRelease_ = true;
}

void TweenManager::KillTween(const Tween& t, bool complete) {
  if (Find(t) == nullptr) return;
  TweenManager& m = Instance();
  m.KillSlot(static_cast<int32_t>(t.index()), complete);
  m.Compact();
}

int TweenManager::Kill(GameObject* target, bool complete) {
  if (target == nullptr) return 0;
  TweenManager& m = Instance();
  int killed = 0;
  const size_t n = m.slots_.size();
  for (size_t i = 0; i < n; ++i) {
    const TweenSlot& s = m.slots_[i];
    if (s.state != TweenSlot::State::Live || s.target != target) continue;
    // Compact drops sequence parts from active_, so the whole pool is searched. A matching part
    // ends its entire sequence, counted once, because later parts find the root no longer Live.
    const int32_t root = m.RootOf(static_cast<int32_t>(i));
    if (m.slots_[static_cast<size_t>(root)].state != TweenSlot::State::Live) continue;
    m.KillSlot(root, complete);
    ++killed;
  }
  m.Compact();
  return killed;
}

void TweenManager::OnObjectFreed(GameObject* object) {
  // Killed tweens and the parts of killed sequences are never touched again, so only the
  // live ones need to go.
  Kill(object, false);
}

// Drops everything without running completions. When called during a pass, the slots are released
// at its end.
void TweenManager::KillAll() {
  TweenManager& m = Instance();
  for (const int32_t i : m.active_) {
    TweenSlot& s = m.slots_[static_cast<size_t>(i)];
    if (s.state == TweenSlot::State::Live && s.parent < 0) {
      s.state = TweenSlot::State::Done;
      --m.activeCount_;
    }
  }
  m.pendingRelease_ = true;
  m.Compact();
}

bool TweenManager::AddToSequence(const Tween& sequence, const Tween& child, float at, bool advance, bool join) {
  TweenSlot* seq = Find(sequence);
  TweenSlot* c = Find(child);
  if (seq == nullptr || c == nullptr || seq->kind != TweenKind::Sequence || seq == c) return false;
  if (seq->started || c->started || c->parent >= 0 || c->state != TweenSlot::State::Live) {
    Log::Warn("tween: only tweens that have not started can go into a sequence that has not started");
    return false;
  }
  TweenManager& m = Instance();
  const int32_t si = static_cast<int32_t>(sequence.index()), ci = static_cast<int32_t>(child.index());
  // An append starts at the end of everything so far, a join at the start of the last append:
  // after a 1 second append and a 2 second join at 0, the next append starts at 2.
  if (join) at = seq->lastAppendAt;
  if (advance) {
    at = seq->duration;
    seq->lastAppendAt = at;
  }
  if (c->loops < 0) c->loops = 1;  // a sequence has an end
  c->insertAt = at;
  c->parent = si;
  c->prev = seq->lastChild;
  c->next = -1;
  if (seq->lastChild >= 0)
    m.slots_[static_cast<size_t>(seq->lastChild)].next = ci;
  else
    seq->firstChild = ci;
  seq->lastChild = ci;
  // The child's length is read once, here, so fill an inner sequence before adding it to another.
  seq->duration = std::max(seq->duration, at + FullDuration(*c));
  --m.activeCount_;  // counted with its sequence from now on
  return true;
}

void TweenManager::AppendInterval(const Tween& sequence, float seconds) {
  TweenSlot* seq = Find(sequence);
  if (seq == nullptr || seq->kind != TweenKind::Sequence || seq->started) return;
  // A gap counts as an append: after 1 second and a gap of 0.5, a join starts at 1 and the next
  // append at 1.5.
  seq->lastAppendAt = seq->duration;
  seq->duration += std::max(0.0f, seconds);
}
