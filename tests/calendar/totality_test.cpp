// Every internal function answers every int argument, extremes included,
// without undefined behaviour: run under UndefinedBehaviorSanitizer, an
// overflow or an out-of-bounds read here stops the suite.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

#include "day_report.h"
#include "festivals.h"
#include "gregorian.h"
#include "lunar_date.h"
#include "sexagenary.h"
#include "signs.h"
#include "solar_terms.h"

using namespace quor;

namespace {

constexpr std::int32_t kExtremes[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, 12, 13, 31, 32, INT32_MAX - 1, INT32_MAX};

TEST(Totality, InternalFunctionsAnswerEveryIntArgument) {
    int answered = 0;
    for (const std::int32_t a : kExtremes) {
        for (const std::int32_t b : kExtremes) {
            EXPECT_EQ(solarterms::meanTermDay(a, b) == 0, b < 0 || b > 23);
            EXPECT_LE(lunar::monthDays(static_cast<lunar::YearWord>(a), b), 30);
            EXPECT_LE(signs::sunSign(a, b), 12);
            EXPECT_LE(signs::moonSign(a, b), 12);
            const festivals::LunarFestival* lunarFestival = festivals::lunarFestival(a, b);
            EXPECT_TRUE(lunarFestival == nullptr || (lunarFestival->month == a && lunarFestival->day == b));
            for (const std::int32_t c : kExtremes) {
                EXPECT_FALSE(classic::isServedDate(a, b, c));
                EXPECT_FALSE(classic::dayReport(a, b, c).has_value());
                EXPECT_FALSE(classic::lunarDateOfCountedDate(a, b, c).has_value());
                EXPECT_EQ(signs::horoscope(a, b, c, a, b).sun, signs::kNoSign);
                EXPECT_LE(signs::moonRangeRow(a, b, c), 11);
                const festivals::GregorianFestivals found = festivals::gregorianFestivals(a, b, c);
                EXPECT_LE(found.ruleCount, festivals::kMostRulesInAMonth);
                EXPECT_FALSE(lunar::fromLunar(lunar::kOfficialYears, {a, b, c, a < 0}).has_value());
                ++answered;
            }
        }
        const std::optional<lunar::LunarDate> date = lunar::toLunar(lunar::kOfficialYears, a);  // day counts near 1970 lie inside
        EXPECT_EQ(date.has_value(), a > -25567 && a < 29999) << a;
        EXPECT_TRUE(!date || (date->day >= 1 && date->day <= 30));
        EXPECT_EQ(lunar::yearDays(lunar::officialYearWord(a)), 348);
        EXPECT_EQ(text::length(sexagenary::animalOf(a).gbk), 2u);
        EXPECT_EQ(text::length(sexagenary::cyclicalName(a).stem.gbk), 2u);
    }
    EXPECT_EQ(answered, 11 * 11 * 11);
}

// The Gregorian rules over the whole int range of years: the day count of
// January 1 and December 31 and the weekdays stay consistent.
TEST(Totality, GregorianRulesHoldAtTheEndsOfTheIntRange) {
    for (const std::int64_t year : {std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}}) {
        const std::int64_t first = gregorian::daysFromCivil(year, 1, 1);
        const std::int64_t last = gregorian::daysFromCivil(year, 12, 31);
        EXPECT_EQ(last - first + 1, gregorian::isLeapYear(year) ? 366 : 365);
        const gregorian::Date back = gregorian::civilFromDays(last);
        EXPECT_EQ(back.year, year);
        EXPECT_EQ(back.month, 12);
        EXPECT_EQ(back.day, 31);
        EXPECT_EQ(gregorian::weekdayOfDays(last + 1), (gregorian::weekdayOfDays(last) + 1) % 7);
    }
}

}  // namespace
