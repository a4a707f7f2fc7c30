// The Gregorian dates the library serves, in the two orders the benchmarks
// sweep them in.
#ifndef BENCH_SERVEDDATES_H
#define BENCH_SERVEDDATES_H

#include <vector>

#include "gregorian.h"

// Every served date, 1900-01-31 .. 2050-12-31, in date order.
const std::vector<quor::gregorian::Date>& servedDatesInOrder();
// The same dates in a fixed pseudo-random order, the same on every run.
const std::vector<quor::gregorian::Date>& servedDatesShuffled();

#endif  // BENCH_SERVEDDATES_H
