// The Gregorian dates the library serves, in the two orders the benchmarks
// sweep them in.
#ifndef BENCH_SERVEDDATES_H
#define BENCH_SERVEDDATES_H

#include <vector>

#include "Gregorian.h"

// Every served date, 1900-01-31 .. 2050-12-31, in date order.
const std::vector<gregorian::Date>& servedDatesInOrder();
// The same dates in a fixed pseudo-random order, the same on every run.
const std::vector<gregorian::Date>& servedDatesShuffled();

#endif  // BENCH_SERVEDDATES_H
