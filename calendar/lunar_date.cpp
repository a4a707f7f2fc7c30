#include "lunar_date.h"

#include "gregorian.h"

namespace quor::lunar {

std::optional<LunarDate> toLunar(const YearTable& years, std::int64_t day) {
    if (day < years.firstDay() || day > years.lastDay()) return std::nullopt;

    // Year: the last New Year on or before the day. Lunar New Year falls
    // between January 21 and February 20, within 30 days of a mean year's
    // step from the first, so the count of mean (Gregorian) years since the
    // first New Year is the year, or one off either way: one comparison on
    // each side settles it.
    const std::int32_t* const newYears = years.newYearDays;
    std::int32_t yearIndex = static_cast<std::int32_t>((day - newYears[0]) * 400 / gregorian::kDaysPerEra);
    if (yearIndex >= years.yearCount) yearIndex = years.yearCount - 1;
    yearIndex -= newYears[yearIndex] > day ? 1 : 0;
    yearIndex += newYears[yearIndex + 1] <= day ? 1 : 0;
    const YearWord word = years.words[yearIndex];

    // Month: at most 13 steps through the year's months.
    auto dayOfYear = static_cast<std::int32_t>(day - newYears[yearIndex]);  // [0, 384]
    for (std::int32_t index = 0; index < monthsInYear(word); ++index) {
        const MonthStep step = monthStep(word, index);
        if (dayOfYear < step.days) return LunarDate{years.firstYear + yearIndex, step.month, dayOfYear + 1, step.isLeap};
        dayOfYear -= step.days;
    }
    return std::nullopt;  // not reached: a year's months add up to the distance between its New Years
}

std::optional<std::int64_t> fromLunar(const YearTable& years, const LunarDate& date) {
    if (!years.holdsYear(date.year)) return std::nullopt;
    const YearWord word = years.wordOf(date.year);
    std::int64_t day = years.newYearDays[date.year - years.firstYear];
    for (std::int32_t index = 0; index < monthsInYear(word); ++index) {
        const MonthStep step = monthStep(word, index);
        if (step.month == date.month && step.isLeap == date.isLeapMonth) {
            if (date.day < 1 || date.day > step.days) return std::nullopt;
            return day + date.day - 1;
        }
        day += step.days;
    }
    return std::nullopt;
}

}  // namespace quor::lunar
