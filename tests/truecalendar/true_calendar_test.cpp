// The true calendar through its C++ and C interfaces: known days, every day
// of its range against lunar-javascript, lunar dates back to Gregorian, and
// the errors.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "gregorian.h"
#include "lunar_fixture.h"
#include "quor/true_calendar.h"
#include "report.h"
#include "true_calendar.h"

using namespace quor;

namespace {

QuorTrueDay trueDay(int year, int month, int day, int hour = -1) {
    QuorTrueDay report{};
    EXPECT_EQ(QuorTrueDayReport(year, month, day, hour, &report), QUOR_TRUE_OK) << year << '-' << month << '-' << day;
    return report;
}

std::string beijingTime(std::int64_t utcSeconds) {
    const std::int64_t local = utcSeconds + 8 * 3600;
    const gregorian::Date date = gregorian::civilFromDays(gregorian::floorDiv(local, 86400));
    const std::int64_t second = gregorian::floorMod(local, 86400);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02lld:%02lld", static_cast<long long>(date.year), date.month,
                  date.day, static_cast<long long>(second / 3600), static_cast<long long>(second / 60 % 60));
    return text;
}

// Where the old exports' mean-year terms miss the real day, the true calendar
// has the term on its Beijing day, with its instant, and the names follow.
TEST(TrueDay, PutsTermsOnTheirBeijingDayWithTheirTime) {
    const QuorTrueDay solstice = trueDay(2023, 6, 21);
    EXPECT_STREQ(solstice.solarTerm.name, "夏至");
    EXPECT_EQ(beijingTime(solstice.solarTerm.utcSeconds), "2023-06-21 22:57");
    EXPECT_EQ(trueDay(2023, 6, 22).solarTerm.index, QUOR_TRUE_NO_TERM);

    const QuorTrueDay spring = trueDay(2009, 2, 4);
    EXPECT_STREQ(spring.solarTerm.name, "立春");
    EXPECT_EQ(beijingTime(spring.solarTerm.utcSeconds), "2009-02-04 00:49");
    EXPECT_STREQ(spring.yearName, "己丑");
    EXPECT_STREQ(spring.monthName, "丙寅");
    const QuorTrueDay eve = trueDay(2009, 2, 3);
    EXPECT_STREQ(eve.yearName, "戊子");
    EXPECT_STREQ(eve.monthName, "乙丑");
    EXPECT_EQ(eve.solarTerm.index, QUOR_TRUE_NO_TERM);
}

TEST(TrueDay, ReportsTheWholeDay) {
    const QuorTrueDay mid = trueDay(2006, 10, 6, 14);
    EXPECT_EQ(mid.weekday, 5);
    EXPECT_STREQ(mid.weekdayName, "五");
    EXPECT_EQ(mid.lunarYear, 2006);
    EXPECT_EQ(mid.lunarMonth, 8);
    EXPECT_EQ(mid.lunarDay, 15);
    EXPECT_STREQ(mid.lunarMonthName, "八月");
    EXPECT_STREQ(mid.lunarDayName, "十五");
    EXPECT_STREQ(mid.yearName, "丙戌");
    EXPECT_STREQ(mid.monthName, "丁酉");
    EXPECT_STREQ(mid.dayName, "戊辰");
    EXPECT_STREQ(mid.hourName, "己未");  // 未时 (13:00-14:59) of a 戊 day
    EXPECT_STREQ(mid.animal, "狗");
    EXPECT_STREQ(mid.lunarFestival, "中秋节");
    EXPECT_STREQ(mid.festivals, "老人节 ");
    EXPECT_EQ(mid.isHoliday, 0);
    EXPECT_EQ(mid.leapMonthOfYear, 7);

    EXPECT_STREQ(trueDay(2006, 10, 6, 23).hourName, "甲子");  // from 23:00, the next (己) day's 子时
    EXPECT_STREQ(trueDay(2006, 10, 6, 0).hourName, "壬子");   // 子时 of a 戊 day
    EXPECT_STREQ(trueDay(2006, 10, 6).hourName, "");
    EXPECT_EQ(trueDay(2006, 10, 1).isHoliday, 1);
    EXPECT_EQ(trueDay(2007, 2, 18).isHoliday, 1);  // 春节
}

// A leap month repeats no lunar festival; 除夕 is the last day of the year,
// also after a short twelfth month.
TEST(TrueDay, NamesLeapMonthsAndKeepsFestivalsToRegularMonths) {
    const QuorTrueDay leap = trueDay(2006, 8, 30);
    EXPECT_EQ(leap.isLeapMonth, 1);
    EXPECT_STREQ(leap.lunarMonthName, "闰七月");
    EXPECT_STREQ(leap.lunarDayName, "初七");
    EXPECT_STREQ(leap.lunarFestival, "");
    EXPECT_STREQ(trueDay(2006, 7, 31).lunarFestival, "七夕情人节");
    EXPECT_STREQ(trueDay(2006, 1, 28).lunarFestival, "除夕");
    EXPECT_STREQ(trueDay(2024, 2, 9).lunarFestival, "除夕");  // the twelfth month of 2023 has 29 days
    EXPECT_STREQ(trueDay(2033, 12, 22).lunarMonthName, "闰冬月");
    EXPECT_STREQ(trueDay(2006, 1, 29).lunarMonthName, "正月");
}

// Every day of 1900-01-31 .. 2300-12-31 against lunar-javascript. Month 9
// of 2057 begins a day earlier here: its new moon falls 1.4 s before Beijing
// midnight by our ΔT and after it by lunar-javascript's.
TEST(TrueDayWholeRange, LunarDatesMatchLunarJavascriptApartFromTheListedMonth) {
    const std::int64_t knownMonthStart = gregorian::daysFromCivil(2057, 9, 28);
    int days = 0;
    int differing = 0;
    for (const lunarfixture::MonthStart& month : lunarfixture::monthStarts()) {
        for (std::int32_t d = 0; d < month.days; ++d) {
            const std::int64_t day = month.firstDay + d;
            const gregorian::Date date = gregorian::civilFromDays(day);
            if (date.year > truecal::kLastYear) break;
            const std::optional<engine::Day> ours = truecal::dayReport(date.year, date.month, date.day);
            ASSERT_TRUE(ours.has_value()) << day;
            ++days;
            const lunar::LunarDate theirs{month.year, month.month, d + 1, month.leap};
            if (ours->lunar == theirs) continue;
            ++differing;
            EXPECT_TRUE(day >= knownMonthStart && day < knownMonthStart + 31) << date.year << '-' << date.month << '-'
                                                                                << date.day;
        }
    }
    EXPECT_EQ(days, gregorian::daysFromCivil(2301, 1, 1) - gregorian::daysFromCivil(1900, 1, 31));
    EXPECT_EQ(differing, 30);
}

// Every term of 1900..2300 is within a minute of lunar-javascript's instant,
// and the day report shows it on its Beijing day.
TEST(TrueDayWholeRange, TermsMatchLunarJavascriptAndShowOnTheirDay) {
    for (const lunarfixture::YearTerms& year : lunarfixture::termSeconds()) {
        const auto ours = truecal::solarTerms(year.year);
        ASSERT_TRUE(ours.has_value());
        const std::int64_t yearStart = gregorian::daysFromCivil(year.year, 1, 1) * 86400;
        for (std::int32_t n = 0; n < 24; ++n) {
            const std::int64_t instant = (*ours)[n].utcSeconds;
            ASSERT_LE(std::llabs(instant - (yearStart + year.seconds[n])), 60) << year.year << " term " << n;
            const gregorian::Date day = gregorian::civilFromDays(truecal::beijingDay(instant));
            if (!truecal::isServedDate(day.year, day.month, day.day)) continue;  // 小寒 and 大寒 1900
            const auto report = truecal::dayReport(day.year, day.month, day.day);
            ASSERT_TRUE(report && report->solarTerm == n) << year.year << " term " << n;
        }
    }
}

// Lunar to Gregorian is the inverse of the day report on every day, and the
// year's and month's names move on exactly on the days of 立春 and of the 节.
TEST(TrueDayWholeRange, RoundTripsAndMovesNamesOnTheTermDays) {
    std::optional<engine::Day> previous;
    for (std::int64_t day = gregorian::daysFromCivil(1900, 1, 31); day <= gregorian::daysFromCivil(2300, 12, 31); ++day) {
        const gregorian::Date date = gregorian::civilFromDays(day);
        const auto report = truecal::dayReport(date.year, date.month, date.day);
        ASSERT_TRUE(report.has_value());
        const truecal::GregorianResult back =
            truecal::toGregorian(report->lunar.year, report->lunar.month, report->lunar.isLeapMonth, report->lunar.day);
        ASSERT_EQ(back.error, truecal::LunarError::None);
        ASSERT_EQ(gregorian::daysFromCivil(back.date.year, back.date.month, back.date.day), day);
        if (previous) {
            const bool jie = report->solarTerm != engine::kNoSolarTerm && report->solarTerm % 2 == 0;
            const bool spring = report->solarTerm == 2;
            ASSERT_EQ(report->monthCycle, previous->monthCycle + (jie ? 1 : 0)) << day;
            ASSERT_EQ(report->yearCycle, previous->yearCycle + (spring ? 1 : 0)) << day;
            ASSERT_EQ(report->dayCycle, previous->dayCycle + 1);
        }
        previous = report;
    }
}

TEST(LunarToGregorian, AnswersOrSaysWhyNot) {
    struct Case {
        int year, month, leap, day;
        int status;
        Date expected;
    };
    const Case cases[] = {
        {2030, 8, 0, 15, QUOR_TRUE_OK, {2030, 9, 12}},
        {2006, 7, 1, 7, QUOR_TRUE_OK, {2006, 8, 30}},
        {1900, 1, 0, 1, QUOR_TRUE_OK, {1900, 1, 31}},
        {2300, 11, 0, 20, QUOR_TRUE_OK, {2300, 12, 31}},
        {2300, 11, 0, 21, QUOR_TRUE_OUT_OF_RANGE, {}},  // 2301-01-01
        {2300, 12, 0, 1, QUOR_TRUE_OUT_OF_RANGE, {}},
        {2301, 1, 0, 1, QUOR_TRUE_OUT_OF_RANGE, {}},
        {1899, 12, 0, 1, QUOR_TRUE_OUT_OF_RANGE, {}},
        {2030, 8, 1, 15, QUOR_TRUE_NO_SUCH_DATE, {}},   // 2030 has no leap eighth month
        {2006, 7, 1, 30, QUOR_TRUE_NO_SUCH_DATE, {}},   // the leap seventh month of 2006 has 29 days
        {2030, 13, 0, 1, QUOR_TRUE_NO_SUCH_DATE, {}},
        {2030, 1, 0, 0, QUOR_TRUE_NO_SUCH_DATE, {}},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN, QUOR_TRUE_OUT_OF_RANGE, {}},
        {2030, INT_MAX, 1, INT_MAX, QUOR_TRUE_NO_SUCH_DATE, {}},
    };
    for (const Case& c : cases) {
        int year = -1, month = -1, day = -1;
        EXPECT_EQ(QuorLunarToGregorian(c.year, c.month, c.leap, c.day, &year, &month, &day), c.status)
            << c.year << '-' << c.month << (c.leap ? " leap " : " ") << c.day;
        if (c.status == QUOR_TRUE_OK) {
            EXPECT_TRUE(year == c.expected.year && month == c.expected.month && day == c.expected.day)
                << year << '-' << month << '-' << day << " for " << c.expected;
        } else {
            EXPECT_EQ(year, -1);  // nothing written
        }
    }
    EXPECT_EQ(QuorLunarToGregorian(2030, 8, 0, 15, nullptr, nullptr, nullptr), QUOR_TRUE_BAD_ARGUMENT);
}

TEST(TrueCalendarC, RefusesWhatItDoesNotServe) {
    QuorTrueDay report{};
    for (const Date& d : {Date{1900, 1, 30}, Date{2301, 1, 1}, Date{2023, 2, 29}, Date{2023, 13, 1},
                          Date{INT_MIN, INT_MIN, INT_MIN}, Date{INT_MAX, INT_MAX, INT_MAX}}) {
        EXPECT_EQ(QuorTrueDayReport(d.year, d.month, d.day, -1, &report), QUOR_TRUE_OUT_OF_RANGE) << d;
    }
    EXPECT_EQ(QuorTrueDayReport(2023, 1, 1, 24, &report), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorTrueDayReport(2023, 1, 1, -2, &report), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorTrueDayReport(2023, 1, 1, 0, nullptr), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorTrueDayReport(2300, 12, 31, 23, &report), QUOR_TRUE_OK);

    QuorSolarTerm terms[24];
    EXPECT_EQ(QuorSolarTerms(1899, terms), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorSolarTerms(2301, terms), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorSolarTerms(2025, nullptr), QUOR_TRUE_BAD_ARGUMENT);
    ASSERT_EQ(QuorSolarTerms(2025, terms), QUOR_TRUE_OK);
    EXPECT_STREQ(terms[0].name, "小寒");
    EXPECT_STREQ(terms[23].name, "冬至");
    EXPECT_EQ(beijingTime(terms[2].utcSeconds), "2025-02-03 22:10");  // 立春 2025
    for (int n = 1; n < 24; ++n) EXPECT_LT(terms[n - 1].utcSeconds, terms[n].utcSeconds);
}

}  // namespace
