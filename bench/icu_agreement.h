// Where the library's lunar dates and ICU's Chinese calendar part ways.
#ifndef BENCH_ICUAGREEMENT_H
#define BENCH_ICUAGREEMENT_H

#include <cstddef>
#include <ostream>
#include <vector>

#include "gregorian.h"
#include "quor_calls.h"

// A run of consecutive dates on which the two disagree, with both answers for
// its first date.
struct Disagreement {
    quor::gregorian::Date first, last;
    std::size_t dateCount = 0;
    LunarDate quorAtFirst, icuAtFirst;
};

// Compares year, month, day and leap flag over every served date.
std::vector<Disagreement> compareWithIcu();
void printDisagreements(std::ostream& out, const std::vector<Disagreement>& disagreements);

#endif  // BENCH_ICUAGREEMENT_H
