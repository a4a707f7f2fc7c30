// Lunar years as the tests read them: the official table's years with the New
// Year days its lengths imply, the generated years, and the months of a year
// spelled out one by one.
#ifndef CALENDAR_TESTS_LUNARYEARS_H
#define CALENDAR_TESTS_LUNARYEARS_H

#include <cstdint>
#include <vector>

#include "Calendartables.h"
#include "Civildays.h"
#include "truecalendar/Generatedtables.h"

namespace lunaryears {

struct Year {
    std::int32_t year;
    std::uint32_t months;     // the word of calendar/Calendartables.h kLunarInfo
    std::int64_t newYearDay;  // days since 1970-01-01
};

struct Month {
    std::int64_t firstDay;
    std::int32_t year;
    std::int32_t number;
    bool leap;
    std::int32_t days;
};

// The UTC seconds (since 1970) of a Beijing-time (UTC+8) clock reading.
inline constexpr std::int64_t beijingClock(std::int64_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                                                  std::int32_t minute, std::int32_t second) {
    return civil::daysFromCivil(year, month, day) * civil::kSecondsPerDay + (hour - 8) * 3600 + minute * 60 + second;
}

inline std::int32_t monthDays(std::uint32_t months, std::int32_t number, bool leap) {
    if (leap) return (months & 0x10000) != 0 ? 30 : 29;
    return (months & (0x10000u >> number)) != 0 ? 30 : 29;
}

// The months of a lunar year in order, the leap month after the month it repeats.
inline std::vector<Month> monthsOf(const Year& year) {
    std::vector<Month> months;
    std::int64_t day = year.newYearDay;
    const auto leapMonth = static_cast<std::int32_t>(year.months & 0xf);
    for (std::int32_t number = 1; number <= 12; ++number) {
        for (const bool leap : {false, true}) {
            if (leap && number != leapMonth) continue;
            const std::int32_t days = monthDays(year.months, number, leap);
            months.push_back({day, year.year, number, leap, days});
            day += days;
        }
    }
    return months;
}

inline std::int64_t yearDays(const Year& year) {
    std::int64_t days = 0;
    for (const Month& month : monthsOf(year)) days += month.days;
    return days;
}

// The official years 1900..2050, New Year 1900 on 1900-01-31.
inline std::vector<Year> officialYears() {
    std::vector<Year> years;
    std::int64_t newYearDay = civil::daysFromCivil(1900, 1, 31);
    for (std::int32_t year = caltables::kFirstLunarYear; year <= caltables::kLastLunarYear; ++year) {
        years.push_back({year, caltables::kLunarInfo[year - caltables::kFirstLunarYear], newYearDay});
        newYearDay += yearDays(years.back());
    }
    return years;
}

inline Year generatedYear(std::int32_t year) {
    const auto& entry = truecal::generated::kLunarYears[year - truecal::generated::kFirstLunarYear];
    return {year, entry.months, entry.newYearDay};
}

}  // namespace lunaryears

#endif  // CALENDAR_TESTS_LUNARYEARS_H
