#pragma once
// Keeps every running coroutine with the component it belongs to and resumes each when
// its wait is over: fixed-step waits after each fixed step, frame and seconds waits once
// per frame. Stopping is safe from inside a running coroutine.
#include <cstdint>
#include <vector>

#include "engine/Coroutine.h"

class Component;

class CoroutineScheduler {
 public:
  CoroutineScheduler();
  ~CoroutineScheduler();
  CoroutineId Start(Component* owner, Coroutine routine);
  void Stop(CoroutineId id);
  void StopAllFor(Component* owner);
  void StopEverything();

  // Waits begun during frame N resume in frame N + 1 at the earliest.
  void BeginFrame(uint64_t frame) { frame_ = frame; }
  // A fixed wait resumes at the first fixed pass that starts after it began.
  void ResumeFixed(uint64_t step);
  void ResumeFrame(uint64_t frame, float deltaTime);
  size_t running() const;

 private:
  struct Entry {
    Coroutine::Handle root;
    Component* owner = nullptr;
    CoroutineId id = 0;
    bool dead = false;
  };
  // Runs the innermost frame of a chain until it waits; returns false once all of it ended.
  bool Step(Entry& e);
  static Coroutine::Handle Leaf(Coroutine::Handle h);
  void Kill(Entry& e);
  void Compact();

  std::vector<Entry> entries_;
  std::vector<Entry> starting_;  // started while resuming; joined after the pass
  uint64_t frame_ = 0;
  uint64_t step_ = 0;
  CoroutineId nextId_ = 1;
  int resumingDepth_ = 0;
  Entry* current_ = nullptr;
};
