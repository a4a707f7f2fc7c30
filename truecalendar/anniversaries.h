// Lunar anniversaries: the Gregorian days on which a lunar date (a birthday,
// a memorial day) comes round in each lunar year of a range, in the true
// calendar.
//
// A lunar date does not exist every year, so three questions need a rule:
//   - a date in a leap month (闰四月初八): leap months of a given number come
//     about once in 19 years, so the day is kept in the regular month of
//     that number (the default), or in the leap month in the years that have
//     it and in the regular one otherwise, or on both days in those years;
//   - day 30 (三十) in a year whose month has 29 days: the 29th, the month's
//     last day (the default), the next day (the 1st of the following month),
//     or no day that year;
//   - the last day of the year (除夕), the 29th or the 30th of 腊月: by
//     default it stays 除夕, the day before the New Year, whatever the
//     month's length; or it is read as the plain date it was (12-29, 12-30),
//     the day-30 rule deciding for 12-30.
//
// Years are lunar years: the anniversary of lunar year Y falls between its
// New Year and the next one, so a date of 冬月 or 腊月 falls in December of Y
// or January/February of Y + 1. Every year has one day, or none (the day-30
// rule "skip"), or two (a leap-month date kept in both months).
//
// Nothing allocates: the caller passes the buffer and learns how many
// entries the range needs.
#ifndef TRUECALENDAR_ANNIVERSARIES_H
#define TRUECALENDAR_ANNIVERSARIES_H

#include <cstddef>
#include <cstdint>

#include "gregorian.h"
#include "lunar_date.h"

namespace quor {

// Where a date of a leap month is kept.
enum class LeapMonthRule : std::int32_t {
    RegularMonth = 0,     // in the regular month of its number, every year
    LeapWhenPresent = 1,  // in the leap month in years that have it, else in the regular month
    Both = 2,             // in the regular month, and in the leap month too in years that have it
};

// Day 30 in a year whose month has 29 days.
enum class ShortMonthRule : std::int32_t {
    LastDay = 0,  // the 29th
    NextDay = 1,  // the day after the 29th: the 1st of the next month
    Skip = 2,     // no day that year
};

// A date that was the last day of its lunar year (除夕).
enum class NewYearsEveRule : std::int32_t {
    Eve = 0,        // the last day of each year, the 29th or the 30th
    PlainDate = 1,  // the same month and day, as for any other date
};

struct AnniversaryRules {
    LeapMonthRule leapMonth = LeapMonthRule::RegularMonth;
    ShortMonthRule shortMonth = ShortMonthRule::LastDay;
    NewYearsEveRule newYearsEve = NewYearsEveRule::Eve;
};

// How one occurrence was found.
enum class Placement : std::int32_t {
    Exact = 0,        // the same month (or leap month) and day
    LastDay = 1,      // day 30 moved to the 29th
    NextDay = 2,      // day 30 moved to the 1st of the next month
    NewYearsEve = 3,  // 除夕 of the year
};

struct Anniversary {
    gregorian::Date date;
    lunar::LunarDate lunar;  // the lunar date it falls on; lunar.year is the year of the range
    Placement placement;
};

enum class AnniversaryError : std::int32_t {
    None = 0,
    OutOfRange,      // the origin's year, a year of the range or a day of it outside the calendar
    NoSuchDate,      // the origin does not exist (a leap month its year lacks, day 30 of a 29-day month)
    BadRange,        // the first year after the last
    BadRule,         // a rule outside its enumeration
    BufferTooSmall,  // `needed` entries did not fit; nothing was written
};

struct AnniversaryResult {
    AnniversaryError error;
    std::size_t needed;  // the number of entries of the range (also with BufferTooSmall)
};

// The occurrences of a lunar date in the lunar years firstYear .. lastYear,
// in date order, into out[0 .. capacity). The origin is the date itself,
// with the year it happened in (which tells whether it was 除夕); it must
// exist in the true calendar. out may be null with capacity 0 to learn the
// count. On any error nothing is written.
AnniversaryResult lunarAnniversaries(const lunar::LunarDate& origin, const AnniversaryRules& rules,
                                     std::int64_t firstYear, std::int64_t lastYear, Anniversary* out,
                                     std::size_t capacity);

// Whether a date of the true calendar is the last day of its lunar year;
// false for a date that does not exist.
bool isNewYearsEve(const lunar::LunarDate& date);

// The most occurrences one lunar year can have (both months of a leap date).
inline constexpr std::size_t kMostAnniversariesPerYear = 2;

}  // namespace quor

#endif  // TRUECALENDAR_ANNIVERSARIES_H
