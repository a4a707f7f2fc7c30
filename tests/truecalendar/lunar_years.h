// Lunar years as the tests read them: the official table's years with the New
// Year days its lengths imply, the generated years, and the months of a year
// spelled out one by one.
#ifndef CALENDAR_TESTS_LUNARYEARS_H
#define CALENDAR_TESTS_LUNARYEARS_H

#include <cstdint>
#include <vector>

#include "gregorian.h"
#include "lunar_date.h"
#include "truecalendar/generated_tables.h"

namespace lunaryears {

struct Year {
    std::int32_t year;
    quor::lunar::YearWord months;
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
    return quor::gregorian::daysFromCivil(year, month, day) * quor::gregorian::kSecondsPerDay + (hour - 8) * 3600 + minute * 60 + second;
}

// The months of a lunar year in order, the leap month after the month it repeats.
inline std::vector<Month> monthsOf(const Year& year) {
    std::vector<Month> months;
    std::int64_t day = year.newYearDay;
    for (std::int32_t index = 0; index < quor::lunar::monthsInYear(year.months); ++index) {
        const quor::lunar::MonthStep step = quor::lunar::monthStep(year.months, index);
        months.push_back({day, year.year, step.month, step.isLeap, step.days});
        day += step.days;
    }
    return months;
}

// The official years 1900..2050, New Year 1900 on 1900-01-31.
inline std::vector<Year> officialYears() {
    std::vector<Year> years;
    for (std::int32_t year = quor::lunar::kOfficialFirstYear; year <= quor::lunar::kOfficialLastYear; ++year) {
        const std::int32_t index = year - quor::lunar::kOfficialFirstYear;
        years.push_back({year, quor::lunar::kOfficialYearWords[index], quor::lunar::kOfficialNewYearDays[index]});
    }
    return years;
}

inline Year generatedYear(std::int32_t year) {
    const auto& entry = quor::truecal::generated::kLunarYears[year - quor::truecal::generated::kFirstLunarYear];
    return {year, entry.months, entry.newYearDay};
}

}  // namespace lunaryears

#endif  // CALENDAR_TESTS_LUNARYEARS_H
