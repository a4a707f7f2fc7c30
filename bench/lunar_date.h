// A lunar date as the benchmarks compare it between the library and ICU.
#ifndef BENCH_LUNARDATE_H
#define BENCH_LUNARDATE_H

#include <cstdint>

// A lunar date: the year is numbered by the Gregorian year it begins in; a
// leap month carries the number of the regular month it follows.
struct LunarDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    bool isLeapMonth = false;

    bool operator==(const LunarDate& other) const {
        return year == other.year && month == other.month && day == other.day && isLeapMonth == other.isLeapMonth;
    }
};

#endif  // BENCH_LUNARDATE_H
