// Which Gregorian festivals of the festival tables (festivals.h) are major:
// the public holidays and the days most people keep (元旦节, 情人节, 国庆节,
// 圣诞节 ...). Every other name there is an observance (世界艾滋病日,
// 国际经济和社会发展志愿人员日 ...), which a month's grid leaves to the day's
// own report. Lunar festivals are all major.
#ifndef CALENDAR_MAJOR_FESTIVALS_H
#define CALENDAR_MAJOR_FESTIVALS_H

#include <algorithm>
#include <string_view>

#include "festivals.h"

namespace quor::festivals {

// UTF-8 names, exactly as the tables write them.
inline constexpr std::string_view kMajorGregorianFestivals[] = {
    "元旦节", "情人节", "妇女节",   "植树节", "愚人节", "劳动节", "青年节", "国际儿童节",
    "建军节", "中国教师节", "国庆节", "平安夜", "圣诞节", "国际母亲节", "父亲节", "感恩节",
};

constexpr bool isMajorGregorianFestival(std::string_view name) {
    for (const std::string_view major : kMajorGregorianFestivals) {
        if (major == name) return true;
    }
    return false;
}

namespace detail {

// Whether a table's blank-separated names hold `name` as one of them.
constexpr bool namesHold(std::string_view names, std::string_view name) {
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(' ', start), names.size());
        if (names.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

constexpr bool inTheTables(std::string_view name) {
    for (const auto& festival : festivals::kDateFestivals) {
        if (namesHold(festival.name.utf8, name)) return true;
    }
    for (const auto& festival : festivals::kWeekdayFestivals) {
        if (namesHold(festival.name.utf8, name)) return true;
    }
    return false;
}

}  // namespace detail

// Every major name is a festival of the tables, spelt as they spell it.
static_assert([] {
    for (const std::string_view major : kMajorGregorianFestivals) {
        if (!detail::inTheTables(major)) return false;
    }
    return true;
}());

}  // namespace quor::festivals

#endif  // CALENDAR_MAJOR_FESTIVALS_H
