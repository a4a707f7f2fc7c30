// The engine's Gregorian arithmetic and its date element.
#include <gtest/gtest.h>

#include "Civildays.h"
#include "Report.h"
#include "Unitcalendar.h"

namespace {

TEST(Gregorian, LeapYearsAndMonthLengths) {
    const SupCalendar engine(2000, 1, 1);
    EXPECT_EQ(engine.isLeapYear(1900), 0);
    EXPECT_EQ(engine.isLeapYear(2000), 1);
    EXPECT_EQ(engine.isLeapYear(2004), 1);
    EXPECT_EQ(engine.isLeapYear(2100), 0);
    EXPECT_EQ(engine.monthLength(2000, 1), 29);
    EXPECT_EQ(engine.monthLength(1900, 1), 28);
    EXPECT_EQ(engine.monthLength(2001, 0), 31);
    EXPECT_EQ(engine.monthLength(2001, 11), 31);
    EXPECT_EQ(engine.monthLength(2001, 3), 30);
    for (std::int32_t index : {INT32_MIN, -1, 12, INT32_MAX}) EXPECT_EQ(engine.monthLength(2001, index), 0);
}

TEST(Gregorian, DayOfYearCountsOnPastTheMonthsEnd) {
    const SupCalendar engine(2000, 1, 1);
    EXPECT_EQ(engine.dayOfYear(2004, 3, 1), 61);
    EXPECT_EQ(engine.dayOfYear(2005, 3, 1), 60);
    EXPECT_EQ(engine.dayOfYear(2004, 3, 1), 61);  // the leap year left nothing behind
    EXPECT_EQ(engine.dayOfYear(2004, 12, 31), 366);
    EXPECT_EQ(engine.dayOfYear(2005, 12, 31), 365);
    EXPECT_EQ(engine.dayOfYear(2005, 2, 30), 61);  // February 30 is March 2
}

TEST(Gregorian, DaysFromBaseCountsFrom1900January31) {
    const SupCalendar engine(2000, 1, 1);
    EXPECT_EQ(engine.daysFromBase(1900, 1, 31), 0);
    EXPECT_EQ(engine.daysFromBase(1900, 2, 1), 1);
    EXPECT_EQ(engine.daysFromBase(1900, 1, 1), -30);
    EXPECT_EQ(engine.daysFromBase(1901, 1, 1), 335);
    EXPECT_EQ(engine.daysFromBase(2000, 1, 1), 36494);
    EXPECT_EQ(engine.daysFromBase(2050, 12, 31), 55121);
}

// An independent walk: the next day by the month lengths of the calendar.
Date nextDay(Date d) {
    static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    const int length = d.month == 2 && leap ? 29 : kLengths[d.month - 1];
    if (++d.day > length) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    return d;
}

// The weekday by Zeller's congruence, a formulation independent of day counts.
int zellerWeekday(int year, int month, int day) {
    if (month < 3) {
        month += 12;
        --year;
    }
    const int k = year % 100, j = year / 100;
    const int h = (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;  // 0 = Saturday
    return (h + 6) % 7;                                                          // 0 = Sunday
}

TEST(Gregorian, DayCountAndWeekdayAgreeWithAnIndependentWalkFrom1900To2100) {
    const SupCalendar engine(2000, 1, 1);
    std::int32_t expected = -30;
    for (Date d{1900, 1, 1}; d.year <= 2100; d = nextDay(d), ++expected) {
        ASSERT_EQ(engine.daysFromBase(d.year, d.month, d.day), expected) << d;
        ASSERT_EQ(engine.weekdayOf(d.year, d.month, d.day), zellerWeekday(d.year, d.month, d.day)) << d;
    }
}

TEST(Gregorian, WeekdaysOfKnownDates) {
    const SupCalendar engine(2000, 1, 1);
    EXPECT_EQ(engine.weekdayOf(1900, 1, 31), 3);
    EXPECT_EQ(engine.weekdayOf(2000, 1, 1), 6);
    EXPECT_EQ(engine.weekdayOf(2000, 2, 29), 2);
    EXPECT_EQ(engine.weekdayOf(2024, 1, 1), 1);
    EXPECT_EQ(engine.weekdayOf(1, 1, 1), 1);  // proleptic: 0001-01-01 was a Monday
}

TEST(CivilDays, RoundTripsAndCountsOnPastTheMonthsEnd) {
    for (std::int64_t days = -800000; days <= 800000; days += 997) {
        const civil::Date date = civil::civilFromDays(days);
        ASSERT_EQ(civil::daysFromCivil(date.year, date.month, date.day), days);
    }
    EXPECT_EQ(civil::daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(civil::daysFromCivil(2005, 2, 30), civil::daysFromCivil(2005, 3, 2));
    EXPECT_EQ(civil::daysFromCivil(2004, 12, 32), civil::daysFromCivil(2005, 1, 1));
}

TEST(CalElem, HoldsTheGregorianDateAndNoLunarDateBeforeTheWalk) {
    SupCalendar engine(2006, 2, 21);
    EXPECT_EQ(engine.elem().solarYear, 2006);
    EXPECT_EQ(engine.elem().solarMonth, 2);
    EXPECT_EQ(engine.elem().solarDay, 21);
    EXPECT_EQ(engine.elem().lunarYear, 0);
    engine.solarToLunar();
    EXPECT_EQ(engine.elem().lunarYear, 2006);
    EXPECT_EQ(engine.elem().lunarMonth, 1);
    EXPECT_EQ(engine.elem().lunarDay, 24);
}

}  // namespace
