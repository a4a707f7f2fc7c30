// The proleptic Gregorian calendar: leap years, month lengths, weekdays and
// the day count that every other part of the library stands on (days from
// 1970-01-01). The one place for these rules: the lunar calendar, the solar
// terms, the exports and the command-line program all use it. Integer
// arithmetic only: no clock, no time zone, no shared state.
#ifndef CALENDAR_GREGORIAN_H
#define CALENDAR_GREGORIAN_H

#include <cstdint>

namespace quor::gregorian {

static_assert(sizeof(std::int64_t) == 8, "day and second counts need 64 bits");

inline constexpr std::int64_t kDaysPerEra = 146097;  // 400 Gregorian years
inline constexpr std::int64_t kYearsPerEra = 400;
inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr std::int32_t kWeekdayOfEpoch = 4;  // 1970-01-01 was a Thursday

// The remainder of value / divisor in [0, divisor), also for negative values.
constexpr std::int32_t floorMod(std::int64_t value, std::int32_t divisor) {
    const auto rest = static_cast<std::int32_t>(value % divisor);
    return rest < 0 ? rest + divisor : rest;
}

// value / divisor rounded towards minus infinity.
constexpr std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// A Gregorian date. Every date the library names has a 32-bit year; the day
// count below reaches further, for arithmetic.
struct Date {
    std::int32_t year;
    std::int32_t month;  // [1, 12]
    std::int32_t day;    // [1, 31]
};

// Every fourth year, but not every hundredth, unless every four hundredth.
// (Written with & and |, the three tests need no branch.)
constexpr bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0) & ((year % 100 != 0) | (year % 400 == 0));
}

// Days in month [1, 12] of a year; 0 for any other month.
constexpr std::int32_t monthLength(std::int64_t year, std::int64_t month) {
    constexpr std::int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kLengths[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

constexpr bool isRealDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    return day >= 1 && day <= monthLength(year, month);
}

// Days from 1970-01-01 to year-month-day. Valid for month in [1, 12] and any
// day: a day beyond the month's end counts on into the next month (linear in
// day). Valid for years and days within +-2^40.
constexpr std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Count years from March, so that the leap day ends the counted year.
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = floorDiv(y, kYearsPerEra);
    const std::int64_t yearOfEra = y - era * kYearsPerEra;                                         // [0, 399]
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365] for real dates
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;   // [0, 146096]
    return era * kDaysPerEra + dayOfEra - 719468;  // 719468: days from 0000-03-01 to 1970-01-01
}

// The date of a count of days from 1970-01-01; inverse of daysFromCivil for
// real dates. Valid for counts within +-2^39 (years within 32 bits).
constexpr Date civilFromDays(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, kDaysPerEra);
    const std::int64_t dayOfEra = z - era * kDaysPerEra;                                                       // [0, 146096]
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);             // [0, 365]
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;                                              // [0, 11]
    const auto day = static_cast<std::int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);                // [1, 31]
    const auto month = static_cast<std::int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);  // [1, 12]
    return Date{static_cast<std::int32_t>(yearOfEra + era * kYearsPerEra + (month <= 2 ? 1 : 0)), month, day};
}

// 0 = Sunday .. 6 = Saturday.
constexpr std::int32_t weekdayOfDays(std::int64_t days) { return floorMod(days + kWeekdayOfEpoch, 7); }

constexpr std::int32_t weekdayOf(std::int64_t year, std::int64_t month, std::int64_t day) {
    return weekdayOfDays(daysFromCivil(year, month, day));
}

// The instant a Gregorian year begins, 00:00 UTC on January 1, in seconds
// since 1970-01-01 00:00:00 UTC.
constexpr std::int64_t yearStartSeconds(std::int64_t year) { return daysFromCivil(year, 1, 1) * kSecondsPerDay; }

// The Chinese calendar counts its days in Beijing time, UTC+8: the day count
// of the Beijing date of an instant (seconds since 1970-01-01 00:00:00 UTC).
inline constexpr std::int64_t kBeijingOffsetSeconds = 8 * 3600;
constexpr std::int64_t beijingDay(std::int64_t utcSeconds) {
    return floorDiv(utcSeconds + kBeijingOffsetSeconds, kSecondsPerDay);
}

// The UTC calendar date of a signed count of seconds since 1970-01-01
// 00:00:00 UTC: negative counts and counts past 2^31 included.
constexpr Date utcDateOfSeconds(std::int64_t seconds) { return civilFromDays(floorDiv(seconds, kSecondsPerDay)); }

}  // namespace quor::gregorian

#endif  // CALENDAR_GREGORIAN_H
