// The rules that turn new moons and solar terms into the months of the Chinese
// calendar (the rules of the national standard GB/T 33661-2017):
// - days are reckoned in Beijing time, UTC+8;
// - a month begins on the day of its new moon;
// - the month that holds the winter solstice (冬至) is month 11;
// - when 13 months begin from one month 11 up to the next, the first of them
//   that holds no major term (中气, the Sun at a multiple of 30°) is the leap
//   month, and it takes the number of the month before it;
// - a lunar year runs from month 1 to the next month 1 and is numbered by the
//   Gregorian year its New Year's day falls in.
#ifndef CALENDAR_ASTRONOMY_LUNARMONTHS_H
#define CALENDAR_ASTRONOMY_LUNARMONTHS_H

#include <cstdint>
#include <vector>

namespace quor::lunarmonths {

// The Beijing-time day (days since 1970-01-01) of an instant in UTC seconds.
std::int64_t beijingDay(std::int64_t utcSeconds);

// The Beijing-time days of the events the months are built from, each list
// ascending. The new moons must cover the month of the first solstice to the
// month of the last; the major terms include the solstices.
struct SkyDays {
    std::vector<std::int64_t> newMoons;
    std::vector<std::int64_t> majorTerms;
    std::vector<std::int64_t> winterSolstices;
};

struct Month {
    std::int64_t firstDay;  // days since 1970-01-01
    std::int32_t number;    // 1..12
    bool leap;
};

// The numbered months from the month 11 of the first solstice up to, not
// including, the month 11 of the last one.
std::vector<Month> numberedMonths(const SkyDays& days);

// One lunar year as the official lunar table writes it (bits 15..4: months
// 1..12, set = 30 days; bits 3..0: the leap month, 0 none; bit 16: the leap
// month has 30 days) and the day of its New Year.
struct LunarYear {
    std::uint32_t months;
    std::int64_t newYearDay;
};

// The lunar years firstYear..lastYear. The months must reach past the first
// day of lunar year lastYear + 1.
std::vector<LunarYear> lunarYears(const std::vector<Month>& months, std::int32_t firstYear, std::int32_t lastYear);

}  // namespace quor::lunarmonths

#endif  // CALENDAR_ASTRONOMY_LUNARMONTHS_H
