// The traditional names of lunar months and days, as calendars print them:
// 正月, 二月 .. 十月, 冬月, 腊月 (闰 before a leap month), and 初一 .. 初十,
// 十一 .. 十九, 二十, 廿一 .. 廿九, 三十. UTF-8.
#ifndef CALENDAR_LUNARNAMES_H
#define CALENDAR_LUNARNAMES_H

#include <array>
#include <cstdint>
#include <string_view>

namespace quor::lunar {

inline constexpr const char* kMonthNames[12] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                                "七月", "八月", "九月", "十月", "冬月", "腊月"};
inline constexpr const char* kLeapMark = "闰";

inline constexpr const char* kDayNames[30] = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
};

// The sizes of lunar months: 小月 of 29 days (index 0), 大月 of 30 (index 1).
inline constexpr const char* kMonthSizeNames[2] = {"小月", "大月"};

// The name of month [1, 12] without the leap mark, of day [1, 30]; "" otherwise.
constexpr const char* monthName(std::int32_t month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : ""; }
constexpr const char* dayName(std::int32_t day) { return day >= 1 && day <= 30 ? kDayNames[day - 1] : ""; }

// The full names of the regular months (index month - 1) and of the leap
// months (index month + 11): 正月 .. 腊月, 闰正月 .. 闰腊月.
inline constexpr std::size_t kFullMonthNameSize = 12;  // 闰 and two characters, 9 bytes, and the NUL
inline constexpr auto kFullMonthNames = [] {
    std::array<std::array<char, kFullMonthNameSize>, 24> names{};
    for (std::size_t i = 0; i < 24; ++i) {
        std::size_t at = 0;
        for (const char* part : {i < 12 ? "" : kLeapMark, kMonthNames[i % 12]}) {
            for (; *part != '\0'; ++part) names[i][at++] = *part;
        }
    }
    return names;
}();

inline constexpr auto kFullMonthNameViews = [] {
    std::array<std::string_view, 24> views{};
    for (std::size_t i = 0; i < 24; ++i) views[i] = kFullMonthNames[i].data();
    return views;
}();

// The place of a month's full name in the tables above, month in [1, 12].
constexpr std::size_t fullMonthNameIndex(std::int32_t month, bool leap) {
    return static_cast<std::size_t>(month - 1 + (leap ? 12 : 0));
}

// 八月, 闰七月; "" for a month outside [1, 12].
constexpr std::string_view fullMonthName(std::int32_t month, bool leap) {
    if (month < 1 || month > 12) return {};
    return kFullMonthNameViews[fullMonthNameIndex(month, leap)];
}

}  // namespace quor::lunar

#endif  // CALENDAR_LUNARNAMES_H
