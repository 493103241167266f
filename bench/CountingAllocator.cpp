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

// Allocation sites seen while tracing: one slot per distinct call stack (fixed storage, so
// tracing itself never allocates).
constexpr int kDepth = 14;
constexpr int kSlots = 2048;
struct Site {
  void* frames[kDepth];
  int depth;
  long count;
  int tag;
};
Site sites[kSlots];
int siteCount = 0;
long dropped = 0;
bool tracing = false;
bool inTrace = false;
int traceTag = 0;

__attribute__((noinline)) void Record() {
  inTrace = true;
  void* frames[kDepth + 2];
  const int n = ::backtrace(frames, kDepth + 2);
  const int depth = n > 2 ? n - 2 : 0;  // drop Record and operator new
  void** own = frames + 2;
  for (int i = 0; i < siteCount; ++i) {
    Site& s = sites[i];
    if (s.tag == traceTag && s.depth == depth && std::memcmp(s.frames, own, sizeof(void*) * depth) == 0) {
      ++s.count;
      inTrace = false;
      return;
    }
  }
  if (siteCount < kSlots) {
    Site& s = sites[siteCount++];
    std::memcpy(s.frames, own, sizeof(void*) * depth);
    s.depth = depth;
    s.count = 1;
    s.tag = traceTag;
  } else {
    ++dropped;
  }
  inTrace = false;
}
}  // namespace

long BenchAllocationCount() { return allocations.load(std::memory_order_relaxed); }

void BenchTraceAllocations(bool on, int tag) {
  if (on && !tracing) {
    void* warm[1];
    ::backtrace(warm, 1);  // the first call loads the unwinder, which allocates
  }
  tracing = on;
  traceTag = tag;
}

void BenchPrintAllocationSites(const char* const tagNames[]) {
  tracing = false;
  std::sort(sites, sites + siteCount, [](const Site& a, const Site& b) { return a.count > b.count; });
  for (int i = 0; i < siteCount; ++i) {
    std::fprintf(stderr, "== %ld allocations (%s)\n", sites[i].count, tagNames[sites[i].tag]);
    ::backtrace_symbols_fd(sites[i].frames, sites[i].depth, STDERR_FILENO);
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
