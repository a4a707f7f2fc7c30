// The true calendar: the Chinese calendar as the national standard states its
// rules, for every day of 1900-01-31 .. 2300-12-31. Days are reckoned in
// Beijing time (UTC+8); a month begins on the day of its new moon; the month
// holding the winter solstice (冬至) is month 11; in a year of 13 months the
// first month without a major term (中气) is the leap month; solar terms are
// the instants the Sun's apparent longitude reaches a multiple of 15°.
//
// The lunar months are the official ones up to lunar year 2050 (the table the
// old exports use) and computed from astronomy after it; the term instants are
// computed for every year. Both come from tables that a generator wrote from
// the astronomy (truecalendar/generated_tables.h): nothing is computed from
// the sky at run time.
#ifndef TRUECALENDAR_TRUECALENDAR_H
#define TRUECALENDAR_TRUECALENDAR_H

#include <array>
#include <cstdint>
#include <optional>

#include "festivals.h"
#include "gregorian.h"
#include "lunar_date.h"

namespace quor::truecal {

inline constexpr std::int32_t kFirstYear = 1900;  // from 1900-01-31, lunar New Year 1900
inline constexpr std::int32_t kLastYear = 2300;   // to 2300-12-31
inline constexpr std::int64_t kBeijingOffsetSeconds = 8 * 3600;

// The lunar years of the true calendar, 1900 .. 2300.
extern const lunar::YearTable kLunarYears;

bool isServedDate(std::int64_t year, std::int64_t month, std::int64_t day);

struct SolarTerm {
    std::int32_t index;       // 0 = 小寒 .. 23 = 冬至, as in solarterms::kTermNames
    std::int64_t utcSeconds;  // the instant, seconds since 1970-01-01 00:00 UTC
};

// The 24 terms of a Gregorian year, 小寒 first; nothing outside 1900..2300.
std::optional<std::array<SolarTerm, 24>> solarTerms(std::int64_t year);

// The Beijing-time day count of an instant.
constexpr std::int64_t beijingDay(std::int64_t utcSeconds) {
    return gregorian::floorDiv(utcSeconds + kBeijingOffsetSeconds, gregorian::kSecondsPerDay);
}

struct DayReport {
    gregorian::Date date;
    std::int32_t weekday;  // 0 = Sunday
    lunar::LunarDate lunar;
    std::int32_t lunarMonthDays;   // 29 or 30: the length of the month the day lies in
    std::int32_t leapMonthOfYear;  // the leap month of the date's lunar year, 0 for none
    // Cycle numbers of the stem-branch names (0 = 甲子): the year's changes on
    // the Beijing day of 立春, the month's on the day of each 节, the day's at
    // midnight. The hour's (时辰) is hourCycle(dayCycle, hour).
    std::int64_t yearCycle, monthCycle, dayCycle;
    std::optional<SolarTerm> solarTerm;  // the term whose instant falls on this Beijing day
    festivals::GregorianFestivals festivals;
    const festivals::LunarFestival* lunarFestival;  // nullptr for none; a leap month repeats none

    bool isHoliday() const { return festivals.holiday() || (lunarFestival != nullptr && lunarFestival->holiday); }
};

// The report of a served date; nothing for any other input.
std::optional<DayReport> dayReport(std::int64_t year, std::int64_t month, std::int64_t day);

// The cycle number of the two-hour period (时辰) holding `hour` [0, 23] of a
// day: 子 runs from 23:00 to 00:59, and from 23:00 it is already the next
// day's 子 (its stem follows the next day's).
constexpr std::int64_t hourCycle(std::int64_t dayCycle, std::int32_t hour) { return 12 * dayCycle + (hour + 1) / 2; }

enum class LunarError { None, OutOfRange, NoSuchDate };

struct GregorianResult {
    LunarError error;
    gregorian::Date date;  // when error is None
};

// The Gregorian date of a lunar date: OutOfRange for a lunar year outside
// 1900..2300 or a day past 2300-12-31, NoSuchDate for a month outside 1..12,
// a leap month the year lacks or a day past the month's end.
GregorianResult toGregorian(std::int64_t lunarYear, std::int64_t month, bool isLeapMonth, std::int64_t day);

}  // namespace quor::truecal

#endif  // TRUECALENDAR_TRUECALENDAR_H
