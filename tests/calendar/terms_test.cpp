// Solar terms in the mean-year model, and the sexagenary cycle.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "sexagenary.h"
#include "solar_terms.h"

using namespace quor;

namespace {

TEST(MeanTermDay, IsTheUtcDayOfTheTermsInstant) {
    using solarterms::meanTermDay;
    EXPECT_EQ(meanTermDay(2006, 2), 4);   // 2006-02-04 06:01:13 UTC
    EXPECT_EQ(meanTermDay(2009, 2), 3);   // 2009-02-03 23:27:31 UTC, already the 4th east of Greenwich
    EXPECT_EQ(meanTermDay(1950, 2), 4);   // 1950-02-04 16:30:19 UTC, a negative count of seconds
    EXPECT_EQ(meanTermDay(2038, 2), 4);   // 2038-02-04 00:01:44 UTC, past 2^31 seconds
    EXPECT_EQ(meanTermDay(1900, 0), 6);   // the model's first instant, 1900-01-06 02:05:00 UTC
    EXPECT_EQ(meanTermDay(2005, 22), 7);  // 大雪
    EXPECT_EQ(meanTermDay(2006, 0), 5);   // 小寒, 18:14:13 UTC
}

TEST(MeanTermDay, IsZeroForAnIndexOutsideTheTableAndDefinedForEveryYear) {
    for (std::int32_t n : {INT32_MIN, -1, 24, INT32_MAX}) EXPECT_EQ(solarterms::meanTermDay(2000, n), 0);
    for (std::int32_t year : {INT32_MIN, INT32_MIN + 1, -1, 0, INT32_MAX - 1, INT32_MAX}) {
        const std::int32_t day = solarterms::meanTermDay(year, 23);
        EXPECT_TRUE(day >= 1 && day <= 31) << year;
    }
}

std::string nameOf(std::int64_t n) {
    const sexagenary::CyclicalName name = sexagenary::cyclicalName(n);
    return std::string(name.stem.utf8) + name.branch.utf8;
}

TEST(CyclicalName, NamesStemAndBranchWithPeriodSixty) {
    EXPECT_EQ(nameOf(0), "甲子");
    EXPECT_EQ(nameOf(40), "甲辰");
    EXPECT_EQ(nameOf(59), "癸亥");
    EXPECT_EQ(nameOf(60), "甲子");
    EXPECT_EQ(nameOf(142), "丙戌");
    EXPECT_EQ(nameOf(-1), "癸亥");  // continues the cycle backwards
    EXPECT_EQ(nameOf(INT64_MIN), "丙辰");
    EXPECT_EQ(nameOf(INT64_MAX), "辛未");
    EXPECT_STREQ(sexagenary::animalOf(1900).utf8, "鼠");
    EXPECT_STREQ(sexagenary::animalOf(2006).utf8, "狗");
    EXPECT_STREQ(sexagenary::animalOf(INT32_MIN).utf8, sexagenary::animalOf(INT32_MIN + 12).utf8);
}

}  // namespace
