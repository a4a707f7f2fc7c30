// Solar terms in the mean-year model, the UTC date conversion under them, and
// the sexagenary cycle.
#include <gtest/gtest.h>

#include "Civildays.h"
#include "Gbk.h"
#include "Unitcalendar.h"

namespace {

TEST(SolarTermDay, IsTheUtcDayOfTheTermsInstant) {
    const SupCalendar engine(2000, 1, 1);
    EXPECT_EQ(engine.solarTermDay(2006, 2), 4);   // 2006-02-04 06:01:13 UTC
    EXPECT_EQ(engine.solarTermDay(2009, 2), 3);   // 2009-02-03 23:27:31 UTC, already the 4th east of Greenwich
    EXPECT_EQ(engine.solarTermDay(1950, 2), 4);   // 1950-02-04 16:30:19 UTC, a negative count of seconds
    EXPECT_EQ(engine.solarTermDay(2038, 2), 4);   // 2038-02-04 00:01:44 UTC, past 2^31 seconds
    EXPECT_EQ(engine.solarTermDay(1900, 0), 6);   // the base instant, 1900-01-06 02:05:00 UTC
    EXPECT_EQ(engine.solarTermDay(2005, 22), 7);  // 大雪
    EXPECT_EQ(engine.solarTermDay(2006, 0), 5);   // 小寒, 18:14:13 UTC
}

TEST(SolarTermDay, IsZeroForAnIndexOutsideTheTable) {
    const SupCalendar engine(2000, 1, 1);
    for (std::int32_t n : {INT32_MIN, -1, 24, INT32_MAX}) EXPECT_EQ(engine.solarTermDay(2000, n), 0);
}

TEST(UtcDateOfSeconds, ConvertsNegativeCountsAndCountsPast32Bits) {
    struct Case {
        std::int64_t seconds;
        std::int64_t year;
        int month, day;
    };
    const Case cases[] = {
        {0, 1970, 1, 1},
        {-1, 1969, 12, 31},
        {-86400, 1969, 12, 31},
        {-86401, 1969, 12, 30},
        {-2208549300, 1900, 1, 6},
        {2147483647, 2038, 1, 19},
        {2147483648, 2038, 1, 19},
        {2148854504, 2038, 2, 4},
        {2555275076, 2050, 12, 21},
        {951782400, 2000, 2, 29},
    };
    for (const Case& c : cases) {
        const civil::Date date = civil::utcDateOfSeconds(c.seconds);
        EXPECT_EQ(date.year, c.year) << c.seconds;
        EXPECT_EQ(date.month, c.month) << c.seconds;
        EXPECT_EQ(date.day, c.day) << c.seconds;
    }
}

TEST(CyclicalName, NamesStemAndBranchWithPeriodSixty) {
    const SupCalendar engine(2000, 1, 1);
    EXPECT_EQ(std::string(engine.cyclicalName(0).text), gbk("甲子"));
    EXPECT_EQ(std::string(engine.cyclicalName(40).text), gbk("甲辰"));
    EXPECT_EQ(std::string(engine.cyclicalName(59).text), gbk("癸亥"));
    EXPECT_EQ(std::string(engine.cyclicalName(60).text), gbk("甲子"));
    EXPECT_EQ(std::string(engine.cyclicalName(142).text), gbk("丙戌"));
    EXPECT_EQ(std::string(engine.cyclicalName(-1).text), gbk("癸亥"));  // continues the cycle backwards
    EXPECT_EQ(std::string(engine.cyclicalName(INT32_MIN).text).size(), 4u);
}

}  // namespace
