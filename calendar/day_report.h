// The day report: one path from a Gregorian date to everything the calendar
// shows for it, over a rule set that supplies what the two calendars do
// differently. Rule sets: classic::Rules (calendar/day_report.cpp, the old
// exports) and truecal::Rules (truecalendar/true_calendar.cpp). A rule set
// gives
//   years()                 its table of lunar years;
//   kFirstDay, kLastDay     the day counts of its first and last served day;
//   termDay(year, n)        the day of month of term n of a Gregorian year
//                           (term n falls in month n / 2 + 1);
//   termInstant(year, n)    the term's instant in UTC seconds, 0 where the
//                           rules know only its day;
//   gregorianFestivals(year, month, day, weekday, firstWeekday)
//                           the day's Gregorian festivals: the tables as they
//                           stand, or with the real rules of festivals whose
//                           date or weekday rule changed;
//   kLeapMonthsKeepFestivals  a leap month's days answer to the festivals of
//                           the month whose number they carry;
//   kRegularMonthLength     lunarMonthLength is that of the regular month
//                           numbered like the day's (else of the day's month);
//   kLeapMonthOfGregorianYear  leapMonthOfYear reads the lunar year numbered
//                           like the Gregorian year (else the day's lunar year).
#ifndef CALENDAR_DAY_REPORT_H
#define CALENDAR_DAY_REPORT_H

#include <cstdint>
#include <optional>

#include "quor/calendar.h"
#include "festivals.h"
#include "gregorian.h"
#include "lunar_date.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "text.h"

namespace quor {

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

namespace engine {

inline constexpr std::int32_t kNoSolarTerm = -1;

struct Day {
    gregorian::Date date;
    std::int64_t days;     // the day count of date
    std::int32_t weekday;  // 0 = Sunday
    lunar::LunarDate lunar;
    std::int32_t lunarMonthLength;
    std::int32_t leapMonthOfYear;
    // Cycle numbers of the stem-branch names (0 = 甲子): the year's changes on
    // the day of 立春, the month's on the day of each month's first term.
    std::int64_t yearCycle, monthCycle, dayCycle;
    std::int32_t solarTerm;       // the term falling on the day [0, 23], or kNoSolarTerm
    std::int64_t termUtcSeconds;  // its instant, where the rules know it; else 0
    festivals::GregorianFestivals festivals;
    const festivals::LunarFestival* lunarFestival;  // nullptr for none

    bool isHoliday() const { return festivals.holiday() || (lunarFestival != nullptr && lunarFestival->holiday); }
};

// The day count of a real date from the rule set's first to its last served day.
template <typename Rules>
std::optional<std::int64_t> servedDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    constexpr std::int64_t kFirstYear = gregorian::civilFromDays(Rules::kFirstDay).year;
    constexpr std::int64_t kLastYear = gregorian::civilFromDays(Rules::kLastDay).year;
    if (year < kFirstYear || year > kLastYear || !gregorian::isRealDate(year, month, day)) return std::nullopt;
    const std::int64_t days = gregorian::daysFromCivil(year, month, day);
    if (days < Rules::kFirstDay || days > Rules::kLastDay) return std::nullopt;
    return days;
}

// The report of a served date by the rule set; nothing for any other input.
template <typename Rules>
std::optional<Day> dayOf(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::optional<std::int64_t> served = servedDay<Rules>(year, month, day);
    if (!served) return std::nullopt;
    const lunar::YearTable& years = Rules::years();
    const std::int64_t days = *served;
    const std::optional<lunar::LunarDate> date = lunar::toLunar(years, days);
    if (!date) return std::nullopt;  // not reached: the table holds every served day

    const auto y = static_cast<std::int32_t>(year);
    const auto m = static_cast<std::int32_t>(month);
    const auto d = static_cast<std::int32_t>(day);
    // Terms 2m-2 (a 节, which begins a month of the stem-branch calendar) and
    // 2m-1 (a 中气) fall in Gregorian month m.
    const std::int32_t firstTerm = 2 * m - 2;
    const std::int32_t firstTermDay = Rules::termDay(y, firstTerm);
    static_assert(solarterms::kStartOfSpring == 2, "立春 is the first term of February");
    const bool beforeStartOfSpring = m < 2 || (m == 2 && d < firstTermDay);

    Day report;  // every member is set below
    report.date = {y, m, d};
    report.days = days;
    report.weekday = gregorian::weekdayOfDays(days);
    report.lunar = *date;
    const lunar::YearWord word = years.wordOf(date->year);
    if constexpr (Rules::kRegularMonthLength) {
        report.lunarMonthLength = lunar::monthDays(word, date->month);
    } else {
        report.lunarMonthLength = date->isLeapMonth ? lunar::leapMonthDays(word) : lunar::monthDays(word, date->month);
    }
    if constexpr (Rules::kLeapMonthOfGregorianYear) {
        report.leapMonthOfYear = years.holdsYear(y) ? lunar::leapMonth(years.wordOf(y)) : 0;
    } else {
        report.leapMonthOfYear = lunar::leapMonth(word);
    }
    report.yearCycle = sexagenary::yearCycle(y, beforeStartOfSpring);
    report.monthCycle = sexagenary::monthCycle(y, m, d < firstTermDay);
    report.dayCycle = sexagenary::dayCycle(days);
    report.solarTerm = kNoSolarTerm;
    report.termUtcSeconds = 0;
    if (d == firstTermDay) {
        report.solarTerm = firstTerm;
    } else if (d == Rules::termDay(y, firstTerm + 1)) {
        report.solarTerm = firstTerm + 1;
    }
    if (report.solarTerm != kNoSolarTerm) report.termUtcSeconds = Rules::termInstant(y, report.solarTerm);
    const std::int32_t firstWeekday = gregorian::floorMod(report.weekday - (d - 1), 7);
    report.festivals = Rules::gregorianFestivals(y, m, d, report.weekday, firstWeekday);
    // 除夕 is the last day of the lunar year, the day before the next New Year.
    report.lunarFestival = nullptr;
    if (days + 1 == years.newYearDays[date->year - years.firstYear + 1]) {
        report.lunarFestival = festivals::lunarFestival(1, festivals::kNewYearsEve);
    } else if (Rules::kLeapMonthsKeepFestivals || !date->isLeapMonth) {
        report.lunarFestival = festivals::lunarFestival(date->month, date->day);
    }
    return report;
}

}  // namespace engine

// The rules of the library's old exports: the official lunar table of
// 1900-2050 and the mean-year solar terms.
namespace classic {

struct Rules {
    static const lunar::YearTable& years() { return lunar::kOfficialYears; }
    static constexpr std::int64_t kFirstDay = gregorian::daysFromCivil(QUOR_FIRST_YEAR, QUOR_FIRST_MONTH, QUOR_FIRST_DAY);
    static constexpr std::int64_t kLastDay = gregorian::daysFromCivil(QUOR_LAST_YEAR, QUOR_LAST_MONTH, QUOR_LAST_DAY);
    static std::int32_t termDay(std::int32_t year, std::int32_t n) { return solarterms::meanTermDay(year, n); }
    static std::int64_t termInstant(std::int32_t, std::int32_t) { return 0; }
    static festivals::GregorianFestivals gregorianFestivals(std::int32_t year, std::int32_t month, std::int32_t day,
                                                            std::int32_t, std::int32_t firstWeekday) {
        return festivals::gregorianFestivals(year, month, day, firstWeekday);
    }
    static constexpr bool kLeapMonthsKeepFestivals = true;
    static constexpr bool kRegularMonthLength = true;
    static constexpr bool kLeapMonthOfGregorianYear = true;
};
static_assert(Rules::kFirstDay == lunar::kOfficialYears.firstDay() && Rules::kLastDay <= lunar::kOfficialYears.lastDay());

// A real Gregorian date in 1900-01-31 .. 2050-12-31.
bool isServedDate(std::int32_t year, std::int32_t month, std::int32_t day);
// Month [1, 12] and day [1, 31], a day past the month's end counting on into
// the next month (February 30 is March 2), landing in the served range.
bool isServedCountedDate(std::int32_t year, std::int32_t month, std::int32_t day);

// The report of a served date; nothing for any other input.
std::optional<engine::Day> dayReport(std::int32_t year, std::int32_t month, std::int32_t day);

// The lunar date of a served counted date (see isServedCountedDate).
std::optional<lunar::LunarDate> lunarDateOfCountedDate(std::int32_t year, std::int32_t month, std::int32_t day);

}  // namespace classic

}  // namespace quor

#endif  // CALENDAR_DAY_REPORT_H
