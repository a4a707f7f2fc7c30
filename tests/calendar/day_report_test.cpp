// The day report: weekday, lunar date, stem-branch names, animal, solar term
// and the three kinds of festival, through the C interface.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "day_report.h"
#include "festivals.h"
#include "gregorian.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "gbk.h"
#include "report.h"

using namespace quor;

namespace {

struct DayCase {
    Date date;
    const char* weekday;
    std::int32_t lunarYear, lunarMonth, lunarDay;
    const char* yearName;
    const char* monthName;
    const char* dayName;
    const char* animal;
    const char* solarTerm;
    const char* lunarFestival;
    const char* festival;
};

void PrintTo(const DayCase& c, std::ostream* out) { *out << c.date; }

class DayReport : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayReport, ReportsTheDay) {
    const DayCase& c = GetParam();
    const CalendarReport r = quorCalendar(c.date.year, c.date.month, c.date.day);
    EXPECT_EQ(r.weekday, gbk(c.weekday));
    EXPECT_EQ(r.lunarYear, c.lunarYear);
    EXPECT_EQ(r.lunarMonth, c.lunarMonth);
    EXPECT_EQ(r.lunarDay, c.lunarDay);
    EXPECT_EQ(r.yearName, gbk(c.yearName));
    EXPECT_EQ(r.monthName, gbk(c.monthName));
    EXPECT_EQ(r.dayName, gbk(c.dayName));
    EXPECT_EQ(r.animal, gbk(c.animal));
    EXPECT_EQ(r.solarTerm, gbk(c.solarTerm));
    EXPECT_EQ(r.lunarFestival, gbk(c.lunarFestival));
    EXPECT_EQ(r.festival, gbk(c.festival));
}

// Each piece of the festival text ends with one blank; the holiday marker
// of a record never shows.
INSTANTIATE_TEST_SUITE_P(
    KnownDays, DayReport,
    ::testing::Values(
        DayCase{{2006, 10, 6}, "五", 2006, 8, 15, "丙戌", "丁酉", "戊辰", "狗", "", "中秋节", "老人节 "},
        DayCase{{1900, 1, 31}, "三", 1900, 1, 1, "己亥", "丁丑", "甲辰", "鼠", "", "春节", ""},
        DayCase{{2006, 1, 1}, "日", 2005, 12, 2, "乙酉", "戊子", "庚寅", "鸡", "", "", "元旦节 "},
        // The last Sunday of January, and the animal changing at the lunar New Year.
        DayCase{{2006, 1, 29}, "日", 2006, 1, 1, "乙酉", "己丑", "戊午", "狗", "", "春节", "世界麻风日 "},
        DayCase{{2006, 1, 22}, "日", 2005, 12, 23, "乙酉", "己丑", "辛亥", "鸡", "", "小年", ""},
        // The Start of Spring changes the year's name on its day.
        DayCase{{2006, 2, 3}, "五", 2006, 1, 6, "乙酉", "己丑", "癸亥", "狗", "", "", ""},
        DayCase{{2006, 2, 4}, "六", 2006, 1, 7, "丙戌", "庚寅", "甲子", "狗", "立春", "", ""},
        DayCase{{2009, 2, 3}, "二", 2009, 1, 9, "己丑", "丙寅", "己卯", "牛", "立春", "", ""},
        // 大雪 gives December its name, which holds until 小寒.
        DayCase{{2005, 12, 6}, "二", 2005, 11, 6, "乙酉", "丁亥", "甲子", "鸡", "", "", ""},
        DayCase{{2005, 12, 7}, "三", 2005, 11, 7, "乙酉", "戊子", "乙丑", "鸡", "大雪", "", ""},
        DayCase{{2006, 1, 4}, "三", 2005, 12, 5, "乙酉", "戊子", "癸巳", "鸡", "", "", ""},
        DayCase{{2006, 1, 5}, "四", 2005, 12, 6, "乙酉", "己丑", "甲午", "鸡", "小寒", "", ""},
        // The fourth Sunday of a September with four Sundays is also its last.
        DayCase{{2006, 9, 24}, "日", 2006, 8, 3, "丙戌", "丁酉", "丙辰", "狗", "", "", "国际聋人节 世界儿童日 世界海事日 "},
        DayCase{{2006, 10, 2}, "一", 2006, 8, 11, "丙戌", "丁酉", "甲子", "狗", "", "",
                "国庆节假日 国际和平与民主自由斗争日 国际住房日 "},
        DayCase{{1901, 10, 2}, "三", 1901, 8, 20, "辛丑", "丁酉", "癸丑", "牛", "", "",
                "国庆节假日 国际和平与民主自由斗争日 国际减轻自然灾害日(减灾日) "},
        DayCase{{2006, 10, 13}, "五", 2006, 8, 22, "丙戌", "戊戌", "乙亥", "狗", "", "", "世界保健日 国际教师节 黑色星期五 "},
        DayCase{{2009, 2, 13}, "五", 2009, 1, 19, "己丑", "丙寅", "己丑", "牛", "", "", "黑色星期五 "},
        DayCase{{2006, 12, 13}, "三", 2006, 10, 23, "丙戌", "庚子", "丙子", "狗", "", "", "南京大屠杀(1937年)纪念日！紧记血泪史！ "},
        // A leap month's days match the festivals of the month they are numbered by.
        DayCase{{2006, 7, 31}, "一", 2006, 7, 7, "丙戌", "乙未", "辛酉", "狗", "", "七夕情人节", ""},
        DayCase{{2006, 8, 30}, "三", 2006, 7, 7, "丙戌", "丙申", "辛卯", "狗", "", "七夕情人节", ""},
        DayCase{{2006, 11, 23}, "四", 2006, 10, 3, "丙戌", "己亥", "丙辰", "狗", "", "", "感恩节 "},
        DayCase{{2006, 5, 14}, "日", 2006, 4, 17, "丙戌", "癸巳", "癸卯", "狗", "", "", "国际母亲节 "},
        // New Year's Eve, the last day of the twelfth month, 29 or 30 days long.
        DayCase{{2006, 1, 28}, "六", 2005, 12, 29, "乙酉", "己丑", "丁巳", "鸡", "", "除夕", ""},
        DayCase{{2004, 1, 21}, "三", 2003, 12, 30, "癸未", "乙丑", "己亥", "羊", "大寒", "除夕", ""},
        // The mended years.
        DayCase{{1996, 9, 27}, "五", 1996, 8, 15, "丙子", "丁酉", "丁卯", "鼠", "", "中秋节", "世界旅游日 "},
        DayCase{{2050, 12, 31}, "六", 2050, 11, 18, "庚午", "戊子", "乙酉", "马", "", "", ""},
        // Well-known days, their lunar dates and day names as published
        // calendars give them: 重阳节 on the ninth day of the ninth month,
        // 教师节 on 09-10, 谷雨 2006 on 04-20, 清明 2008 on 04-04 (the month's
        // name moving on with the term's day), 端午 2024.
        DayCase{{2006, 10, 30}, "一", 2006, 9, 9, "丙戌", "戊戌", "壬辰", "狗", "", "重阳节", ""},
        DayCase{{2006, 9, 10}, "日", 2006, 7, 18, "丙戌", "丁酉", "壬寅", "狗", "", "", "中国教师节 "},
        DayCase{{2006, 4, 20}, "四", 2006, 3, 23, "丙戌", "壬辰", "己卯", "狗", "谷雨", "", ""},
        DayCase{{2008, 4, 4}, "五", 2008, 2, 28, "戊子", "丙辰", "甲戌", "鼠", "清明", "", ""},
        DayCase{{2024, 6, 10}, "一", 2024, 5, 5, "甲辰", "庚午", "乙巳", "龙", "", "端午节", ""}),
    [](const auto& info) {
        const Date& d = info.param.date;
        return std::to_string(d.year) + "_" + std::to_string(d.month) + "_" + std::to_string(d.day);
    });

// An independent reading of the festival tables: the n-th weekday D of a
// month is the day with that weekday among days 7n-6..7n, the last one the
// day with that weekday less than a week before the month's end.
std::string expectedFestivalText(const Date& d, int weekday) {
    const int length = gregorian::monthLength(d.year, d.month);
    std::string text;
    for (const auto& festival : festivals::kDateFestivals) {
        if (festival.month == d.month && festival.day == d.day) text += gbk(festival.name.utf8) + " ";
    }
    for (const auto& rule : festivals::kWeekdayFestivals) {
        const bool inWeek = rule.week == 5 ? d.day + 7 > length : (d.day - 1) / 7 + 1 == rule.week;
        if (rule.month == d.month && rule.weekday == weekday && inWeek) text += gbk(rule.name.utf8) + " ";
    }
    if (d.day == 13 && weekday == 5) text += gbk("黑色星期五 ");
    return text;
}

std::string expectedLunarFestival(const CalendarReport& today, const CalendarReport& tomorrow) {
    if (tomorrow.lunarMonth == 1 && tomorrow.lunarDay == 1 && tomorrow.monthIsLeap == 0) return gbk("除夕");
    for (const auto& festival : festivals::kLunarFestivals) {
        if (festival.month == today.lunarMonth && festival.day == today.lunarDay) return gbk(festival.name.utf8);
    }
    return "";
}

TEST(DayReportWholeRange, FestivalsFollowTheTablesOnEveryDay) {
    CalendarReport today = quorCalendar(kFirstServed.year, kFirstServed.month, kFirstServed.day);
    Date todayDate = kFirstServed;
    forEachDate(Date{1900, 2, 1}, kLastServed, [&](const Date& tomorrowDate) {
        const CalendarReport tomorrow = quorCalendar(tomorrowDate.year, tomorrowDate.month, tomorrowDate.day);
        int weekday = 0;
        while (today.weekday != kWeekdayNames[weekday].gbk) ++weekday;
        ASSERT_EQ(today.festival, expectedFestivalText(todayDate, weekday)) << todayDate;
        ASSERT_EQ(today.lunarFestival, expectedLunarFestival(today, tomorrow)) << todayDate;
        today = tomorrow;
        todayDate = tomorrowDate;
    });
}

// The stem-branch name that follows `name` in the sixty-step cycle.
std::string nextCyclicalName(const std::string& name) {
    int stem = 0, branch = 0;
    while (name.compare(0, 2, sexagenary::kStems[stem].gbk) != 0) ++stem;
    while (name.compare(2, 2, sexagenary::kBranches[branch].gbk) != 0) ++branch;
    return std::string(sexagenary::kStems[(stem + 1) % 10].gbk) + sexagenary::kBranches[(branch + 1) % 12].gbk;
}

// Day names run on without a break; a month's name moves on exactly on the
// day of the month's first term, the year's on the day of the Start of
// Spring, and the animal at the lunar New Year.
TEST(DayReportWholeRange, NamesMoveOnOnlyAtTheirTerms) {
    CalendarReport today = quorCalendar(kFirstServed.year, kFirstServed.month, kFirstServed.day);
    forEachDate(Date{1900, 2, 1}, kLastServed, [&](const Date& d) {
        const CalendarReport tomorrow = quorCalendar(d.year, d.month, d.day);
        const std::string term = tomorrow.solarTerm;
        const bool monthTerm = !term.empty() && term == solarterms::kTermNames[2 * d.month - 2].gbk;
        const bool startOfSpring = term == solarterms::kTermNames[2].gbk;
        const bool newYear = tomorrow.lunarMonth == 1 && tomorrow.lunarDay == 1 && tomorrow.monthIsLeap == 0;
        ASSERT_EQ(tomorrow.dayName, nextCyclicalName(today.dayName)) << d;
        ASSERT_EQ(tomorrow.monthName, monthTerm ? nextCyclicalName(today.monthName) : today.monthName) << d;
        ASSERT_EQ(tomorrow.yearName, startOfSpring ? nextCyclicalName(today.yearName) : today.yearName) << d;
        ASSERT_EQ(tomorrow.animal == today.animal, !newYear) << d;
        today = tomorrow;
    });
}

}  // namespace
