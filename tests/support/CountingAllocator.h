#pragma once
// The test program's global allocator counts every operator new, so that a test can show a
// piece of code takes nothing from the heap. Counting needs the plain allocator: under the
// address sanitizer the count stays 0 and kAllocationsCounted is false.

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAllocationsCounted = false;
#else
inline constexpr bool kAllocationsCounted = true;
#endif

// Calls of the global operator new (and new[]) since the program started.
long TestAllocationCount();
