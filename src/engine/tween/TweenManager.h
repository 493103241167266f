#pragma once
// Owns every tween: a pool of reused slots, the list of running ones, and the once-a-frame
// update the engine calls after coroutines. The first tween created with an engine installs
// the frame hook, the reset hook (KillAll) and the freed-object hook on it; Install() does
// the same up front. Nothing here allocates once the pool is warm.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/tween/TweenSlot.h"

class GameObject;

class TweenManager {
 public:
  static void Install();
  // Advances every running tween by this frame's time (the engine's tween hook).
  static void UpdateAll();
  // Stops and discards every running and pooled tween without completing any.
  static void KillAll();
  // Kills the tweens that work on this object (and sequences holding one); returns how many.
  static int Kill(GameObject* target, bool complete = false);
  static int activeCount();  // running top-level tweens and sequences
  static size_t poolSize();
  // Slots or list entries added after the pool's first fill (should stay 0 in play).
  static size_t poolGrowth();

  // Used by the creation functions and the handles.
  static Tween Create(TweenKind kind, GameObject* target, void* subject, int dims, const float* value, float duration);
  static TweenSlot* Find(const Tween& t);
  static void KillTween(const Tween& t, bool complete);
  static bool AddToSequence(const Tween& sequence, const Tween& child, float at, bool advance, bool join);
  static void AppendInterval(const Tween& sequence, float seconds);
  static float FullDuration(const TweenSlot& s);
  static bool inCallback() { return Instance().callbackDepth_ > 0; }

 private:
  TweenManager();
  static TweenManager& Instance();
  static void OnObjectFreed(GameObject* object);

  int32_t Allocate();
  void Release(int32_t index);
  void Compact();
  void Advance(int32_t index, float dt, float unscaledDt);
  void Goto(int32_t index, float time);
  void Begin(TweenSlot& s);
  void Apply(TweenSlot& s, float raw, float eased);
  void RunSequence(int32_t index, float from, float to);
  void RunLoop(int32_t index, int loop, float from, float to);
  void RunChildren(int32_t index, float from, float to);
  void RewindChildren(int32_t index);
  void Complete(int32_t index);
  static void KeepLoopClockSmall(TweenSlot& s);
  void KillSlot(int32_t index, bool complete);
  void Invoke(std::function<void()>& action);
  int32_t RootOf(int32_t index) const;
  bool TargetBlocked(TweenSlot& s);
  float ShakeOffset(const TweenSlot& s, float eased) const;

  std::deque<TweenSlot> slots_;  // a deque: slots stay put while callbacks add more
  std::vector<int32_t> free_;
  std::vector<int32_t> active_;
  size_t growth_ = 0;
  int activeCount_ = 0;
  int updating_ = 0;
  int callbackDepth_ = 0;
  bool pendingRelease_ = false;
  uint32_t nextSeed_ = 0x2545F491u;
};
