#include "day_report.h"

#include "quor/calendar.h"
#include "gregorian.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace quor::classic {

namespace {

constexpr std::int64_t kFirstServedDay = gregorian::daysFromCivil(QUOR_FIRST_YEAR, QUOR_FIRST_MONTH, QUOR_FIRST_DAY);
constexpr std::int64_t kLastServedDay = gregorian::daysFromCivil(QUOR_LAST_YEAR, QUOR_LAST_MONTH, QUOR_LAST_DAY);
static_assert(kFirstServedDay == lunar::kOfficialYears.firstDay() &&
              kLastServedDay <= lunar::kOfficialYears.lastDay());


// The two terms of a Gregorian month, by the day of the month they fall on.
struct MonthTerms {
    std::int32_t first, firstDay, secondDay;
};

MonthTerms monthTerms(std::int32_t year, std::int32_t month) {
    const std::int32_t first = 2 * month - 2;
    return {first, solarterms::meanTermDay(year, first), solarterms::meanTermDay(year, first + 1)};
}

std::int32_t termOfDay(const MonthTerms& terms, std::int32_t day) {
    if (day == terms.firstDay) return terms.first;
    if (day == terms.secondDay) return terms.first + 1;
    return kNoSolarTerm;
}

// The lunar festival of a date. A leap month's days answer to the festivals
// of the month whose number they carry. 除夕 is the last day of month 12, or
// of a leap twelfth month where the year has one.
const festivals::LunarFestival* lunarFestivalOf(const lunar::LunarDate& date) {
    const lunar::YearWord word = lunar::officialYearWord(date.year);
    const bool inLastMonth = date.month == 12 && (lunar::leapMonth(word) != 12 || date.isLeapMonth);
    const std::int32_t lastMonthDays = date.isLeapMonth ? lunar::leapMonthDays(word) : lunar::monthDays(word, 12);
    if (inLastMonth && date.day == lastMonthDays) return festivals::lunarFestival(1, festivals::kNewYearsEve);
    return festivals::lunarFestival(date.month, date.day);
}

}  // namespace

namespace {

constexpr bool isServedDay(std::int64_t days) { return days >= kFirstServedDay && days <= kLastServedDay; }

// The day count of a served date; nothing for any other input.
std::optional<std::int64_t> servedDay(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (!gregorian::isRealDate(year, month, day)) return std::nullopt;
    const std::int64_t days = gregorian::daysFromCivil(year, month, day);
    if (!isServedDay(days)) return std::nullopt;
    return days;
}

}  // namespace

bool isServedCountedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    return isServedDay(gregorian::daysFromCivil(year, month, day));
}

bool isServedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return servedDay(year, month, day).has_value();
}

std::optional<lunar::LunarDate> lunarDateOfCountedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (!isServedCountedDate(year, month, day)) return std::nullopt;
    return lunar::toLunar(lunar::kOfficialYears, gregorian::daysFromCivil(year, month, day));
}

std::optional<DayReport> dayReport(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::optional<std::int64_t> served = servedDay(year, month, day);
    if (!served) return std::nullopt;
    const std::int64_t days = *served;
    const std::optional<lunar::LunarDate> date = lunar::toLunar(lunar::kOfficialYears, days);
    if (!date) return std::nullopt;  // not reached: the served range lies inside the table

    const MonthTerms terms = monthTerms(year, month);
    static_assert(solarterms::kStartOfSpring == 2, "立春 is the first term of February");
    const bool beforeSpring = month < 2 || (month == 2 && day < terms.firstDay);

    DayReport report;  // every member is set below
    report.weekday = gregorian::weekdayOfDays(days);
    const std::int32_t firstWeekday = gregorian::floorMod(report.weekday - (day - 1), 7);
    report.lunar = *date;
    report.yearCycle = sexagenary::yearCycle(year, beforeSpring);
    report.monthCycle = sexagenary::monthCycle(year, month, day < terms.firstDay);
    report.dayCycle = sexagenary::dayCycle(days);
    report.solarTerm = termOfDay(terms, day);
    report.festivals = festivals::gregorianFestivals(year, month, day, firstWeekday);
    report.lunarFestival = lunarFestivalOf(*date);
    report.gregorianLeapYear = gregorian::isLeapYear(year);
    report.leapMonthOfYear = lunar::leapMonth(lunar::officialYearWord(year));
    report.lunarMonthLength = lunar::monthDays(lunar::officialYearWord(date->year), date->month);
    return report;
}

}  // namespace quor::classic
