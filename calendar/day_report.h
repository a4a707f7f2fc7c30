// The day report of the library's old exports: everything the perpetual
// calendar shows for one Gregorian date of 1900-01-31 .. 2050-12-31, by the
// official lunar table and the mean-year solar terms.
#ifndef CALENDAR_DAYREPORT_H
#define CALENDAR_DAYREPORT_H

#include <cstdint>
#include <optional>

#include "festivals.h"
#include "lunar_date.h"
#include "text.h"

namespace quor::classic {

// 日, 一 .. 六: the names of the weekdays, Sunday first.
inline constexpr text::Name kWeekdayNames[7] = {
    {"\xC8\xD5", "日"},
    {"\xD2\xBB", "一"},
    {"\xB6\xFE", "二"},
    {"\xC8\xFD", "三"},
    {"\xCB\xC4", "四"},
    {"\xCE\xE5", "五"},
    {"\xC1\xF9", "六"},
};

// A real Gregorian date in 1900-01-31 .. 2050-12-31.
bool isServedDate(std::int32_t year, std::int32_t month, std::int32_t day);
// Month [1, 12] and day [1, 31], a day past the month's end counting on into
// the next month (February 30 is March 2), landing in the served range.
bool isServedCountedDate(std::int32_t year, std::int32_t month, std::int32_t day);

inline constexpr std::int32_t kNoSolarTerm = -1;

struct DayReport {
    std::int32_t weekday;  // 0 = Sunday
    lunar::LunarDate lunar;
    // Cycle numbers of the stem-branch names (0 = 甲子): the year's changes on
    // the day of 立春, the month's on the day of each month's first term.
    std::int64_t yearCycle, monthCycle, dayCycle;
    std::int32_t solarTerm;  // the term falling on the day [0, 23], or kNoSolarTerm
    festivals::GregorianFestivals festivals;
    const festivals::LunarFestival* lunarFestival;  // nullptr for none

    // The leap facts the exports give: whether the Gregorian year is a leap
    // year, the leap month of the lunar year numbered like the Gregorian year
    // (even in January before that lunar year begins), and the length of the
    // regular lunar month numbered like the date's (also inside a leap month).
    bool gregorianLeapYear;
    std::int32_t leapMonthOfYear;
    std::int32_t lunarMonthLength;
};

// The report of a served date; nothing for any other input.
std::optional<DayReport> dayReport(std::int32_t year, std::int32_t month, std::int32_t day);

// The lunar date of a served counted date (see isServedCountedDate).
std::optional<lunar::LunarDate> lunarDateOfCountedDate(std::int32_t year, std::int32_t month, std::int32_t day);

}  // namespace quor::classic

#endif  // CALENDAR_DAYREPORT_H
