// The official lunar calendar of 1900-2050 as a table of year words, and the
// readers of a year word. A lunar year is numbered by the Gregorian year in
// which its first day (正月初一) falls.
#ifndef CALENDAR_LUNARTABLE_H
#define CALENDAR_LUNARTABLE_H

#include <array>
#include <cstdint>

#include "gregorian.h"

namespace quor::lunar {

// A year word:
//   bits 0-3   leap month 1..12, 0 = none (the leap month follows the regular
//              month of that number)
//   bits 4-15  regular month m is 30 days when bit (0x10000 >> m) is set,
//              else 29 (month 1 = 0x8000 .. month 12 = 0x10)
//   bit 16     the leap month is 30 days when set, else 29
using YearWord = std::uint32_t;

inline constexpr std::uint32_t kLeapMonthBits = 0xF;
inline constexpr std::uint32_t kRegularMonthBits = 0xFFF0;
inline constexpr std::uint32_t kLongLeapMonthBit = 0x10000;

constexpr std::int32_t leapMonth(YearWord word) { return static_cast<std::int32_t>(word & kLeapMonthBits); }

// Days in regular month [1, 12]; 0 for any other month.
constexpr std::int32_t monthDays(YearWord word, std::int32_t month) {
    if (month < 1 || month > 12) return 0;
    return (word & (0x10000u >> month)) ? 30 : 29;
}

// Days in the leap month; 0 in a year without one.
constexpr std::int32_t leapMonthDays(YearWord word) {
    if (leapMonth(word) == 0) return 0;
    return (word & kLongLeapMonthBit) ? 30 : 29;
}

constexpr std::int32_t yearDays(YearWord word) {
    std::int32_t days = leapMonthDays(word);
    for (std::int32_t month = 1; month <= 12; ++month) days += monthDays(word, month);
    return days;
}

// The encoder beside the readers: a word with the length of one more month
// set, regular month [1, 12] or the leap month following regular month
// `month` (days 29 or 30). A word starts as 0: twelve 29-day months.
constexpr YearWord withMonth(YearWord word, std::int32_t month, bool isLeap, std::int32_t days) {
    const YearWord thirty = days == 30 ? 1u : 0u;
    if (isLeap) return word | static_cast<YearWord>(month) | (thirty * kLongLeapMonthBit);
    return word | (thirty * (0x10000u >> month));
}
static_assert(monthDays(withMonth(0, 5, false, 30), 5) == 30 && leapMonthDays(withMonth(0, 4, true, 30)) == 30 &&
              leapMonth(withMonth(withMonth(0, 12, false, 30), 4, true, 29)) == 4);

// A word holds a year when no bit beyond bit 16 is set and a long leap month
// comes with a leap month.
constexpr bool isWellFormed(YearWord word) {
    return (word >> 17) == 0 && leapMonth(word) <= 12 && (leapMonth(word) != 0 || (word & kLongLeapMonthBit) == 0);
}

inline constexpr std::int32_t kOfficialFirstYear = 1900;
inline constexpr std::int32_t kOfficialLastYear = 2050;
inline constexpr std::int32_t kOfficialYearCount = kOfficialLastYear - kOfficialFirstYear + 1;  // 151

// Lunar New Year 1900 fell on 1900-01-31.
inline constexpr std::int64_t kOfficialFirstNewYearDay = gregorian::daysFromCivil(1900, 1, 31);

// The official year words, index = lunar year - 1900.
// Three years are mended against the astronomical calendar; each keeps its
// length and its first day. 1933 (was 0x06e95): the leap fifth month has 30
// days and the sixth 29, not the other way round. 1996 (was 0x055c0): months
// 5 and 7 have 30 days, 6 and 8 have 29. 2033 (was 0x04bd7): the leap month
// follows the eleventh month, not the seventh.
inline constexpr YearWord kOfficialYearWords[kOfficialYearCount] = {
    0x04bd8, 0x04ae0, 0x0a570, 0x054d5, 0x0d260,  // 1900
    0x0d950, 0x16554, 0x056a0, 0x09ad0, 0x055d2,  // 1905
    0x04ae0, 0x0a5b6, 0x0a4d0, 0x0d250, 0x1d255,  // 1910
    0x0b540, 0x0d6a0, 0x0ada2, 0x095b0, 0x14977,  // 1915
    0x04970, 0x0a4b0, 0x0b4b5, 0x06a50, 0x06d40,  // 1920
    0x1ab54, 0x02b60, 0x09570, 0x052f2, 0x04970,  // 1925
    0x06566, 0x0d4a0, 0x0ea50, 0x16a95, 0x05ad0,  // 1930 (1933 mended)
    0x02b60, 0x186e3, 0x092e0, 0x1c8d7, 0x0c950,  // 1935
    0x0d4a0, 0x1d8a6, 0x0b550, 0x056a0, 0x1a5b4,  // 1940
    0x025d0, 0x092d0, 0x0d2b2, 0x0a950, 0x0b557,  // 1945
    0x06ca0, 0x0b550, 0x15355, 0x04da0, 0x0a5b0,  // 1950
    0x14573, 0x052b0, 0x0a9a8, 0x0e950, 0x06aa0,  // 1955
    0x0aea6, 0x0ab50, 0x04b60, 0x0aae4, 0x0a570,  // 1960
    0x05260, 0x0f263, 0x0d950, 0x05b57, 0x056a0,  // 1965
    0x096d0, 0x04dd5, 0x04ad0, 0x0a4d0, 0x0d4d4,  // 1970
    0x0d250, 0x0d558, 0x0b540, 0x0b6a0, 0x195a6,  // 1975
    0x095b0, 0x049b0, 0x0a974, 0x0a4b0, 0x0b27a,  // 1980
    0x06a50, 0x06d40, 0x0af46, 0x0ab60, 0x09570,  // 1985
    0x04af5, 0x04970, 0x064b0, 0x074a3, 0x0ea50,  // 1990
    0x06b58, 0x05ac0, 0x0ab60, 0x096d5, 0x092e0,  // 1995 (1996 mended)
    0x0c960, 0x0d954, 0x0d4a0, 0x0da50, 0x07552,  // 2000
    0x056a0, 0x0abb7, 0x025d0, 0x092d0, 0x0cab5,  // 2005
    0x0a950, 0x0b4a0, 0x0baa4, 0x0ad50, 0x055d9,  // 2010
    0x04ba0, 0x0a5b0, 0x15176, 0x052b0, 0x0a930,  // 2015
    0x07954, 0x06aa0, 0x0ad50, 0x05b52, 0x04b60,  // 2020
    0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530,  // 2025
    0x05aa0, 0x076a3, 0x096d0, 0x04afb, 0x04ad0,  // 2030 (2033 mended)
    0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45,  // 2035
    0x0b5a0, 0x056d0, 0x055b2, 0x049b0, 0x0a577,  // 2040
    0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0,  // 2045
    0x14b63,                                      // 2050
};

// The day count of each official New Year, and of the day after the last
// official year ends: the year words summed from 1900-01-31.
inline constexpr auto kOfficialNewYearDays = [] {
    std::array<std::int32_t, kOfficialYearCount + 1> days{};
    std::int64_t day = kOfficialFirstNewYearDay;
    for (std::int32_t i = 0; i < kOfficialYearCount; ++i) {
        days[i] = static_cast<std::int32_t>(day);
        day += yearDays(kOfficialYearWords[i]);
    }
    days[kOfficialYearCount] = static_cast<std::int32_t>(day);
    return days;
}();

static_assert([] {
    for (YearWord word : kOfficialYearWords) {
        if (!isWellFormed(word)) return false;
    }
    return true;
}());
static_assert(kOfficialNewYearDays[2006 - kOfficialFirstYear] == gregorian::daysFromCivil(2006, 1, 29));
static_assert(kOfficialNewYearDays[kOfficialYearCount] == gregorian::daysFromCivil(2051, 2, 11));

// The official word of a lunar year; a year outside the table reads as
// twelve 29-day months and no leap month.
constexpr YearWord officialYearWord(std::int64_t year) {
    if (year < kOfficialFirstYear || year > kOfficialLastYear) return 0;
    return kOfficialYearWords[year - kOfficialFirstYear];
}

}  // namespace quor::lunar

#endif  // CALENDAR_LUNARTABLE_H
