// The calendar's constant tables: the official lunar year words, and every
// name spelled the same in GBK and in UTF-8.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "day_report.h"
#include "festivals.h"
#include "gbk.h"
#include "gregorian.h"
#include "lunar_date.h"
#include "sexagenary.h"
#include "signs.h"
#include "solar_terms.h"

using namespace quor;

namespace {

TEST(OfficialYearWords, HoldKnownEntriesAndTheThreeMendedYears) {
    using lunar::officialYearWord;
    EXPECT_EQ(officialYearWord(1900), 0x04bd8u);
    EXPECT_EQ(officialYearWord(2050), 0x14b63u);
    EXPECT_EQ(officialYearWord(1933), 0x16a95u);
    EXPECT_EQ(officialYearWord(1996), 0x05ac0u);
    EXPECT_EQ(officialYearWord(2033), 0x04afbu);
    int leapYears = 0;
    for (lunar::YearWord word : lunar::kOfficialYearWords) leapYears += lunar::leapMonth(word) != 0 ? 1 : 0;
    EXPECT_EQ(leapYears, 56);
}

TEST(OfficialYearWords, DecodeMonthLengths) {
    using namespace lunar;
    EXPECT_EQ(yearDays(officialYearWord(1901)), 354);
    EXPECT_EQ(yearDays(officialYearWord(2004)), 384);
    EXPECT_EQ(leapMonth(officialYearWord(1900)), 8);
    EXPECT_EQ(leapMonthDays(officialYearWord(1900)), 29);
    EXPECT_EQ(leapMonthDays(officialYearWord(1901)), 0);
    EXPECT_EQ(leapMonthDays(officialYearWord(2050)), 30);
    EXPECT_EQ(monthDays(officialYearWord(2004), 2), 30);
    EXPECT_EQ(monthDays(officialYearWord(1900), 1), 29);
    EXPECT_EQ(monthDays(officialYearWord(1900), 2), 30);
    // Outside the table: twelve 29-day months; outside 1..12: no month.
    for (std::int64_t year : {std::int64_t{INT32_MIN}, std::int64_t{1899}, std::int64_t{2051}, std::int64_t{INT32_MAX}}) {
        EXPECT_EQ(yearDays(officialYearWord(year)), 348);
    }
    for (std::int32_t month : {INT32_MIN, -1, 0, 13, 32, INT32_MAX}) EXPECT_EQ(monthDays(0x1FFF0, month), 0);
}

// The New-Year days are the first days of the years found by walking every
// day of the table, and each year's length is the distance between them.
TEST(OfficialYearWords, NewYearDaysAreWhereTheWalkStartsEachYear) {
    std::map<std::int32_t, std::int64_t> firstDay;
    for (std::int64_t day = lunar::kOfficialYears.firstDay(); day <= lunar::kOfficialYears.lastDay(); ++day) {
        const lunar::LunarDate date = *lunar::toLunar(lunar::kOfficialYears, day);
        if (date.month == 1 && date.day == 1 && !date.isLeapMonth) firstDay[date.year] = day;
    }
    ASSERT_EQ(firstDay.size(), 151u);
    for (const auto& [year, day] : firstDay) {
        EXPECT_EQ(lunar::kOfficialNewYearDays[year - 1900], day) << year;
    }
    EXPECT_EQ(lunar::kOfficialNewYearDays[151], gregorian::daysFromCivil(2051, 2, 11));
}

// Every name of every table: its GBK bytes are its UTF-8 text converted by iconv.
TEST(Names, SpellTheSameTextInGbkAndUtf8) {
    std::vector<text::Name> names;
    const auto add = [&](const auto& table) {
        for (const text::Name& name : table) names.push_back(name);
    };
    add(sexagenary::kStems);
    add(sexagenary::kBranches);
    add(sexagenary::kAnimals);
    add(solarterms::kTermNames);
    add(kWeekdayNames);
    for (const auto& f : festivals::kDateFestivals) names.push_back(f.name);
    for (const auto& f : festivals::kWeekdayFestivals) names.push_back(f.name);
    for (const auto& f : festivals::kLunarFestivals) names.push_back(f.name);
    for (const auto& s : signs::kSigns) names.push_back(s.chinese);
    names.push_back(festivals::kBlackFriday);
    ASSERT_EQ(names.size(), 10u + 12 + 12 + 24 + 7 + 101 + 11 + 15 + 12 + 1);
    for (const text::Name& name : names) EXPECT_EQ(std::string(name.gbk), gbk(name.utf8)) << name.utf8;
}

TEST(Names, FollowTheirCycles) {
    std::string stems, branches, animals, weekdays, terms;
    for (const auto& n : sexagenary::kStems) stems += n.utf8;
    for (const auto& n : sexagenary::kBranches) branches += n.utf8;
    for (const auto& n : sexagenary::kAnimals) animals += n.utf8;
    for (const auto& n : kWeekdayNames) weekdays += n.utf8;
    for (const auto& n : solarterms::kTermNames) terms += n.utf8;
    EXPECT_EQ(stems, "甲乙丙丁戊己庚辛壬癸");
    EXPECT_EQ(branches, "子丑寅卯辰巳午未申酉戌亥");
    EXPECT_EQ(animals, "鼠牛虎兔龙蛇马羊猴鸡狗猪");
    EXPECT_EQ(weekdays, "日一二三四五六");
    EXPECT_EQ(terms, "小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至小暑大暑立秋处暑白露秋分寒露霜降立冬小雪大雪冬至");
}

TEST(FestivalTables, MarkTheHolidays) {
    std::set<int> dateHolidays, lunarHolidays;
    for (const auto& f : festivals::kDateFestivals) {
        if (f.holiday) dateHolidays.insert(f.month * 100 + f.day);
    }
    for (const auto& f : festivals::kLunarFestivals) {
        if (f.holiday) lunarHolidays.insert(f.month * 100 + f.day);
    }
    EXPECT_EQ(dateHolidays, (std::set<int>{101, 501, 502, 503, 1001, 1002, 1003, 1120, 1121, 1122}));
    EXPECT_EQ(lunarHolidays, (std::set<int>{101, 102, 103, 624, 625, 626}));
    for (const auto& f : festivals::kWeekdayFestivals) EXPECT_FALSE(f.holiday) << f.name.utf8;
}

}  // namespace
