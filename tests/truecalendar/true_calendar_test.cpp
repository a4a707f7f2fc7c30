// The true calendar through its C++ and C interfaces: known days, every day
// of its range against lunar-javascript, lunar dates back to Gregorian, and
// the errors.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "gregorian.h"
#include "lunar_fixture.h"
#include "quor/true_calendar.h"
#include "report.h"
#include "generated_tables.h"
#include "solar_terms.h"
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
    EXPECT_STREQ(mid.festivals, "");  // the old tables' 老人节 on 10-06 has no source
    EXPECT_EQ(mid.isHoliday, 1);  // a rest day of 国庆节 2006 (10-01 .. 10-07)
    EXPECT_EQ(mid.leapMonthOfYear, 7);

    EXPECT_STREQ(trueDay(2006, 10, 6, 23).hourName, "甲子");  // from 23:00, the next (己) day's 子时
    EXPECT_STREQ(trueDay(2006, 10, 6, 0).hourName, "壬子");   // 子时 of a 戊 day
    EXPECT_STREQ(trueDay(2006, 10, 6).hourName, "");
    EXPECT_EQ(trueDay(2006, 10, 1).isHoliday, 1);
    EXPECT_EQ(trueDay(2007, 2, 18).isHoliday, 1);  // 春节
    EXPECT_EQ(trueDay(2026, 8, 7).isHoliday, 0);   // 火把节, a regional festival
    EXPECT_EQ(trueDay(2026, 2, 14).isHoliday, 0);  // a make-up working day of 春节
}

// A leap month repeats no lunar festival; 除夕 is the last day of the year,
// also after a short twelfth month.
TEST(TrueDay, NamesLeapMonthsAndKeepsFestivalsToRegularMonths) {
    const QuorTrueDay leap = trueDay(2006, 8, 30);
    EXPECT_EQ(leap.isLeapMonth, 1);
    EXPECT_STREQ(leap.lunarMonthName, "闰七月");
    EXPECT_STREQ(leap.lunarDayName, "初七");
    EXPECT_STREQ(leap.lunarFestival, "");
    EXPECT_STREQ(trueDay(2006, 7, 31).lunarFestival, "七夕节");
    EXPECT_STREQ(trueDay(2006, 1, 28).lunarFestival, "除夕");
    EXPECT_STREQ(trueDay(2024, 2, 9).lunarFestival, "除夕");  // the twelfth month of 2023 has 29 days
    EXPECT_STREQ(trueDay(2033, 12, 22).lunarMonthName, "闰冬月");
    EXPECT_STREQ(trueDay(2006, 1, 29).lunarMonthName, "正月");
}

// Every day of 1900-01-31 .. 2300-12-31 against lunar-javascript. Six months
// begin a day later here (2097-08 .. 2261-02): their new moons fall minutes
// after Beijing midnight by our ΔT and before it by lunar-javascript's. The
// day reports of those days say that the month may begin a day earlier.
TEST(TrueDayWholeRange, LunarDatesMatchLunarJavascriptApartFromMonthsReportedUncertain) {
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
            // Their first day is our month's last, the next month may begin on it;
            // on the other days our month may begin a day earlier.
            const quor::truecal::DayUncertainty u = quor::truecal::dayUncertainty(*ours);
            const auto& event = d == 0 ? u.nextMonthStart : u.monthStart;
            ASSERT_TRUE(event.has_value()) << date.year << '-' << date.month << '-' << date.day;
            EXPECT_EQ(event->mayShiftDays, -1);
        }
    }
    EXPECT_EQ(days, gregorian::daysFromCivil(2301, 1, 1) - gregorian::daysFromCivil(1900, 1, 31));
    EXPECT_EQ(differing, 30 + 30 + 30 + 30 + 30 + 30);
}

// Every term of 1900..2078 is within a minute of lunar-javascript's instant
// (later its ΔT, the Espenak–Meeus extrapolation, runs ahead of ours, by up to
// 385 s in 2300), and the day report shows it on its Beijing day.
TEST(TrueDayWholeRange, TermsMatchLunarJavascriptAndShowOnTheirDay) {
    for (const lunarfixture::YearTerms& year : lunarfixture::termSeconds()) {
        const auto ours = truecal::solarTerms(year.year);
        ASSERT_TRUE(ours.has_value());
        const std::int64_t yearStart = gregorian::daysFromCivil(year.year, 1, 1) * 86400;
        for (std::int32_t n = 0; n < 24; ++n) {
            const std::int64_t instant = (*ours)[n].utcSeconds;
            const std::int64_t allowed = year.year < 2079 ? 60 : 400;
            ASSERT_LE(std::llabs(instant - (yearStart + year.seconds[n])), allowed) << year.year << " term " << n;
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

QuorTrueDayUncertainty uncertaintyOf(int year, int month, int day) {
    QuorTrueDayUncertainty report{};
    EXPECT_EQ(QuorTrueDayUncertaintyReport(year, month, day, &report), QUOR_TRUE_OK) << year << '-' << month << '-' << day;
    return report;
}

// Month 9 of 2057 begins on 09-29 because its new moon falls 41 s after
// Beijing midnight; ΔT's uncertainty 30 years ahead is larger than that, so
// every day of the month says it may have begun a day earlier, and the last
// day of month 8 says month 9 may begin on it.
TEST(TrueDayUncertainty, Month9Of2057MayBeginADayEarlier) {
    const QuorTrueDay first = trueDay(2057, 9, 29);
    EXPECT_EQ(first.lunarMonth, 9);
    EXPECT_EQ(first.lunarDay, 1);
    for (int day : {29, 30}) {
        const QuorTrueDayUncertainty u = uncertaintyOf(2057, 9, day);
        EXPECT_EQ(u.isUncertain, 1);
        EXPECT_EQ(u.monthStart.mayShiftDays, -1);
        EXPECT_EQ(u.monthStart.secondsFromMidnight, 41);
        EXPECT_GE(u.monthStart.uncertaintySeconds, 41);
        EXPECT_EQ(beijingTime(u.monthStart.utcSeconds), "2057-09-29 00:00");
        EXPECT_EQ(u.nextMonthStart.mayShiftDays, 0);
        EXPECT_EQ(u.solarTerm.mayShiftDays, 0);
        EXPECT_STREQ(u.note, "本月初一可能为前一日");
    }
    const QuorTrueDayUncertainty lastOfMonth8 = uncertaintyOf(2057, 9, 28);
    EXPECT_EQ(trueDay(2057, 9, 28).lunarMonth, 8);
    EXPECT_EQ(lastOfMonth8.monthStart.mayShiftDays, 0);
    EXPECT_EQ(lastOfMonth8.nextMonthStart.mayShiftDays, -1);
    EXPECT_STREQ(lastOfMonth8.note, "下月初一可能为本日");
    EXPECT_EQ(uncertaintyOf(2057, 10, 27).monthStart.mayShiftDays, -1);  // still month 9
    EXPECT_EQ(uncertaintyOf(2057, 10, 28).isUncertain, 0);               // month 10 begins 11 h from midnight
}

// Clear days: no flag, every field zero, the note empty. 1951's 冬至 falls
// 1 s after midnight, within the 2 s the ephemeris and ΔT may be off then.
TEST(TrueDayUncertainty, AbsentOnClearDaysAndOnTheOfficialMonths) {
    for (const Date d : {Date{2023, 6, 21}, Date{2024, 2, 10}, Date{2050, 12, 31}, Date{2300, 12, 31}, Date{1914, 11, 18}}) {
        const QuorTrueDayUncertainty u = uncertaintyOf(d.year, d.month, d.day);
        EXPECT_EQ(u.isUncertain, 0) << d;
        EXPECT_EQ(u.monthStart.utcSeconds, 0) << d;
        EXPECT_STREQ(u.note, "") << d;
    }
    const QuorTrueDayUncertainty solstice = uncertaintyOf(1951, 12, 23);
    EXPECT_EQ(solstice.solarTerm.mayShiftDays, -1);
    EXPECT_EQ(solstice.solarTerm.secondsFromMidnight, 1);
    EXPECT_STREQ(solstice.note, "冬至可能在前一日");
}

// A term's flag covers both days it may fall on, as a month's does: the day
// the calendar gives ("小寒可能在后一日") and the day beside it that the term
// reaches if it is off by its uncertainty ("前一日的小寒可能在本日"), each
// carrying the term's instant. The days beyond the pair carry no term flag.
// 小寒 2291 falls 12 s before midnight, ±420 s: by another ΔT at 00:00:01
// on 01-06.
TEST(TrueDayUncertainty, TermFlagCoversBothDaysItMayFallOn) {
    struct Case {
        Date given, other;
        const char *givenNote, *otherNote;
        const char* instant;  // Beijing time, to the minute
    };
    const Case kCases[] = {
        {{2291, 1, 5}, {2291, 1, 6}, "小寒可能在后一日", "前一日的小寒可能在本日", "2291-01-05 23:59"},
        {{1951, 12, 23}, {1951, 12, 22}, "冬至可能在前一日", "后一日的冬至可能在本日", "1951-12-23 00:00"},
        {{2083, 2, 3}, {2083, 2, 4}, "立春可能在后一日", "前一日的立春可能在本日", "2083-02-03 23:59"},
        {{2142, 9, 8}, {2142, 9, 7}, "白露可能在前一日", "后一日的白露可能在本日", "2142-09-08 00:00"},
        {{2295, 6, 6}, {2295, 6, 5}, "芒种可能在前一日", "后一日的芒种可能在本日", "2295-06-06 00:06"},
        // In a month that may begin a day later: both notes, in order.
        {{2259, 12, 7}, {2259, 12, 8}, "本月初一可能为后一日；大雪可能在后一日", "本月初一可能为后一日；前一日的大雪可能在本日",
         "2259-12-07 23:58"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.given);
        const QuorTrueDayUncertainty given = uncertaintyOf(c.given.year, c.given.month, c.given.day);
        const QuorTrueDayUncertainty other = uncertaintyOf(c.other.year, c.other.month, c.other.day);
        EXPECT_EQ(given.isUncertain, 1);
        EXPECT_EQ(other.isUncertain, 1);
        EXPECT_STREQ(given.note, c.givenNote);
        EXPECT_STREQ(other.note, c.otherNote);
        EXPECT_EQ(beijingTime(given.solarTerm.utcSeconds), c.instant);
        EXPECT_EQ(other.solarTerm.utcSeconds, given.solarTerm.utcSeconds);
        EXPECT_EQ(other.solarTerm.mayShiftDays, given.solarTerm.mayShiftDays);
        EXPECT_EQ(other.solarTerm.uncertaintySeconds, given.solarTerm.uncertaintySeconds);
        EXPECT_EQ(trueDay(c.other.year, c.other.month, c.other.day).solarTerm.index, QUOR_TRUE_NO_TERM);
        // The C++ answer: the same term on both days, and where the calendar puts it.
        const truecal::DayUncertainty onGiven = truecal::dayUncertainty(*truecal::dayReport(c.given.year, c.given.month, c.given.day));
        const truecal::DayUncertainty onOther = truecal::dayUncertainty(*truecal::dayReport(c.other.year, c.other.month, c.other.day));
        EXPECT_EQ(onGiven.solarTermIndex, trueDay(c.given.year, c.given.month, c.given.day).solarTerm.index);
        EXPECT_EQ(onOther.solarTermIndex, onGiven.solarTermIndex);
        EXPECT_EQ(onGiven.solarTermDayOffset, 0);
        EXPECT_EQ(onOther.solarTermDayOffset, -onGiven.solarTerm->mayShiftDays);
        // The days on either side of the pair.
        const std::int64_t step = gregorian::daysFromCivil(c.other.year, c.other.month, c.other.day) -
                                  gregorian::daysFromCivil(c.given.year, c.given.month, c.given.day);
        for (const std::int64_t beyond : {-step, 2 * step}) {
            const gregorian::Date d =
                gregorian::civilFromDays(gregorian::daysFromCivil(c.given.year, c.given.month, c.given.day) + beyond);
            const QuorTrueDayUncertainty u = uncertaintyOf(static_cast<int>(d.year), d.month, d.day);
            EXPECT_EQ(u.solarTerm.mayShiftDays, 0) << d.year << '-' << d.month << '-' << d.day;
            EXPECT_EQ(u.solarTerm.utcSeconds, 0) << d.year << '-' << d.month << '-' << d.day;
        }
    }
}

// Every uncertain term of the tables, 1900..2300: flagged on the day it falls
// on and on the day it may move to, on no other.
TEST(TrueDayUncertainty, EveryUncertainTermIsFlaggedOnItsTwoDaysOnly) {
    int terms = 0;
    for (const truecal::generated::NearMidnight& event : truecal::generated::kNearMidnight) {
        if (event.term < 0) continue;
        ++terms;
        const std::int64_t day = gregorian::beijingDay(event.utcSeconds);
        const std::int64_t shift = gregorian::floorMod(event.utcSeconds + 8 * 3600, 86400) < 43200 ? -1 : 1;
        for (const std::int64_t offset : {-shift, std::int64_t{0}, shift, 2 * shift}) {
            const gregorian::Date d = gregorian::civilFromDays(day + offset);
            QuorTrueDayUncertainty u{};
            if (QuorTrueDayUncertaintyReport(static_cast<int>(d.year), d.month, d.day, &u) != QUOR_TRUE_OK) continue;
            const bool flagged = offset == 0 || offset == shift;
            EXPECT_EQ(u.solarTerm.utcSeconds == event.utcSeconds, flagged)
                << d.year << '-' << d.month << '-' << d.day << " term " << event.term;
            if (flagged) EXPECT_EQ(u.isUncertain, 1);
        }
    }
    EXPECT_GT(terms, 30);
}

// The cases of 2051..2300 the README lists: the day the computation gives,
// the term (-1: the new moon beginning a month) and which way it may move.
TEST(TrueDayUncertainty, FlagsEveryListedCase) {
    struct Case {
        int year, month, day, term, shift;
    };
    constexpr Case kCases[] = {
    {2057, 9, 29, -1, -1},
    {2083, 2, 3, 2, 1},
    {2084, 3, 20, 5, -1},
    {2089, 9, 4, -1, 1},
    {2097, 8, 8, -1, -1},
    {2115, 2, 24, -1, 1},
    {2116, 5, 12, -1, 1},
    {2133, 9, 29, -1, -1},
    {2142, 9, 8, 16, -1},
    {2155, 10, 23, 19, 1},
    {2156, 12, 6, 22, 1},
    {2157, 12, 21, 23, 1},
    {2165, 12, 4, -1, -1},
    {2172, 10, 18, -1, -1},
    {2183, 3, 20, 5, 1},
    {2186, 2, 4, 2, -1},
    {2199, 4, 5, 6, -1},
    {2204, 9, 7, 16, 1},
    {2209, 10, 29, -1, 1},
    {2219, 2, 5, 2, -1},
    {2221, 5, 5, 8, 1},
    {2221, 5, 23, -1, -1},
    {2225, 1, 5, 0, 1},
    {2228, 7, 2, -1, 1},
    {2230, 5, 13, -1, 1},
    {2230, 10, 9, 18, -1},
    {2232, 4, 5, 6, -1},
    {2248, 10, 17, -1, 1},
    {2249, 3, 5, 4, 1},
    {2249, 3, 20, 5, 1},
    {2252, 5, 21, 9, -1},
    {2254, 9, 12, -1, 1},
    {2256, 9, 22, 17, 1},
    {2258, 1, 6, 0, -1},
    {2259, 11, 15, -1, 1},
    {2259, 12, 7, 22, 1},
    {2260, 8, 23, 15, -1},
    {2261, 2, 1, -1, -1},
    {2282, 3, 6, 4, -1},
    {2282, 3, 20, 5, 1},
    {2283, 5, 5, 8, 1},
    {2288, 1, 21, 1, -1},
    {2289, 8, 22, 15, 1},
    {2291, 1, 5, 0, 1},
    {2292, 12, 6, 22, 1},
    {2295, 6, 6, 10, -1},
    {2298, 4, 5, 6, -1},
    {2299, 2, 1, -1, 1},
    {2300, 2, 20, -1, 1},
    };
    for (const Case c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day << " term " << c.term);
        const QuorTrueDay day = trueDay(c.year, c.month, c.day);
        const QuorTrueDayUncertainty u = uncertaintyOf(c.year, c.month, c.day);
        EXPECT_EQ(u.isUncertain, 1);
        const QuorUncertainInstant& event = c.term < 0 ? u.monthStart : u.solarTerm;
        EXPECT_EQ(event.mayShiftDays, c.shift);
        EXPECT_LE(std::abs(event.secondsFromMidnight), event.uncertaintySeconds);
        if (c.term < 0) {
            EXPECT_EQ(day.lunarDay, 1);
        } else {
            EXPECT_EQ(day.solarTerm.index, c.term);
        }
    }
}

// The table of the uncertain cases of 2051..2300 that the README and
// docs/astronomy.md show, row by row, from the generated tables: on a change
// of the astronomy, ΔT or the uncertainty, this fails and prints the table
// to paste.
std::string uncertainCasesTable() {
    std::string table = "| instant | event | from midnight | uncertainty | its day |\n| --- | --- | --- | --- | --- |\n";
    for (const truecal::generated::NearMidnight& event : truecal::generated::kNearMidnight) {
        const std::int64_t local = event.utcSeconds + 8 * 3600;
        const gregorian::Date date = gregorian::civilFromDays(gregorian::floorDiv(local, 86400));
        if (date.year < 2051) continue;
        const std::int64_t intoDay = gregorian::floorMod(local, 86400);
        const std::int64_t fromMidnight = intoDay < 43200 ? intoDay : intoDay - 86400;
        char row[160];
        std::snprintf(row, sizeof row, "| %04lld-%02d-%02d %02lld:%02lld:%02lld | %s | %+lld s | ±%d s | may be the day %s |\n",
                      static_cast<long long>(date.year), date.month, date.day, static_cast<long long>(intoDay / 3600),
                      static_cast<long long>(intoDay / 60 % 60), static_cast<long long>(intoDay % 60),
                      event.term < 0 ? "new moon (month begins)" : solarterms::kTermNames[event.term].utf8,
                      static_cast<long long>(fromMidnight), event.uncertaintySeconds, fromMidnight < 0 ? "after" : "before");
        table += row;
    }
    return table;
}

TEST(TrueDayUncertainty, DocumentsListTheCasesTheTablesHold) {
    const std::string table = uncertainCasesTable();
    for (const char* document : {"README.md", "docs/astronomy.md"}) {
        std::ifstream file(std::string(CALENDAR_FIXTURE_DIR) + "/../../" + document);
        ASSERT_TRUE(file) << document;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(table), std::string::npos) << document << " should show, as the tables hold:\n" << table;
    }
}

TEST(TrueDayUncertainty, RejectsBadInputAndWritesNothing) {
    QuorTrueDayUncertainty report{};
    report.isUncertain = 7;
    EXPECT_EQ(QuorTrueDayUncertaintyReport(2057, 9, 29, nullptr), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorTrueDayUncertaintyReport(1900, 1, 30, &report), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueDayUncertaintyReport(2301, 1, 1, &report), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueDayUncertaintyReport(2057, 2, 29, &report), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(report.isUncertain, 7);
}

}  // namespace
