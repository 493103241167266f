// The benchmarks' global allocator: counts every operator new, and when tracing is on records
// where each allocation came from so that a frame that allocates can be traced to its caller.
#include "CountingAllocator.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<long> allocations{0};

// Allocation sites seen while tracing: one slot per distinct call stack and tag, in fixed
// storage so that tracing itself never allocates. A frame's stacks wait in `pending` until the
// caller says what kind of frame it was.
constexpr int kDepth = 14;
constexpr int kSlots = 2048;
constexpr int kPending = 512;
struct Stack {
  void* frames[kDepth];
  int depth;
};
struct Site {
  Stack stack;
  long count;
  int tag;
};
Site sites[kSlots];
int siteCount = 0;
Stack pending[kPending];
int pendingCount = 0;
long dropped = 0;
bool tracing = false;
bool inTrace = false;

__attribute__((noinline)) void Record() {
  inTrace = true;
  void* frames[kDepth + 2];
  const int n = ::backtrace(frames, kDepth + 2);
  if (pendingCount < kPending) {
    Stack& s = pending[pendingCount++];
    s.depth = n > 2 ? n - 2 : 0;  // without Record and operator new
    std::memcpy(s.frames, frames + 2, sizeof(void*) * static_cast<size_t>(s.depth));
  } else {
    ++dropped;
  }
  inTrace = false;
}

void File(const Stack& stack, int tag) {
  for (int i = 0; i < siteCount; ++i) {
    Site& s = sites[i];
    if (s.tag == tag && s.stack.depth == stack.depth &&
        std::memcmp(s.stack.frames, stack.frames, sizeof(void*) * static_cast<size_t>(stack.depth)) == 0) {
      ++s.count;
      return;
    }
  }
  if (siteCount == kSlots) {
    ++dropped;
    return;
  }
  sites[siteCount++] = {stack, 1, tag};
}
}  // namespace

long BenchAllocationCount() { return allocations.load(std::memory_order_relaxed); }

void BenchTraceAllocations(bool on) {
  if (on && !tracing) {
    void* warm[1];
    ::backtrace(warm, 1);  // the first call loads the unwinder, which allocates
  }
  tracing = on;
}

void BenchFileTracedAllocations(int tag) {
  for (int i = 0; i < pendingCount; ++i) File(pending[i], tag);
  pendingCount = 0;
}

void BenchPrintAllocationSites(const char* const tagNames[]) {
  tracing = false;
  std::sort(sites, sites + siteCount, [](const Site& a, const Site& b) { return a.count > b.count; });
  for (int i = 0; i < siteCount; ++i) {
    std::fprintf(stderr, "== %ld allocations (%s)\n", sites[i].count, tagNames[sites[i].tag]);
    ::backtrace_symbols_fd(sites[i].stack.frames, sites[i].stack.depth, STDERR_FILENO);
  }
  if (dropped > 0) std::fprintf(stderr, "== %ld allocations from sites beyond the table\n", dropped);
}

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (tracing && !inTrace) Record();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
