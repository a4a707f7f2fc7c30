#include "anniversaries.h"

#include <array>

#include "true_calendar.h"

namespace quor {

namespace {

using lunar::LunarDate;

// The day count of the day after a lunar year's last day: its next New Year.
std::int64_t nextNewYearDay(std::int64_t year) {
    return truecal::kLunarYears.newYearDays[year - truecal::kLunarYears.firstYear + 1];
}

// The occurrences of one lunar year, at most two, in date order.
struct YearOccurrences {
    AnniversaryError error = AnniversaryError::None;
    std::size_t count = 0;
    std::array<Anniversary, kMostAnniversariesPerYear> found{};
};

// Adds the day count `day` (a day of the table) with how it was found.
void add(YearOccurrences& year, std::int64_t day, Placement placement) {
    if (day > truecal::Rules::kLastDay) {
        year.error = AnniversaryError::OutOfRange;
        return;
    }
    const std::optional<LunarDate> lunarDate = lunar::toLunar(truecal::kLunarYears, day);
    year.found[year.count++] = {gregorian::civilFromDays(day), *lunarDate, placement};
}

// Day `day` of a month of the year, by the day-30 rule when the month is short.
void addInMonth(YearOccurrences& year, const LunarDate& inMonth, ShortMonthRule shortMonth) {
    if (const std::optional<std::int64_t> day = lunar::fromLunar(truecal::kLunarYears, inMonth)) {
        return add(year, *day, Placement::Exact);
    }
    // Only day 30 of a 29-day month is missing: the origin exists, and a
    // month has 29 days at least.
    LunarDate lastDay = inMonth;
    lastDay.day = 29;
    const std::int64_t day29 = *lunar::fromLunar(truecal::kLunarYears, lastDay);
    switch (shortMonth) {
        case ShortMonthRule::LastDay:
            return add(year, day29, Placement::LastDay);
        case ShortMonthRule::NextDay:
            return add(year, day29 + 1, Placement::NextDay);
        case ShortMonthRule::Skip:
            return;
    }
}

YearOccurrences occurrencesIn(std::int64_t lunarYear, const LunarDate& origin, bool keepsEve,
                              const AnniversaryRules& rules) {
    YearOccurrences year;
    const auto y = static_cast<std::int32_t>(lunarYear);
    if (keepsEve) {
        add(year, nextNewYearDay(y) - 1, Placement::NewYearsEve);
        return year;
    }
    const lunar::YearWord word = truecal::kLunarYears.wordOf(y);
    const bool yearHasTheLeapMonth = lunar::leapMonth(word) == origin.month;
    const LunarDate regular{y, origin.month, origin.day, false};
    const LunarDate leap{y, origin.month, origin.day, true};
    if (!origin.isLeapMonth) {
        addInMonth(year, regular, rules.shortMonth);
        return year;
    }
    switch (rules.leapMonth) {
        case LeapMonthRule::RegularMonth:
            addInMonth(year, regular, rules.shortMonth);
            break;
        case LeapMonthRule::LeapWhenPresent:
            addInMonth(year, yearHasTheLeapMonth ? leap : regular, rules.shortMonth);
            break;
        case LeapMonthRule::Both:
            addInMonth(year, regular, rules.shortMonth);
            // The leap month follows the regular one, so the order holds; a
            // regular day 30 moved to the next day lands on the leap month's
            // 1st, which the leap month's own day never equals (day 30 is
            // moved there too, or kept).
            if (year.error == AnniversaryError::None && yearHasTheLeapMonth) addInMonth(year, leap, rules.shortMonth);
            break;
    }
    return year;
}

bool isKnownRule(const AnniversaryRules& rules) {
    const auto leap = static_cast<std::int32_t>(rules.leapMonth);
    const auto shortMonth = static_cast<std::int32_t>(rules.shortMonth);
    const auto eve = static_cast<std::int32_t>(rules.newYearsEve);
    return leap >= 0 && leap <= 2 && shortMonth >= 0 && shortMonth <= 2 && eve >= 0 && eve <= 1;
}

}  // namespace

bool isNewYearsEve(const LunarDate& date) {
    if (!truecal::kLunarYears.holdsYear(date.year)) return false;
    const std::optional<std::int64_t> day = lunar::fromLunar(truecal::kLunarYears, date);
    return day && *day + 1 == nextNewYearDay(date.year);
}

AnniversaryResult lunarAnniversaries(const LunarDate& origin, const AnniversaryRules& rules, std::int64_t firstYear,
                                     std::int64_t lastYear, Anniversary* out, std::size_t capacity) {
    if (!truecal::kLunarYears.holdsYear(origin.year)) return {AnniversaryError::OutOfRange, 0};
    if (!isKnownRule(rules)) return {AnniversaryError::BadRule, 0};
    if (!lunar::fromLunar(truecal::kLunarYears, origin)) return {AnniversaryError::NoSuchDate, 0};
    if (!truecal::kLunarYears.holdsYear(firstYear) || !truecal::kLunarYears.holdsYear(lastYear)) {
        return {AnniversaryError::OutOfRange, 0};
    }
    if (firstYear > lastYear) return {AnniversaryError::BadRange, 0};
    const bool keepsEve = rules.newYearsEve == NewYearsEveRule::Eve && isNewYearsEve(origin);

    // Count first, so that an error anywhere in the range writes nothing.
    std::size_t needed = 0;
    for (std::int64_t year = firstYear; year <= lastYear; ++year) {
        const YearOccurrences found = occurrencesIn(year, origin, keepsEve, rules);
        if (found.error != AnniversaryError::None) return {found.error, 0};
        needed += found.count;
    }
    if (needed > capacity || (needed > 0 && out == nullptr)) return {AnniversaryError::BufferTooSmall, needed};
    std::size_t written = 0;
    for (std::int64_t year = firstYear; year <= lastYear; ++year) {
        const YearOccurrences found = occurrencesIn(year, origin, keepsEve, rules);
        for (std::size_t i = 0; i < found.count; ++i) out[written++] = found.found[i];
    }
    return {AnniversaryError::None, needed};
}

}  // namespace quor
