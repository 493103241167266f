#pragma once
// Timed sequences as C++20 coroutines. A sequence is written step by step with one
// co_await per wait:
//   Coroutine Blink() { co_await WaitSeconds(0.5f); Hide(); co_await WaitFixed(); ... }
// and started with Component::StartCoroutine. `co_await OtherSequence()` runs a nested
// sequence to its end before going on. Coroutine frames come from a reusing pool so
// starting a sequence during play does not hit the heap once the pool is warm.
#include "engine/CoroutineCompat.h"
#include <cstddef>
#include <cstdint>

using CoroutineId = uint32_t;

struct WaitFixed {};            // resume after the next fixed step
struct NextFrame {};            // resume next frame, after Update
struct WaitSeconds {            // resume once this much game time has passed
  // Written out so WaitSeconds(s) also builds where parenthesised aggregate
  // initialisation is missing (Emscripten's clang 14).
  constexpr explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
};

class Coroutine {
 public:
  enum class Wait : uint8_t { None, Fixed, Frame, Seconds, Child };

  struct promise_type {
    Wait wait = Wait::None;
    float secondsLeft = 0;
    uint64_t since = 0;  // frame or step counter when the wait began
    std::coroutine_handle<promise_type> child;
    std::coroutine_handle<promise_type> parent;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type();

    std::suspend_always await_transform(WaitFixed);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(Coroutine&& nested);

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Coroutine& operator=(Coroutine&& o) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();

  // Hands the frame over (to the scheduler).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// Number of coroutine frames taken from the system allocator (tests and benchmarks).
size_t CoroutineFramesAllocated();
