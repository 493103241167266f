/*
 * Supplies the memory and the wait records behind each sequence. A co_await notes in the promise
 * what is being waited for and suspends; the holder of the handle reads that note and decides when
 * to resume. A nested sequence is linked both ways, and the awaiting frame owns it.
 */
#include "engine/Coroutine.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {
// Frames are kept by size class and reused; sequences of the same kind reuse one slot.
constexpr std::size_t kClassBytes = 128;
constexpr std::size_t kClasses = 32;  // frames up to 4 KiB are pooled
struct FreeNode {
  FreeNode* next;
};
// These lists have no lock, so frames must be created and destroyed on one thread.
FreeNode* freeLists[kClasses] = {};
std::size_t framesAllocated = 0;

// Rounds up: a 300-byte frame is class 3 and uses a 384-byte block.
std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes; }
}  // namespace

size_t CoroutineFramesAllocated() { return framesAllocated; }

void* Coroutine::promise_type::operator new(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls < kClasses && freeLists[cls] != nullptr) {
    FreeNode* n = freeLists[cls];
    freeLists[cls] = n->next;
    return n;
  }
  ++framesAllocated;
  // Pooled blocks get the full class size, so any later frame of that class fits.
  const std::size_t bytes = cls < kClasses ? cls * kClassBytes : size;
  void* p = std::malloc(bytes);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void Coroutine::promise_type::operator delete(void* p, std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls < kClasses) {
    auto* n = static_cast<FreeNode*>(p);
    n->next = freeLists[cls];
    freeLists[cls] = n;
    return;
  }
  std::free(p);
}

void Coroutine::promise_type::unhandled_exception() {
  // A timed sequence has no caller to report to: a throw inside one is a programming error.
  std::fputs("error: exception escaped a coroutine; catch it inside the sequence\n", stderr);
  std::terminate();
}

Coroutine::promise_type::~promise_type() {
  // A frame dropped while awaiting a nested sequence takes the whole chain below it along.
  if (child) child.destroy();
}

std::suspend_always Coroutine::promise_type::await_transform(WaitFixed) {
  wait = Wait::Fixed;
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
  wait = Wait::Frame;
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitSeconds w) {
  wait = Wait::Seconds;
  secondsLeft = w.seconds;
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(Coroutine&& nested) {
  wait = Wait::Child;
  // Taking the handle keeps the temporary's destructor from destroying the nested frame.
  child = nested.Release();
  if (child) child.promise().parent = Handle::from_promise(*this);
  return {};
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}
