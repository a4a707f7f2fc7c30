// Which Gregorian festivals of the festival tables (Festivals.h) are major:
// the public holidays and the days most people keep (元旦节, 情人节, 国庆节,
// 圣诞节 ...). Every other name there is an observance (世界艾滋病日,
// 国际经济和社会发展志愿人员日 ...), which a month's grid leaves to the day's
// own report. Lunar festivals are all major.
#ifndef CALENDAR_MAJOR_FESTIVALS_H
#define CALENDAR_MAJOR_FESTIVALS_H

#include <string_view>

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

}  // namespace quor::festivals

#endif  // CALENDAR_MAJOR_FESTIVALS_H
