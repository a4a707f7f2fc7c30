// The sexagenary cycle (干支): sixty names, each a heavenly stem and an
// earthly branch advancing together, that count years, months and days; and
// the animals of the years.
#ifndef CALENDAR_SEXAGENARY_H
#define CALENDAR_SEXAGENARY_H

#include <array>
#include <cstddef>
#include <cstdint>

#include "gregorian.h"
#include "text.h"

namespace quor::sexagenary {

// The ten heavenly stems (天干), 甲 first.
inline constexpr text::Name kStems[10] = {
    {"\xBC\xD7", "甲"},
    {"\xD2\xD2", "乙"},
    {"\xB1\xFB", "丙"},
    {"\xB6\xA1", "丁"},
    {"\xCE\xEC", "戊"},
    {"\xBC\xBA", "己"},
    {"\xB8\xFD", "庚"},
    {"\xD0\xC1", "辛"},
    {"\xC8\xC9", "壬"},
    {"\xB9\xEF", "癸"},
};

// The twelve earthly branches (地支), 子 first.
inline constexpr text::Name kBranches[12] = {
    {"\xD7\xD3", "子"},
    {"\xB3\xF3", "丑"},
    {"\xD2\xFA", "寅"},
    {"\xC3\xAE", "卯"},
    {"\xB3\xBD", "辰"},
    {"\xCB\xC8", "巳"},
    {"\xCE\xE7", "午"},
    {"\xCE\xB4", "未"},
    {"\xC9\xEA", "申"},
    {"\xD3\xCF", "酉"},
    {"\xD0\xE7", "戌"},
    {"\xBA\xA5", "亥"},
};

// The animals of the years, in branch order: a lunar year's animal is at (year - 4) mod 12.
inline constexpr text::Name kAnimals[12] = {
    {"\xCA\xF3", "鼠"},
    {"\xC5\xA3", "牛"},
    {"\xBB\xA2", "虎"},
    {"\xCD\xC3", "兔"},
    {"\xC1\xFA", "龙"},
    {"\xC9\xDF", "蛇"},
    {"\xC2\xED", "马"},
    {"\xD1\xF2", "羊"},
    {"\xBA\xEF", "猴"},
    {"\xBC\xA6", "鸡"},
    {"\xB9\xB7", "狗"},
    {"\xD6\xED", "猪"},
};

// Cycle number n names stem n mod 10 and branch n mod 12; number 0 is 甲子.
struct CyclicalName {
    const text::Name& stem;
    const text::Name& branch;
};

constexpr CyclicalName cyclicalName(std::int64_t n) {
    return {kStems[gregorian::floorMod(n, 10)], kBranches[gregorian::floorMod(n, 12)]};
}

// The cycle numbers of the years, months and days of the stem-branch
// calendar. Gregorian year 1864 was 甲子; a stem-branch year begins at 立春,
// so a date before it belongs to the year before. The month that began with
// 大雪 1898 was 甲子, so the month that begins with the 节 in Gregorian month
// m of year y is number 12 y + m - 22788 (22788 = 12 x 1899), one less
// before that 节. Day 0 of the day count, 1970-01-01, was 辛巳 (17).
constexpr std::int64_t yearCycle(std::int64_t year, bool beforeStartOfSpring) {
    return year - 1864 - (beforeStartOfSpring ? 1 : 0);
}
constexpr std::int64_t monthCycle(std::int64_t year, std::int64_t month, bool beforeItsTerm) {
    return 12 * year + month - 12 * 1899 - (beforeItsTerm ? 1 : 0);
}
constexpr std::int64_t dayCycle(std::int64_t days) { return days + 17; }
static_assert(gregorian::floorMod(dayCycle(gregorian::daysFromCivil(1900, 1, 31)), 60) == 40, "1900-01-31 was 甲辰");

// The sixty names spelled out, in either encoding: stem and branch with a NUL.
inline constexpr std::int32_t kCycleLength = 60;
inline constexpr std::size_t kCyclicalNameSize = 8;  // two UTF-8 characters of 3 bytes and the NUL, or GBK's 5

template <text::Encoding E>
inline constexpr auto kCyclicalNameTexts = [] {
    std::array<std::array<char, kCyclicalNameSize>, kCycleLength> names{};
    for (std::int32_t n = 0; n < kCycleLength; ++n) {
        std::size_t at = 0;
        const CyclicalName name = cyclicalName(n);
        for (const char* part : {name.stem.in(E), name.branch.in(E)}) {
            for (std::size_t i = 0; part[i] != '\0'; ++i) names[n][at++] = part[i];
        }
    }
    return names;
}();
static_assert(text::longest(kStems, text::Encoding::Utf8) + text::longest(kBranches, text::Encoding::Utf8) <
              kCyclicalNameSize);

// The text of cycle number n, NUL-terminated in an array of kCyclicalNameSize bytes.
template <text::Encoding E>
constexpr const std::array<char, kCyclicalNameSize>& cyclicalNameText(std::int64_t n) {
    return kCyclicalNameTexts<E>[gregorian::floorMod(n, kCycleLength)];
}

// The animal of a lunar year; 1900 was a year of the rat.
constexpr const text::Name& animalOf(std::int64_t lunarYear) { return kAnimals[gregorian::floorMod(lunarYear - 4, 12)]; }

}  // namespace quor::sexagenary

#endif  // CALENDAR_SEXAGENARY_H
