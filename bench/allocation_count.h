// Allocations made through the global operator new, counted by the bench
// program's own replacement of it (allocation_count.cpp).
#ifndef BENCH_ALLOCATIONCOUNT_H
#define BENCH_ALLOCATIONCOUNT_H

#include <cstdint>

// Calls of operator new (every form but the aligned ones) since the start.
std::uint64_t allocationCount();

#endif  // BENCH_ALLOCATIONCOUNT_H
