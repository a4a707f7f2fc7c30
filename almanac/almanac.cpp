#include "almanac.h"

#include "sexagenary.h"
#include "solar_terms.h"
#include "true_calendar.h"

namespace quor::almanac {

namespace {

// The day count of a 甲子 day that begins the first 元 of the 七元禽星: a
// Sunday 甲子 (420 days, seven 元 of sixty, hold one). Day counts are from
// 1970-01-01.
constexpr std::int64_t kFirstEpochJiaZi = [] {
    std::int64_t day = 0;
    while (gregorian::floorMod(sexagenary::dayCycle(day), 60) != 0 || gregorian::weekdayOfDays(day) != 0) ++day;
    return day;
}();
static_assert(gregorian::floorMod(tables::kMansionOfFirstEpochJiaZi, 7) == 3, "the first 元 begins on a 宿 of 日");

constexpr std::int32_t kWinterSolstice = 23, kSummerSolstice = 11;  // terms of solarterms::kTermNames
static_assert(solarterms::kTermCount == 24);

// The 甲子 day nearest a day; of two 30 days either side, the later.
constexpr std::int64_t nearestJiaZi(std::int64_t day) {
    const std::int32_t sinceJiaZi = gregorian::floorMod(sexagenary::dayCycle(day), 60);
    return sinceJiaZi < 30 ? day - sinceJiaZi : day + (60 - sinceJiaZi);
}

// The Beijing day of a 冬至. The tables begin with 1900: 1899's, which the
// days of 1900 before its 夏至 count from, is one tropical year before
// 1900's, a few minutes off at most (it fell at 1899-12-22 20:xx Beijing time).
std::int64_t winterSolsticeDay(std::int32_t year) {
    constexpr std::int64_t kTropicalYearSeconds = 31'556'925;  // 365.24219 days
    if (year < truecal::kFirstYear) {
        return gregorian::beijingDay(truecal::Rules::termInstant(truecal::kFirstYear, kWinterSolstice) -
                                     kTropicalYearSeconds);
    }
    return truecal::termDayCount(year, kWinterSolstice);
}

}  // namespace

std::uint8_t mansionOf(std::int64_t days) {
    return static_cast<std::uint8_t>(gregorian::floorMod(tables::kMansionOfFirstEpochJiaZi + days - kFirstEpochJiaZi, 28));
}

std::uint8_t dayStarOf(std::int64_t days) {
    const auto rising = [&](std::int64_t from) {
        return static_cast<std::uint8_t>(1 + gregorian::floorMod(tables::kWinterFirstStar - 1 + (days - from), 9));
    };
    const auto falling = [&](std::int64_t from) {
        return static_cast<std::uint8_t>(1 + gregorian::floorMod(tables::kSummerFirstStar - 1 - (days - from), 9));
    };
    const std::int32_t year = gregorian::civilFromDays(days).year;
    if (const std::int64_t winter = nearestJiaZi(winterSolsticeDay(year)); days >= winter) return rising(winter);
    if (const std::int64_t summer = nearestJiaZi(truecal::termDayCount(year, kSummerSolstice)); days >= summer) {
        return falling(summer);
    }
    if (const std::int64_t winter = nearestJiaZi(winterSolsticeDay(year - 1)); days >= winter) return rising(winter);
    // Only early January before a 甲子 that 冬至 pushed into the new year:
    // never in 1900, whose first day is January 31.
    return falling(nearestJiaZi(truecal::termDayCount(year - 1, kSummerSolstice)));
}

std::optional<Day> dayAlmanac(std::int64_t year, std::int64_t month, std::int64_t day, FortuneSchool fortuneSchool) {
    const std::optional<engine::Day> report = truecal::dayReport(year, month, day);
    if (!report) return std::nullopt;
    Day almanac{};
    almanac.date = report->date;
    almanac.days = report->days;
    almanac.yearCycle = static_cast<std::uint8_t>(gregorian::floorMod(report->yearCycle, 60));
    almanac.monthCycle = static_cast<std::uint8_t>(gregorian::floorMod(report->monthCycle, 60));
    almanac.dayCycle = static_cast<std::uint8_t>(gregorian::floorMod(report->dayCycle, 60));
    const std::int32_t yearBranch = almanac.yearCycle % 12, monthBranch = almanac.monthCycle % 12;
    const std::int32_t dayStem = almanac.dayCycle % 10, dayBranch = almanac.dayCycle % 12;

    almanac.officer = officerOf(monthBranch, dayBranch);
    almanac.spirit = spiritOf(monthBranch, dayBranch);
    almanac.mansion = mansionOf(report->days);
    almanac.clash = static_cast<std::uint8_t>((almanac.dayCycle + tables::kClashCycleOffset) % 60);
    almanac.sha = tables::kShaDirections[dayBranch];
    almanac.yearNaYin = naYinOf(almanac.yearCycle);
    almanac.monthNaYin = naYinOf(almanac.monthCycle);
    almanac.dayNaYin = naYinOf(almanac.dayCycle);
    almanac.joyGod = tables::kJoyGod[dayStem];
    almanac.fortuneGod = fortuneSchool == FortuneSchool::Verse ? tables::kFortuneGod[dayStem]
                                                               : tables::kFortuneGodByStemPairs[dayStem % 5];
    almanac.wealthGod = tables::kWealthGod[dayStem];
    almanac.yangNoble = tables::kBranchDirections[tables::kYangNobleBranch[dayStem]];
    almanac.yinNoble = tables::kBranchDirections[tables::kYinNobleBranch[dayStem]];
    almanac.yearStar = yearStarOf(report->yearCycle);
    almanac.monthStar = monthStarOf(yearBranch, monthBranch);
    almanac.dayStar = dayStarOf(report->days);
    for (std::int32_t branch = 0; branch < 12; ++branch) {
        const std::int64_t cycle = truecal::hourCycle(report->dayCycle, 2 * branch);  // the period's first hour
        almanac.hours[branch] = {static_cast<std::uint8_t>(gregorian::floorMod(cycle, 60)),
                                 spiritOf(dayBranch, branch), naYinOf(cycle)};
    }
    return almanac;
}

}  // namespace quor::almanac
