// The day report: one path from a Gregorian date to everything the calendar
// shows for it (a day at a time, or a month's days from one lunar
// conversion), over a rule set that supplies what the two calendars do
// differently. Rule sets: classic::Rules (calendar/day_report.cpp, the old
// exports) and truecal::Rules (truecalendar/true_calendar.cpp). A rule set
// gives
//   years()                 its table of lunar years;
//   kFirstDay, kLastDay     the day counts of its first and last served day;
//   termDay(year, n)        the day of month of term n of a Gregorian year
//                           (term n falls in month n / 2 + 1);
//   termInstant(year, n)    the term's instant in UTC seconds, 0 where the
//                           rules know only its day;
//   fillFestivals(month, isNewYearsEve, report)
//                           sets the day's festivals: the old tables
//                           (festivals, lunarFestival) or the true calendar's
//                           festival data (named), leaving the others empty;
//   kRegularMonthLength     lunarMonthLength is that of the regular month
//                           numbered like the day's (else of the day's month);
//   kLeapMonthOfGregorianYear  leapMonthOfYear reads the lunar year numbered
//                           like the Gregorian year (else the day's lunar year).
#ifndef CALENDAR_DAY_REPORT_H
#define CALENDAR_DAY_REPORT_H

#include <cstdint>
#include <optional>

#include "quor/calendar.h"
#include "festival_rules.h"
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
    Day() noexcept {}  // left unset: fillDay sets every member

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
    // The old tables' festivals (classic rules only; empty under the true ones).
    festivals::GregorianFestivals festivals;
    const festivals::LunarFestival* lunarFestival;  // nullptr for none
    // The true calendar's festivals (calendar/festivals.txt; empty under the classic rules).
    festivalrules::DayFestivals named;

    bool isHoliday() const { return festivals.holiday() || (lunarFestival != nullptr && lunarFestival->holiday); }
};

// Whether a real date lies in the rule set's served days: compared as dates,
// so that no day count is needed to refuse one.
template <typename Rules>
constexpr bool isServed(std::int64_t year, std::int64_t month, std::int64_t day) {
    constexpr gregorian::Date kFirst = gregorian::civilFromDays(Rules::kFirstDay);
    constexpr gregorian::Date kLast = gregorian::civilFromDays(Rules::kLastDay);
    constexpr auto key = [](std::int64_t y, std::int64_t m, std::int64_t d) { return (y * 16 + m) * 32 + d; };
    if (year < kFirst.year || year > kLast.year || !gregorian::isRealDate(year, month, day)) return false;
    const std::int64_t date = key(year, month, day);
    return date >= key(kFirst.year, kFirst.month, kFirst.day) && date <= key(kLast.year, kLast.month, kLast.day);
}

// What the days of one Gregorian month share: terms 2m-2 (a 节, which begins
// a month of the stem-branch calendar) and 2m-1 (a 中气) fall in month m.
struct MonthFacts {
    std::int32_t year, month;
    std::int32_t firstTerm;                    // 2m - 2
    std::int32_t firstTermDay, secondTermDay;  // their days of the month
    std::int32_t firstWeekday;                 // of day 1, 0 = Sunday
};

// The facts of a month, given the day count of its day 1.
template <typename Rules>
MonthFacts monthFacts(std::int32_t year, std::int32_t month, std::int64_t dayOne) {
    const std::int32_t firstTerm = 2 * month - 2;
    return {year,
            month,
            firstTerm,
            Rules::termDay(year, firstTerm),
            Rules::termDay(year, firstTerm + 1),
            gregorian::weekdayOfDays(dayOne)};
}

// Writes the report of day d of a month, given its day count and its lunar
// date, in place: every member of `report` is set.
template <typename Rules>
void fillDay(const MonthFacts& month, std::int32_t d, std::int64_t days, const lunar::LunarDate& date, Day& report) {
    const lunar::YearTable& years = Rules::years();
    const std::int32_t y = month.year, m = month.month;
    static_assert(solarterms::kStartOfSpring == 2, "立春 is the first term of February");
    const bool beforeStartOfSpring = m < 2 || (m == 2 && d < month.firstTermDay);

    report.date = {y, m, d};
    report.days = days;
    report.weekday = (month.firstWeekday + d - 1) % 7;
    report.lunar = date;
    const lunar::YearWord word = years.wordOf(date.year);
    if constexpr (Rules::kRegularMonthLength) {
        report.lunarMonthLength = lunar::monthDays(word, date.month);
    } else {
        report.lunarMonthLength = date.isLeapMonth ? lunar::leapMonthDays(word) : lunar::monthDays(word, date.month);
    }
    if constexpr (Rules::kLeapMonthOfGregorianYear) {
        report.leapMonthOfYear = years.holdsYear(y) ? lunar::leapMonth(years.wordOf(y)) : 0;
    } else {
        report.leapMonthOfYear = lunar::leapMonth(word);
    }
    report.yearCycle = sexagenary::yearCycle(y, beforeStartOfSpring);
    report.monthCycle = sexagenary::monthCycle(y, m, d < month.firstTermDay);
    report.dayCycle = sexagenary::dayCycle(days);
    report.solarTerm = kNoSolarTerm;
    report.termUtcSeconds = 0;
    if (d == month.firstTermDay) {
        report.solarTerm = month.firstTerm;
    } else if (d == month.secondTermDay) {
        report.solarTerm = month.firstTerm + 1;
    }
    if (report.solarTerm != kNoSolarTerm) report.termUtcSeconds = Rules::termInstant(y, report.solarTerm);
    // 除夕 is the last day of the lunar year, the day before the next New Year.
    const bool isNewYearsEve = days + 1 == years.newYearDays[date.year - years.firstYear + 1];
    Rules::fillFestivals(month, isNewYearsEve, report);
}

// The report of a served date by the rule set; nothing for any other input.
template <typename Rules>
std::optional<Day> dayOf(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (!isServed<Rules>(year, month, day)) return std::nullopt;
    const std::int64_t days = gregorian::daysFromCivil(year, month, day);
    const std::optional<lunar::LunarDate> date = lunar::toLunar(Rules::years(), days);
    if (!date) return std::nullopt;  // not reached: the table holds every served day
    const MonthFacts facts =
        monthFacts<Rules>(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), days - (day - 1));
    std::optional<Day> report(std::in_place);
    fillDay<Rules>(facts, static_cast<std::int32_t>(day), days, *date, *report);
    return report;
}

// The reports of the served days of a Gregorian month, in order, into
// days[0, 31): their count, 0 for a month without a served day. One lunar
// conversion, then a day at a time.
template <typename Rules>
std::int32_t monthOf(std::int64_t year, std::int64_t month, Day (&days)[31]) {
    if (month < 1 || month > 12) return 0;
    const std::int32_t length = gregorian::monthLength(year, month);
    std::int32_t first = 1;
    while (first <= length && !isServed<Rules>(year, month, first)) ++first;  // January 1900 begins on the 31st
    if (first > length) return 0;
    std::int64_t dayCount = gregorian::daysFromCivil(year, month, first);
    const MonthFacts facts =
        monthFacts<Rules>(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), dayCount - (first - 1));
    std::optional<lunar::LunarDate> date = lunar::toLunar(Rules::years(), dayCount);
    if (!date) return 0;  // not reached: the table holds every served day
    std::int32_t count = 0;
    for (std::int32_t d = first; d <= length && dayCount <= Rules::kLastDay; ++d, ++dayCount) {
        fillDay<Rules>(facts, d, dayCount, *date, days[count++]);
        if (dayCount < Rules::kLastDay) date = lunar::dayAfter(Rules::years(), *date);
    }
    return count;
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
    // The old tables; a leap month's days answer to the festivals of the
    // month whose number they carry.
    static void fillFestivals(const engine::MonthFacts& month, bool isNewYearsEve, engine::Day& report) {
        report.festivals = festivals::gregorianFestivals(month.year, month.month, report.date.day, month.firstWeekday);
        report.lunarFestival = isNewYearsEve ? festivals::lunarFestival(1, festivals::kNewYearsEve)
                                             : festivals::lunarFestival(report.lunar.month, report.lunar.day);
        report.named = {};
    }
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
// The reports of the served days of a Gregorian month, in order: their count.
std::int32_t monthReport(std::int32_t year, std::int32_t month, engine::Day (&days)[31]);

// The lunar date of a served counted date (see isServedCountedDate).
std::optional<lunar::LunarDate> lunarDateOfCountedDate(std::int32_t year, std::int32_t month, std::int32_t day);

}  // namespace classic

}  // namespace quor

#endif  // CALENDAR_DAY_REPORT_H
