/*
 * Backs the global operator new and delete with malloc and free, keeping the count in one atomic
 * so that threads allocating together lose none.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

long TestAllocationCount() { return allocations.load(std::memory_order_relaxed); }

// The address sanitizer does not allow its allocator to be replaced.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory here.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
