// The one copy of the Gregorian rules: leap years, month lengths, the day
// count and weekdays, against independent formulations.
#include <gtest/gtest.h>

#include "gregorian.h"
#include "report.h"

using namespace quor;

namespace {

TEST(Gregorian, LeapYearsAndMonthLengths) {
    EXPECT_FALSE(gregorian::isLeapYear(1900));
    EXPECT_TRUE(gregorian::isLeapYear(2000));
    EXPECT_TRUE(gregorian::isLeapYear(2004));
    EXPECT_FALSE(gregorian::isLeapYear(2100));
    EXPECT_TRUE(gregorian::isLeapYear(-4));
    EXPECT_EQ(gregorian::monthLength(2000, 2), 29);
    EXPECT_EQ(gregorian::monthLength(1900, 2), 28);
    EXPECT_EQ(gregorian::monthLength(2001, 1), 31);
    EXPECT_EQ(gregorian::monthLength(2001, 12), 31);
    EXPECT_EQ(gregorian::monthLength(2001, 4), 30);
    for (std::int64_t month : {std::int64_t{INT32_MIN}, std::int64_t{0}, std::int64_t{13}, std::int64_t{INT32_MAX}}) {
        EXPECT_EQ(gregorian::monthLength(2001, month), 0);
    }
    EXPECT_TRUE(gregorian::isRealDate(2004, 2, 29));
    EXPECT_FALSE(gregorian::isRealDate(2005, 2, 29));
    EXPECT_FALSE(gregorian::isRealDate(2005, 4, 31));
    EXPECT_FALSE(gregorian::isRealDate(2005, 1, 0));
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
    std::int64_t expected = gregorian::daysFromCivil(1900, 1, 1);
    EXPECT_EQ(expected, -25567);
    for (Date d{1900, 1, 1}; d.year <= 2100; d = nextDay(d), ++expected) {
        ASSERT_EQ(gregorian::daysFromCivil(d.year, d.month, d.day), expected) << d;
        ASSERT_TRUE(gregorian::isRealDate(d.year, d.month, d.day)) << d;
        ASSERT_EQ(gregorian::weekdayOf(d.year, d.month, d.day), zellerWeekday(d.year, d.month, d.day)) << d;
    }
}

TEST(Gregorian, DayCountsRoundTripAndCountOnPastTheMonthsEnd) {
    for (std::int64_t days = -800000; days <= 800000; days += 997) {
        const gregorian::Date date = gregorian::civilFromDays(days);
        ASSERT_EQ(gregorian::daysFromCivil(date.year, date.month, date.day), days);
    }
    EXPECT_EQ(gregorian::daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(gregorian::daysFromCivil(2005, 2, 30), gregorian::daysFromCivil(2005, 3, 2));
    EXPECT_EQ(gregorian::daysFromCivil(2004, 12, 32), gregorian::daysFromCivil(2005, 1, 1));
    EXPECT_EQ(gregorian::weekdayOf(1, 1, 1), 1);  // proleptic: 0001-01-01 was a Monday
}

TEST(Gregorian, UtcDateOfSecondsTakesNegativeCountsAndCountsPast32Bits) {
    struct Case {
        std::int64_t seconds;
        std::int64_t year;
        int month, day;
    };
    const Case cases[] = {
        {0, 1970, 1, 1},           {-1, 1969, 12, 31},         {-86400, 1969, 12, 31},
        {-86401, 1969, 12, 30},    {-2208549300, 1900, 1, 6},  {2147483647, 2038, 1, 19},
        {2147483648, 2038, 1, 19}, {2555275076, 2050, 12, 21}, {951782400, 2000, 2, 29},
    };
    for (const Case& c : cases) {
        const gregorian::Date date = gregorian::utcDateOfSeconds(c.seconds);
        EXPECT_EQ(date.year, c.year) << c.seconds;
        EXPECT_EQ(date.month, c.month) << c.seconds;
        EXPECT_EQ(date.day, c.day) << c.seconds;
    }
}

}  // namespace
