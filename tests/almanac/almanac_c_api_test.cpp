// The almanac's C boundary (include/quor/almanac.h): what QuorAlmanacReport
// writes is the C++ almanac of the day, texts included; what it refuses
// leaves the caller's structure as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "almanac.h"
#include "quor/almanac.h"
#include "sexagenary.h"
#include "true_calendar.h"

using namespace quor;

namespace {

std::string cycleName(std::int64_t n) { return sexagenary::cyclicalNameText<text::Encoding::Utf8>(n).data(); }

}  // namespace

TEST(AlmanacCApi, EveryFieldIsTheDaysAlmanacForDaysAcrossTheRange) {
    for (std::int64_t d = truecal::Rules::kFirstDay; d <= truecal::Rules::kLastDay; d += 97) {
        const gregorian::Date date = gregorian::civilFromDays(d);
        for (const std::int32_t school : {QUOR_FORTUNE_BY_VERSE, QUOR_FORTUNE_BY_STEM_PAIRS}) {
            const almanac::Day day = *almanac::dayAlmanac(date.year, date.month, date.day,
                                                          static_cast<almanac::FortuneSchool>(school));
            QuorAlmanacDay c{};
            ASSERT_EQ(QuorAlmanacReport(static_cast<std::int32_t>(date.year), date.month, date.day, school, &c),
                      QUOR_TRUE_OK);
            const std::string at = std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                                   std::to_string(date.day);
            EXPECT_EQ(c.year * 10000 + c.month * 100 + c.day, date.year * 10000 + date.month * 100 + date.day);
            EXPECT_EQ(std::string(c.yearName) + c.monthName + c.dayName,
                      cycleName(day.yearCycle) + cycleName(day.monthCycle) + cycleName(day.dayCycle)) << at;
            EXPECT_EQ(c.officer, day.officer) << at;
            EXPECT_STREQ(c.officerName, almanac::officerName(day)) << at;
            EXPECT_EQ(c.spirit, day.spirit) << at;
            EXPECT_EQ(c.isYellowPath, almanac::spiritOf(day.spirit).yellowPath) << at;
            EXPECT_STREQ(c.spiritName, almanac::spiritOf(day.spirit).name) << at;
            EXPECT_EQ(c.mansion, day.mansion) << at;
            EXPECT_EQ(c.isMansionLucky, almanac::mansionOf(day).lucky) << at;
            EXPECT_EQ(std::string(c.mansionName) + c.mansionLuminary,
                      std::string(almanac::mansionOf(day).name) + almanac::mansionOf(day).luminary) << at;
            EXPECT_EQ(c.clash, day.clash) << at;
            EXPECT_EQ(std::string(c.clashName) + c.clashAnimal,
                      cycleName(day.clash) + sexagenary::kAnimals[day.clash % 12].utf8) << at;
            EXPECT_EQ(c.sha, day.sha) << at;
            EXPECT_STREQ(c.shaName, almanac::directionName(day.sha)) << at;
            EXPECT_EQ(std::string(c.pengZuStem) + c.pengZuBranch,
                      std::string(almanac::pengZuOfStem(day)) + almanac::pengZuOfBranch(day)) << at;
            EXPECT_EQ(std::string(c.yearNaYin) + c.monthNaYin + c.dayNaYin,
                      std::string(almanac::naYinName(day.yearNaYin)) + almanac::naYinName(day.monthNaYin) +
                          almanac::naYinName(day.dayNaYin)) << at;
            EXPECT_STREQ(c.fetusSpirit, almanac::fetusSpirit(day)) << at;
            const std::int32_t gods[] = {c.joyGod, c.fortuneGod, c.wealthGod, c.yangNoble, c.yinNoble};
            const char* godNames[] = {c.joyGodName, c.fortuneGodName, c.wealthGodName, c.yangNobleName,
                                      c.yinNobleName};
            const almanac::Direction ours[] = {day.joyGod, day.fortuneGod, day.wealthGod, day.yangNoble, day.yinNoble};
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(gods[i], ours[i]) << at << " god " << i;
                EXPECT_STREQ(godNames[i], almanac::directionName(ours[i])) << at << " god " << i;
            }
            EXPECT_EQ(std::string(c.yearStarName) + c.monthStarName + c.dayStarName,
                      std::string(almanac::starName(day.yearStar)) + almanac::starName(day.monthStar) +
                          almanac::starName(day.dayStar)) << at;
            EXPECT_EQ(c.yearStar * 100 + c.monthStar * 10 + c.dayStar, day.yearStar * 100 + day.monthStar * 10 + day.dayStar);
            for (std::size_t branch = 0; branch < 12; ++branch) {
                const QuorAlmanacHour& hour = c.hours[branch];
                const almanac::Hour& expected = day.hours[branch];
                EXPECT_EQ(hour.cycle, expected.cycle) << at;
                EXPECT_EQ(hour.spirit, expected.spirit) << at;
                EXPECT_EQ(hour.isYellowPath, almanac::spiritOf(expected.spirit).yellowPath) << at;
                EXPECT_EQ(hour.naYin, expected.naYin) << at;
                EXPECT_EQ(std::string(hour.name) + hour.spiritName + hour.naYinName,
                          cycleName(expected.cycle) + almanac::spiritOf(expected.spirit).name +
                              almanac::naYinName(expected.naYin)) << at;
            }
        }
    }
}

TEST(AlmanacCApi, RefusedInputsLeaveTheReportUntouched) {
    struct Case {
        std::int32_t year, month, day, school;
        std::int32_t expected;
    } const cases[] = {
        {1900, 1, 30, QUOR_FORTUNE_BY_VERSE, QUOR_TRUE_OUT_OF_RANGE},
        {2301, 1, 1, QUOR_FORTUNE_BY_VERSE, QUOR_TRUE_OUT_OF_RANGE},
        {2023, 2, 29, QUOR_FORTUNE_BY_VERSE, QUOR_TRUE_OUT_OF_RANGE},
        {2024, 13, 1, QUOR_FORTUNE_BY_VERSE, QUOR_TRUE_OUT_OF_RANGE},
        {2024, 2, 10, 2, QUOR_TRUE_BAD_ARGUMENT},
        {2024, 2, 10, -1, QUOR_TRUE_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        QuorAlmanacDay report;
        std::memset(&report, 0x5A, sizeof report);
        QuorAlmanacDay before;
        std::memcpy(&before, &report, sizeof report);
        EXPECT_EQ(QuorAlmanacReport(c.year, c.month, c.day, c.school, &report), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " school " << c.school;
        EXPECT_EQ(std::memcmp(&report, &before, sizeof report), 0) << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_EQ(QuorAlmanacReport(2024, 2, 10, QUOR_FORTUNE_BY_VERSE, nullptr), QUOR_TRUE_BAD_ARGUMENT);
}
