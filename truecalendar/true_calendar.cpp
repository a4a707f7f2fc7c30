#include "true_calendar.h"

#include "generated_tables.h"
#include "lunar_table.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace quor::truecal {

namespace {

namespace generated = truecal::generated;

constexpr std::int32_t kYearCount = kLastYear - kFirstYear + 1;
static_assert(generated::kFirstLunarYear == kFirstYear && generated::kLastLunarYear == kLastYear);
static_assert(generated::kFirstTermYear == kFirstYear && generated::kLastTermYear == kLastYear);

// The official year where the table has one, the astronomical one after it.
constexpr bool isOfficial(std::int32_t year) { return year <= lunar::kOfficialLastYear; }

constexpr auto kYearWords = [] {
    std::array<lunar::YearWord, kYearCount> words{};
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year) {
        words[year - kFirstYear] =
            isOfficial(year) ? lunar::officialYearWord(year) : generated::kLunarYears[year - kFirstYear].months;
    }
    return words;
}();

constexpr auto kNewYearDays = [] {
    std::array<std::int32_t, kYearCount + 1> days{};
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year) {
        const std::int32_t index = year - kFirstYear;
        days[index] = isOfficial(year) ? lunar::kOfficialNewYearDays[index] : generated::kLunarYears[index].newYearDay;
    }
    days[kYearCount] = days[kYearCount - 1] + lunar::yearDays(kYearWords[kYearCount - 1]);
    return days;
}();

// The official months end where the astronomical ones begin (2051-02-11),
// every year lasts as long as its months, and the last one reaches past the
// last served day.
static_assert(kNewYearDays[lunar::kOfficialYearCount] == lunar::kOfficialNewYearDays[lunar::kOfficialYearCount]);
static_assert([] {
    for (std::int32_t i = 0; i < kYearCount; ++i) {
        if (!lunar::isWellFormed(kYearWords[i])) return false;
        if (kNewYearDays[i + 1] - kNewYearDays[i] != lunar::yearDays(kYearWords[i])) return false;
    }
    return true;
}());

constexpr std::int64_t kFirstServedDay = gregorian::daysFromCivil(kFirstYear, 1, 31);
constexpr std::int64_t kLastServedDay = gregorian::daysFromCivil(kLastYear, 12, 31);
static_assert(kNewYearDays[0] == kFirstServedDay && kNewYearDays[kYearCount] > kLastServedDay);


std::int64_t yearStartSeconds(std::int64_t year) { return gregorian::daysFromCivil(year, 1, 1) * gregorian::kSecondsPerDay; }

// Term n of a year held by the tables, given the instant its year begins.
std::int64_t termInstant(std::int64_t year, std::int64_t yearStart, std::int32_t n) {
    return yearStart + generated::kTermSeconds[year - kFirstYear][n];
}

// The Beijing day of month of each term: term n falls in Gregorian month
// n / 2 + 1 (between the 3rd and the 24th), which the compiler checks.
constexpr auto kTermDays = [] {
    std::array<std::array<std::int8_t, solarterms::kTermCount>, kYearCount> days{};
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year) {
        const std::int64_t yearStart = gregorian::daysFromCivil(year, 1, 1) * gregorian::kSecondsPerDay;
        for (std::int32_t n = 0; n < solarterms::kTermCount; ++n) {
            const gregorian::Date date =
                gregorian::civilFromDays(beijingDay(yearStart + generated::kTermSeconds[year - kFirstYear][n]));
            days[year - kFirstYear][n] = static_cast<std::int8_t>(date.month == n / 2 + 1 ? date.day : 0);
        }
    }
    return days;
}();
static_assert([] {
    for (const auto& year : kTermDays) {
        for (const std::int8_t day : year) {
            if (day < 3 || day > 24) return false;
        }
    }
    return true;
}());

// The last day of a lunar year, 除夕, is the day before the next New Year.
bool isLastDayOfLunarYear(std::int64_t day, std::int32_t lunarYear) {
    return day + 1 == kNewYearDays[lunarYear - kFirstYear + 1];
}

}  // namespace

const lunar::YearTable kLunarYears{kFirstYear, kYearCount, kYearWords.data(), kNewYearDays.data()};

namespace {

// The day count of a served date; nothing for any other input.
std::optional<std::int64_t> servedDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (year < kFirstYear || year > kLastYear || !gregorian::isRealDate(year, month, day)) return std::nullopt;
    const std::int64_t days = gregorian::daysFromCivil(year, month, day);
    if (days < kFirstServedDay) return std::nullopt;
    return days;
}

}  // namespace

bool isServedDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    return servedDay(year, month, day).has_value();
}

std::optional<std::array<SolarTerm, 24>> solarTerms(std::int64_t year) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    std::array<SolarTerm, 24> terms{};
    const std::int64_t yearStart = yearStartSeconds(year);
    for (std::int32_t n = 0; n < solarterms::kTermCount; ++n) terms[n] = {n, termInstant(year, yearStart, n)};
    return terms;
}

std::optional<DayReport> dayReport(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::optional<std::int64_t> served = servedDay(year, month, day);
    if (!served) return std::nullopt;
    const std::int64_t days = *served;
    const std::optional<lunar::LunarDate> date = lunar::toLunar(kLunarYears, days);
    if (!date) return std::nullopt;  // not reached: the table holds every served day

    // Terms 2m-2 (a 节, which begins a month of the stem-branch calendar) and
    // 2m-1 (a 中气) fall in Gregorian month m.
    const auto firstTerm = static_cast<std::int32_t>(2 * month - 2);
    const auto& termDays = kTermDays[year - kFirstYear];
    const bool beforeStartOfSpring = month < 2 || (month == 2 && day < termDays[solarterms::kStartOfSpring]);

    DayReport report;  // every member is set below
    report.date = {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
    report.weekday = gregorian::weekdayOfDays(days);
    report.lunar = *date;
    const lunar::YearWord word = kLunarYears.wordOf(date->year);
    report.lunarMonthDays = date->isLeapMonth ? lunar::leapMonthDays(word) : lunar::monthDays(word, date->month);
    report.leapMonthOfYear = lunar::leapMonth(word);
    report.yearCycle = sexagenary::yearCycle(year, beforeStartOfSpring);
    report.monthCycle = sexagenary::monthCycle(year, month, day < termDays[firstTerm]);
    report.dayCycle = sexagenary::dayCycle(days);
    for (const std::int32_t n : {firstTerm, firstTerm + 1}) {
        if (termDays[n] == day) report.solarTerm = SolarTerm{n, termInstant(year, yearStartSeconds(year), n)};
    }
    const std::int32_t firstWeekday = gregorian::floorMod(report.weekday - (day - 1), 7);
    report.festivals = festivals::gregorianFestivals(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                                                     static_cast<std::int32_t>(day), firstWeekday);
    report.lunarFestival = nullptr;
    if (isLastDayOfLunarYear(days, date->year)) {
        report.lunarFestival = festivals::lunarFestival(1, festivals::kNewYearsEve);
    } else if (!date->isLeapMonth) {
        report.lunarFestival = festivals::lunarFestival(date->month, date->day);
    }
    return report;
}

GregorianResult toGregorian(std::int64_t lunarYear, std::int64_t month, bool isLeapMonth, std::int64_t day) {
    if (lunarYear < kFirstYear || lunarYear > kLastYear) return {LunarError::OutOfRange, {}};
    if (month < 1 || month > 12 || day < 1 || day > 30) return {LunarError::NoSuchDate, {}};
    const lunar::LunarDate date{static_cast<std::int32_t>(lunarYear), static_cast<std::int32_t>(month),
                                static_cast<std::int32_t>(day), isLeapMonth};
    const std::optional<std::int64_t> days = lunar::fromLunar(kLunarYears, date);
    if (!days) return {LunarError::NoSuchDate, {}};
    if (*days > kLastServedDay) return {LunarError::OutOfRange, {}};
    return {LunarError::None, gregorian::civilFromDays(*days)};
}

}  // namespace quor::truecal
