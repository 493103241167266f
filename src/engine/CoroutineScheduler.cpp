/*
 * Runs each coroutine chain on behalf of its owner. Start runs a new chain to its first wait and
 * stores it; ResumeFixed and ResumeFrame later pick the chains whose innermost wait is over and
 * continue them through Step. During a pass new chains collect in starting_ and stopped ones are
 * only marked dead, so entries_ does not move under the loop. Compact settles both once
 * resumingDepth_ is back to 0.
 */
#include "engine/CoroutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace {
constexpr size_t kReserved = 512;
}

CoroutineScheduler::CoroutineScheduler() {
  entries_.reserve(kReserved);
  starting_.reserve(64);
}

CoroutineScheduler::~CoroutineScheduler() { StopEverything(); }

Coroutine::Handle CoroutineScheduler::Leaf(Coroutine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

bool CoroutineScheduler::Step(Entry& e) {
  Coroutine::Handle leaf = Leaf(e.root);
  for (;;) {
    leaf.promise().wait = Coroutine::Wait::None;
    current_ = &e;
    leaf.resume();
    current_ = nullptr;
    // The coroutine stopped itself while running; Kill left its frame alone, and the resuming pass
    // destroys it.
    if (e.dead) return false;
    auto& p = leaf.promise();
    if (p.wait == Coroutine::Wait::Child) {
      leaf = p.child;  // a nested sequence starts right away
      continue;
    }
    if (!leaf.done()) {
      // Fixed waits are dated by step and the others by frame, matching the counter their pass
      // compares with.
      p.since = p.wait == Coroutine::Wait::Fixed ? step_ : frame_;
      if (p.wait == Coroutine::Wait::Seconds) p.since = frame_;
      return true;
    }
    // This level ended: hand control back to the one that awaited it.
    Coroutine::Handle parent = p.parent;
    if (!parent) return false;
    // The link is cleared first, or the parent's promise would destroy this frame a second time.
    // The loop then resumes the parent in the same pass.
    parent.promise().child = {};
    leaf.destroy();
    leaf = parent;
  }
}

// Returns 0 when nothing is left to stop: an empty routine, an inactive owner, or a sequence that
// ended during its first run.
CoroutineId CoroutineScheduler::Start(Component* owner, Coroutine routine) {
  Coroutine::Handle h = routine.Release();
  if (!h) return 0;
  if (!owner->isActiveAndEnabled()) {
    // Like a call on a switched-off object: nothing runs.
    h.destroy();
    return 0;
  }
  Entry e{h, owner, nextId_++, false};
  ++owner->runningCoroutines_;
  // Run it at once up to its first wait, like any direct call would.
  Entry* saved = current_;
  ++resumingDepth_;
  const bool alive = Step(e);
  --resumingDepth_;
  // Step leaves current_ null. Restoring it lets Kill still recognise the outer coroutine that
  // made this call and spare its running frame.
  current_ = saved;
  // The new entry is in neither list yet, so disabling the owner during the first run cannot reach
  // it; the owner is therefore checked again.
  if (!alive || !owner->isActiveAndEnabled()) {
    if (e.root) e.root.destroy();
    --owner->runningCoroutines_;
    return 0;
  }
  starting_.push_back(e);
  // Inside a pass, growing entries_ could invalidate the Entry reference the loop holds.
  if (resumingDepth_ == 0) {
    entries_.insert(entries_.end(), starting_.begin(), starting_.end());
    starting_.clear();
  }
  return e.id;
}

void CoroutineScheduler::Kill(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  if (e.owner) --e.owner->runningCoroutines_;
  // A frame that is running right now is destroyed once it has suspended.
  if (&e != current_ && e.root) {
    e.root.destroy();
    e.root = {};
  }
}

void CoroutineScheduler::Stop(CoroutineId id) {
  for (auto* list : {&entries_, &starting_})
    for (Entry& e : *list)
      if (e.id == id && !e.dead) Kill(e);
}

void CoroutineScheduler::StopAllFor(Component* owner) {
  if (owner->runningCoroutines_ == 0) return;
  for (auto* list : {&entries_, &starting_})
    for (Entry& e : *list)
      if (e.owner == owner && !e.dead) Kill(e);
}

void CoroutineScheduler::StopEverything() {
  for (auto* list : {&entries_, &starting_}) {
    for (Entry& e : *list) {
      if (!e.dead) Kill(e);
      if (e.root) e.root.destroy();
      e.root = {};
    }
    list->clear();
  }
}

void CoroutineScheduler::ResumeFixed(uint64_t step) {
  step_ = step;
  ++resumingDepth_;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.dead) continue;
    auto& p = Leaf(e.root).promise();
    // A wait begun in the pass for step 7 has since 7, so that pass skips it and step 8 resumes
    // it.
    if (p.wait != Coroutine::Wait::Fixed || p.since >= step) continue;
    if (!Step(e)) Kill(e);
    // For a coroutine that stopped itself, Kill returns early; its frame is suspended by now and
    // can be destroyed.
    if (e.dead && e.root) {
      e.root.destroy();
      e.root = {};
    }
  }
  --resumingDepth_;
  Compact();
}

void CoroutineScheduler::ResumeFrame(uint64_t frame, float deltaTime) {
  ++resumingDepth_;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.dead) continue;
    auto& p = Leaf(e.root).promise();
    if (p.since >= frame) continue;
    if (p.wait == Coroutine::Wait::Seconds) {
      // WaitSeconds(0.5f) at 0.2 s a frame leaves 0.3, 0.1, then -0.1, so it resumes on the third
      // frame. The overshoot is not carried into the next wait.
      p.secondsLeft -= deltaTime;
      if (p.secondsLeft > 0) continue;
    } else if (p.wait != Coroutine::Wait::Frame) {
      continue;
    }
    if (!Step(e)) Kill(e);
    if (e.dead && e.root) {
      e.root.destroy();
      e.root = {};
    }
  }
  --resumingDepth_;
  Compact();
}

void CoroutineScheduler::Compact() {
  if (resumingDepth_ != 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                 entries_.end());
  entries_.insert(entries_.end(), starting_.begin(), starting_.end());
  starting_.clear();
}

size_t CoroutineScheduler::running() const {
  size_t n = 0;
  for (auto* list : {&entries_, &starting_})
    for (const Entry& e : *list) n += e.dead ? 0 : 1;
  return n;
}
