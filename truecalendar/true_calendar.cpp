#include "true_calendar.h"

#include "generated_tables.h"
#include "lunar_names.h"
#include "lunar_table.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "festival_rules.h"
#include "holiday_schedule.h"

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

// What the generated tables must hold: well-formed year words, each year as
// long as its months and 353 to 385 days, and the terms of a year in order
// within it.
static_assert([] {
    for (std::int32_t i = 0; i < kYearCount; ++i) {
        const lunar::YearWord word = generated::kLunarYears[i].months;
        if (!lunar::isWellFormed(word)) return false;
        if (i + 1 == kYearCount) break;
        const std::int32_t length = generated::kLunarYears[i + 1].newYearDay - generated::kLunarYears[i].newYearDay;
        if (length != lunar::yearDays(word) || length < 353 || length > 385) return false;
    }
    for (const auto& year : generated::kTermSeconds) {
        if (year[0] <= 0 || year[23] >= 366 * gregorian::kSecondsPerDay) return false;
        for (std::int32_t n = 0; n + 1 < solarterms::kTermCount; ++n) {
            if (year[n + 1] <= year[n]) return false;
        }
    }
    return true;
}(), "the generated tables are inconsistent");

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

static_assert(kNewYearDays[0] == Rules::kFirstDay && kNewYearDays[kYearCount] > Rules::kLastDay);


// Term n of a year held by the tables, given the instant its year begins
// (gregorian::yearStartSeconds).
constexpr std::int64_t instantOfTerm(std::int64_t year, std::int64_t yearStart, std::int32_t n) {
    return yearStart + generated::kTermSeconds[year - kFirstYear][n];
}

// The Beijing day of month of each term: term n falls in Gregorian month
// n / 2 + 1 (between the 3rd and the 24th), which the compiler checks.
constexpr auto kTermDays = [] {
    std::array<std::array<std::int8_t, solarterms::kTermCount>, kYearCount> days{};
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year) {
        const std::int64_t yearStart = gregorian::yearStartSeconds(year);
        for (std::int32_t n = 0; n < solarterms::kTermCount; ++n) {
            const gregorian::Date date = gregorian::civilFromDays(beijingDay(instantOfTerm(year, yearStart, n)));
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

}  // namespace

namespace {
// The table as a constant, so that the day report here reads it at fixed addresses.
constexpr lunar::YearTable kTable{kFirstYear, kYearCount, kYearWords.data(), kNewYearDays.data()};
}  // namespace

const lunar::YearTable kLunarYears = kTable;

const lunar::YearTable& Rules::years() { return kTable; }

std::int32_t Rules::termDay(std::int32_t year, std::int32_t n) { return kTermDays[year - kFirstYear][n]; }

namespace {

// The days before each month in a common year, so that with kJanuaryFirsts
// a term's day count is two additions.
constexpr auto kDaysBeforeMonth = [] {
    std::array<std::int32_t, 13> days{};
    for (std::int32_t month = 1; month <= 12; ++month) {
        days[month] = static_cast<std::int32_t>(gregorian::daysFromCivil(2001, month, 1) - gregorian::daysFromCivil(2001, 1, 1));
    }
    return days;
}();

constexpr std::int64_t dayCountOfTerm(std::int32_t year, std::int32_t n) {
    const std::int32_t index = year - kFirstYear;
    const std::int32_t month = n / 2 + 1;
    const bool leapDayBefore = month > 2 && kJanuaryFirsts[index + 1] - kJanuaryFirsts[index] == 366;
    return kJanuaryFirsts[index] + kDaysBeforeMonth[month] + (leapDayBefore ? 1 : 0) + kTermDays[index][n] - 1;
}
static_assert([] {
    for (const std::int32_t year : {1900, 2000, 2024, 2100, 2300}) {
        for (std::int32_t n = 0; n < solarterms::kTermCount; ++n) {
            const std::int64_t expected = gregorian::daysFromCivil(year, n / 2 + 1, kTermDays[year - kFirstYear][n]);
            if (dayCountOfTerm(year, n) != expected) return false;
        }
    }
    return true;
}());

}  // namespace

// The tables agree with the general conversion around every kind of year end.
static_assert([] {
    for (const std::int64_t year : {1900, 1903, 1904, 1999, 2000, 2023, 2024, 2099, 2100, 2299}) {
        for (std::int64_t day = gregorian::daysFromCivil(year, 12, 1); day < gregorian::daysFromCivil(year + 1, 3, 2); ++day) {
            const gregorian::Date expected = gregorian::civilFromDays(day), found = dateOfServedDay(day);
            if (found.year != expected.year || found.month != expected.month || found.day != expected.day) return false;
        }
    }
    return true;
}());

std::int64_t termDayCount(std::int32_t year, std::int32_t n) { return dayCountOfTerm(year, n); }

void Rules::fillFestivals(const engine::MonthFacts& month, bool isNewYearsEve, engine::Day& report) {
    report.festivals = {};
    report.lunarFestival = nullptr;
    const festivalrules::FestivalDay day{month.year,
                                         month.month,
                                         report.date.day,
                                         report.weekday,
                                         gregorian::monthLength(month.year, month.month),
                                         report.days,
                                         report.lunar.month,
                                         report.lunar.day,
                                         report.lunar.isLeapMonth,
                                         isNewYearsEve,
                                         &termDayCount};
    report.named = festivalrules::festivalsOf(day);
}

std::int64_t Rules::termInstant(std::int32_t year, std::int32_t n) {
    return instantOfTerm(year, gregorian::yearStartSeconds(year), n);
}


std::optional<std::array<SolarTerm, 24>> solarTerms(std::int64_t year) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    std::array<SolarTerm, 24> terms{};
    const std::int64_t yearStart = gregorian::yearStartSeconds(year);
    for (std::int32_t n = 0; n < solarterms::kTermCount; ++n) terms[n] = {n, instantOfTerm(year, yearStart, n)};
    return terms;
}

std::optional<engine::Day> dayReport(std::int64_t year, std::int64_t month, std::int64_t day) {
    return engine::dayOf<Rules>(year, month, day);
}

std::int32_t monthReport(std::int64_t year, std::int64_t month, engine::Day (&days)[31]) {
    return engine::monthOf<Rules>(year, month, days);
}

bool isDayOffForHoliday(std::int64_t days) {
    const auto status = holidays::dayStatus(days);
    return status && holidays::isDayOff(status->kind);
}

std::uint32_t daysOffForHolidayInMonth(std::int32_t year, std::int32_t month) {
    return holidays::daysOffInMonth(year, month);
}

DayCell cellOf(const engine::Day& day, CellFestivals festivals) {
    const festivalrules::Festival* lunar = festivalrules::lunarFestivalOf(day.named);
    if (lunar != nullptr && festivals != CellFestivals::None) return {CellKind::LunarFestival, lunar->shortName, day.solarTerm};
    if (day.solarTerm != engine::kNoSolarTerm) {
        return {CellKind::SolarTerm, solarterms::kTermNames[day.solarTerm].utf8, engine::kNoSolarTerm};
    }
    if (day.lunar.day == 1) {
        return {CellKind::LunarMonth, lunar::fullMonthName(day.lunar.month, day.lunar.isLeapMonth).data(),
                engine::kNoSolarTerm};
    }
    const festivalrules::Festival* shown = nullptr;
    if (festivals != CellFestivals::None) {
        festivalrules::forEachOtherFestival(day.named, [&](const festivalrules::Festival& festival) {
            if (shown == nullptr && (festivals == CellFestivals::All || festival.major)) shown = &festival;
        });
    }
    if (shown != nullptr) return {CellKind::Festival, shown->shortName, engine::kNoSolarTerm};
    return {CellKind::LunarDay, lunar::dayName(day.lunar.day), engine::kNoSolarTerm};
}

DayUncertainty dayUncertainty(const engine::Day& day) {
    return dayUncertainty(day.days, day.lunar.day, day.lunarMonthLength, day.solarTerm);
}

GregorianResult toGregorian(std::int64_t lunarYear, std::int64_t month, bool isLeapMonth, std::int64_t day) {
    if (lunarYear < kFirstYear || lunarYear > kLastYear) return {LunarError::OutOfRange, {}};
    const lunar::YearWord word = kLunarYears.wordOf(lunarYear);
    if (month < 1 || month > 12 || (isLeapMonth && lunar::leapMonth(word) != month)) {
        return {LunarError::NoSuchMonth, {}};
    }
    const lunar::LunarDate date{static_cast<std::int32_t>(lunarYear), static_cast<std::int32_t>(month),
                                static_cast<std::int32_t>(day < 1 || day > 30 ? 0 : day), isLeapMonth};
    const std::optional<std::int64_t> days = lunar::fromLunar(kLunarYears, date);
    if (!days) return {LunarError::NoSuchDay, {}};
    if (*days > Rules::kLastDay) return {LunarError::OutOfRange, {}};
    return {LunarError::None, gregorian::civilFromDays(*days)};
}

std::int32_t sunSign(std::int64_t utcSeconds) {
    constexpr std::int64_t kFirstSecond = Rules::kFirstDay * gregorian::kSecondsPerDay - kBeijingOffsetSeconds;
    constexpr std::int64_t kLastSecond = (Rules::kLastDay + 1) * gregorian::kSecondsPerDay - kBeijingOffsetSeconds - 1;
    if (utcSeconds < kFirstSecond || utcSeconds > kLastSecond) return 0;
    // The last major term at or before the instant: of its own year, or 冬至
    // of the year before. The first served instant follows 大寒 1900.
    const std::int32_t year = gregorian::utcDateOfSeconds(utcSeconds).year;
    std::int32_t term = -1;
    for (std::int32_t n = 1; n < solarterms::kTermCount; n += 2) {
        if (instantOfTerm(year, gregorian::yearStartSeconds(year), n) <= utcSeconds) term = n;
    }
    if (term < 0) term = solarterms::kTermCount - 1;  // 冬至 of the year before
    // Term n stands at (285 + 15 n) mod 360 degrees; sign k + 1 begins at 30 k.
    return (285 + 15 * term) % 360 / 30 + 1;
}

}  // namespace quor::truecal
