// The almanac (黄历) of a day of the true calendar: what a Chinese calendar
// shows under the day, for every served day 1900-01-31 .. 2300-12-31 and its
// twelve two-hour periods. The stem-branch names of the year, month and day
// come from the true calendar's day report (its 节 and 立春 by the true solar
// terms, in Beijing time); the tables are almanac/almanac_tables.h. Answers
// are plain values: nothing allocates. The conventions where the schools
// differ are named in docs/almanac.md.
#ifndef ALMANAC_ALMANAC_H
#define ALMANAC_ALMANAC_H

#include <array>
#include <cstdint>
#include <optional>

#include "almanac_tables.h"
#include "gregorian.h"

namespace quor::almanac {

using tables::Direction;

// One of the twelve two-hour periods (时辰) of a day: 子 is the day's early
// 子, 00:00 .. 00:59, whose stem follows the day's (甲己日 甲子时); 23:00 ..
// 23:59 belongs to the next day's 子 (truecal::hourCycle).
struct Hour {
    std::uint8_t cycle;   // the hour's sixty-cycle name [0, 59], 0 = 甲子; its branch is the period
    std::uint8_t spirit;  // 黄道黑道十二神 [0, 11], 0 = 青龙 (tables::kSpirits)
    std::uint8_t naYin;   // 纳音 [0, 29] (tables::kNaYin)
};

struct Day {
    gregorian::Date date;
    std::int64_t days;  // days since 1970-01-01
    // Sixty-cycle names [0, 59], 0 = 甲子: the year's from 立春, the month's from its 节.
    std::uint8_t yearCycle, monthCycle, dayCycle;
    std::uint8_t officer;  // 建除十二神 [0, 11], 0 = 建
    std::uint8_t spirit;   // 黄道黑道十二神 of the day [0, 11], 0 = 青龙
    std::uint8_t mansion;  // 二十八宿 [0, 27], 0 = 角
    std::uint8_t clash;    // 冲: the sixty-cycle name the day clashes with; its branch gives the animal
    Direction sha;         // 煞
    std::uint8_t yearNaYin, monthNaYin, dayNaYin;  // [0, 29]
    Direction joyGod, fortuneGod, wealthGod, yangNoble, yinNoble;
    std::uint8_t yearStar, monthStar, dayStar;  // 九星 [1, 9], 1 = 一白
    std::array<Hour, 12> hours;                 // 子 .. 亥
};

// Where the 福神 of a day's stem stands: by the verse 甲乙东南是福神 (the
// default), or by the pairs of stems that combine, 甲己正北 (docs/almanac.md).
enum class FortuneSchool : std::uint8_t { Verse, StemPairs };

// The almanac of a served date (1900-01-31 .. 2300-12-31); nothing for any other.
std::optional<Day> dayAlmanac(std::int64_t year, std::int64_t month, std::int64_t day,
                              FortuneSchool fortuneSchool = FortuneSchool::Verse);

// The texts of the answers, UTF-8.
constexpr const char* officerName(const Day& day) { return tables::kOfficers[day.officer]; }
constexpr const tables::Spirit& spiritOf(std::uint8_t spirit) { return tables::kSpirits[spirit]; }
constexpr const tables::Mansion& mansionOf(const Day& day) { return tables::kMansions[day.mansion]; }
constexpr const char* naYinName(std::uint8_t naYin) { return tables::kNaYin[naYin]; }
constexpr const char* directionName(Direction direction) { return tables::kDirectionNames[direction]; }
constexpr const char* starName(std::uint8_t star) { return tables::kStars[star]; }
constexpr const char* pengZuOfStem(const Day& day) { return tables::kPengZuStems[day.dayCycle % 10]; }
constexpr const char* pengZuOfBranch(const Day& day) { return tables::kPengZuBranches[day.dayCycle % 12]; }
constexpr const char* fetusSpirit(const Day& day) { return tables::kFetusSpirit[day.dayCycle]; }

// The rules one at a time, for the tests and for anyone who has the names.
// 建除: the day's officer by the month's branch and the day's branch.
constexpr std::uint8_t officerOf(std::int32_t monthBranch, std::int32_t dayBranch) {
    return static_cast<std::uint8_t>(gregorian::floorMod(dayBranch - monthBranch, 12));
}
// 黄道黑道: the spirit of a day by its month's branch, or of an hour by its day's branch.
constexpr std::uint8_t spiritOf(std::int32_t ruling, std::int32_t branch) {
    return static_cast<std::uint8_t>(gregorian::floorMod(branch - tables::kAzureDragonBranch[ruling], 12));
}
// 纳音 of a sixty-cycle name.
constexpr std::uint8_t naYinOf(std::int64_t cycle) { return static_cast<std::uint8_t>(gregorian::floorMod(cycle, 60) / 2); }
// 二十八宿 of a day count.
std::uint8_t mansionOf(std::int64_t days);
// 九星 of a stem-branch year (yearCycle as the day report counts it, 0 = 1864).
constexpr std::uint8_t yearStarOf(std::int64_t yearCycle) {
    return static_cast<std::uint8_t>(1 + gregorian::floorMod(-yearCycle, 9));
}
// 九星 of a month by its year's branch and its own.
constexpr std::uint8_t monthStarOf(std::int32_t yearBranch, std::int32_t monthBranch) {
    const std::int32_t monthsSinceFirst = gregorian::floorMod(monthBranch - 2, 12);  // 寅 = 正月
    return static_cast<std::uint8_t>(1 + gregorian::floorMod(tables::kFirstMonthStar[yearBranch] - 1 - monthsSinceFirst, 9));
}
// 九星 of a served day count.
std::uint8_t dayStarOf(std::int64_t days);

}  // namespace quor::almanac

#endif  // ALMANAC_ALMANAC_H
