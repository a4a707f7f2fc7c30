// Lunar dates and their conversion to and from the day count, over any table
// of lunar years: the official table of 1900-2050 serves the library's old
// exports; the true calendar passes a longer one.
#ifndef CALENDAR_LUNARDATE_H
#define CALENDAR_LUNARDATE_H

#include <cstdint>
#include <optional>

#include "quor/chinese_calendar.h"
#include "lunar_table.h"

namespace quor::lunar {

// A lunar date: the public quor::LunarDate (year, month [1, 12], day [1, 30],
// isLeapMonth), numbered by the Gregorian year of its New Year.
using LunarDate = quor::LunarDate;

// Consecutive lunar years: the word of each and the day count of each New
// Year, with one more entry for the day after the last year ends.
struct YearTable {
    std::int32_t firstYear;
    std::int32_t yearCount;
    const YearWord* words;              // [yearCount]
    const std::int32_t* newYearDays;  // [yearCount + 1], ascending

    constexpr std::int32_t lastYear() const { return firstYear + yearCount - 1; }
    constexpr std::int64_t firstDay() const { return newYearDays[0]; }
    constexpr std::int64_t lastDay() const { return newYearDays[yearCount] - 1; }
    constexpr bool holdsYear(std::int64_t year) const { return year >= firstYear && year <= lastYear(); }
    constexpr YearWord wordOf(std::int64_t year) const { return words[year - firstYear]; }  // year held
};

inline constexpr YearTable kOfficialYears{kOfficialFirstYear, kOfficialYearCount, kOfficialYearWords,
                                          kOfficialNewYearDays.data()};

// One month of a year's sequence.
struct MonthStep {
    std::int32_t month;
    bool isLeap;
    std::int32_t days;
};

// The months of a year in order, index 0 first: regular months 1 .. 12, the
// leap month right after the regular month whose number it carries.
constexpr std::int32_t monthsInYear(YearWord word) { return leapMonth(word) == 0 ? 12 : 13; }
constexpr MonthStep monthStep(YearWord word, std::int32_t index) {
    const std::int32_t leap = leapMonth(word);
    if (leap == 0 || index < leap) return {index + 1, false, monthDays(word, index + 1)};
    if (index == leap) return {leap, true, leapMonthDays(word)};
    return {index, false, monthDays(word, index)};
}

// The place in its year's sequence of month [1, 12] of a year, or of its leap
// month: a leap month follows the regular month whose number it carries.
constexpr std::int32_t monthIndex(YearWord word, std::int32_t month, bool isLeap) {
    const std::int32_t leap = leapMonth(word);
    return month - 1 + (leap != 0 && (isLeap || month > leap) ? 1 : 0);
}

// The lunar date of the day after a date of a year the table holds (the day
// after the last day of the last year is day 1 of the year after it).
constexpr LunarDate dayAfter(const YearTable& years, LunarDate date) {
    const YearWord word = years.wordOf(date.year);
    const std::int32_t index = monthIndex(word, date.month, date.isLeapMonth);
    if (date.day < monthStep(word, index).days) return {date.year, date.month, date.day + 1, date.isLeapMonth};
    if (index + 1 == monthsInYear(word)) return {date.year + 1, 1, 1, false};
    const MonthStep next = monthStep(word, index + 1);
    return {date.year, next.month, 1, next.isLeap};
}

// The lunar date of a day count; nothing outside the table.
std::optional<LunarDate> toLunar(const YearTable& years, std::int64_t day);

// The day count of a lunar date; nothing for a date the table does not hold
// or that does not exist (a leap month the year lacks, a day past the
// month's end).
std::optional<std::int64_t> fromLunar(const YearTable& years, const LunarDate& date);

}  // namespace quor::lunar

#endif  // CALENDAR_LUNARDATE_H
