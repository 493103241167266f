#pragma once
// The benchmarks' counting allocator: how many heap allocations so far, and an opt-in record
// of where they come from (UPRUSH_BENCH_TRACE=1 in the whole-run benchmark).

// Calls of the global operator new since the program started.
long BenchAllocationCount();
// While on, every allocation's call stack is recorded.
void BenchTraceAllocations(bool on);
// Files the stacks recorded since the last call under `tag` (0, 1, ...: the kind of frame).
void BenchFileTracedAllocations(int tag);
// Every recorded call stack, the most frequent first, on standard error (raw addresses that
// addr2line turns into lines).
void BenchPrintAllocationSites(const char* const tagNames[]);
