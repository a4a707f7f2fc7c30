#include "lunar_date.h"

namespace quor::lunar {

std::optional<LunarDate> toLunar(const YearTable& years, std::int64_t day) {
    if (day < years.firstDay() || day > years.lastDay()) return std::nullopt;

    // Year: the last New Year on or before the day, by a binary search that
    // halves the candidates without a data-dependent branch (the step is a
    // conditional move), so shuffled dates cost what ordered ones do.
    const std::int32_t* const newYears = years.newYearDays;
    const std::int32_t* first = newYears;  // newYears[0] <= day < newYears[yearCount]
    for (std::int32_t candidates = years.yearCount; candidates > 1;) {
        const std::int32_t half = candidates / 2;
        first = first[half] <= day ? first + half : first;
        candidates -= half;
    }
    const auto yearIndex = static_cast<std::int32_t>(first - newYears);  // [0, yearCount)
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
