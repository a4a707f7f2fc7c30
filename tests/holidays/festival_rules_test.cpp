// The true calendar's festivals by their rules, while the classic export
// keeps its tables' days; and which festivals are major.
#include <gtest/gtest.h>

#include <string>

#include "Calendar.h"
#include "gbk.h"
#include "Quortruecalendar.h"
#include "festival_rules.h"
#include "major_festivals.h"

using namespace quor;

namespace {

std::string trueFestivals(int year, int month, int day) {
    QuorTrueDay report;
    EXPECT_EQ(QuorTrueDayReport(year, month, day, -1, &report), QUOR_TRUE_OK);
    return report.festivals;
}

TEST(FestivalRules, TrueDaysFollowTheRules) {
    const struct {
        int year, month, day;
        const char* festivals;
    } cases[] = {
        {2022, 3, 28, "全国中小学生安全教育日 "},  // the Monday of March's last week
        {2021, 3, 29, "全国中小学生安全教育日 "},
        {2024, 3, 25, "全国中小学生安全教育日 "},  // 03-31 is a Sunday: that week's Monday
        {2022, 3, 25, ""},
        {1995, 3, 27, ""},  // before 1996
        {2001, 9, 18, "九·一八事变纪念日 国际和平日 "},  // third Tuesday until 2001
        {2024, 9, 17, ""},
        {2024, 9, 21, "国际和平日 "},  // September 21 from 2002
        {2005, 10, 12, "国际减轻自然灾害日(减灾日) "},  // second Wednesday until 2008
        {2005, 10, 5, ""},
        {2024, 10, 13, "世界保健日 国际教师节 国际减轻自然灾害日(减灾日) "},  // October 13 from 2009
        {2006, 5, 14, "国际母亲节 "},  // the rules that hold stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(trueFestivals(c.year, c.month, c.day), c.festivals);
    }
}

TEST(FestivalRules, TheClassicExportKeepsItsTables) {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], term[QUOR_SOLAR_TERM_SIZE];
    int32_t lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength;
    unsigned char yearIsLeap, monthIsLeap;
    QuorCalendar(2022, 3, 25, weekday, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName, dayName, animal,
                 lunarFestival, festival, term, &yearIsLeap, &monthIsLeap, &leapMonthOfYear, &lunarMonthLength);
    EXPECT_EQ(festival, gbk("全国中小学生安全教育日 "));
}

TEST(FestivalRules, MajorFestivalsAndObservances) {
    using quor::festivals::isMajorGregorianFestival;
    for (const char* major : {"元旦节", "妇女节", "国际儿童节", "中国教师节", "平安夜", "圣诞节"}) {
        EXPECT_TRUE(isMajorGregorianFestival(major)) << major;
    }
    for (const char* observance : {"世界水日", "国际和平日", "孙中山逝世纪念日", "劳动节假日", "南京大屠杀死难者国家公祭日",
                                   "全国爱国卫生运动月(四月)"}) {
        EXPECT_FALSE(isMajorGregorianFestival(observance)) << observance;
    }
}

}  // namespace
