// The almanac against lunar-javascript 1.7.7 (tests/fixtures/almanac_days.txt,
// written by make_almanac_days.js), field by field, with each difference
// held to the convention docs/almanac.md names for it; and the rules the
// almanac keeps over the whole served range, beyond what the fixture covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "almanac.h"
#include "sexagenary.h"
#include "true_calendar.h"

using namespace quor;

namespace {

std::vector<std::vector<std::string>> fixtureRows(const std::string& kind) {
    std::ifstream file(std::string(CALENDAR_FIXTURE_DIR) + "/almanac_days.txt");
    if (!file) throw std::runtime_error("missing fixture almanac_days.txt");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) row.push_back(word);
        if (!row.empty() && row[0] == kind) rows.push_back(row);
    }
    return rows;
}

almanac::Day almanacOf(const std::string& iso) {
    std::int64_t y = 0, m = 0, d = 0;
    char dash = 0;
    std::istringstream(iso) >> y >> dash >> m >> dash >> d;
    const std::optional<almanac::Day> day = almanac::dayAlmanac(y, m, d);
    if (!day) throw std::runtime_error("no almanac for " + iso);
    return *day;
}

std::string cycleName(std::int64_t n) {
    return sexagenary::cyclicalNameText<text::Encoding::Utf8>(n).data();
}

// Differences by field, a few examples of each, for the failure message.
struct Differences {
    std::map<std::string, std::int32_t> counts;
    std::map<std::string, std::string> examples;

    void compare(const std::string& field, const std::string& date, const std::string& ours,
                 const std::string& theirs) {
        if (ours == theirs) return;
        if (counts[field]++ < 4) examples[field] += " " + date + ": ours " + ours + ", lunar-javascript " + theirs + ";";
    }
    std::string report() const {
        std::string text;
        for (const auto& [field, count] : counts) text += field + " " + std::to_string(count) + ":" + examples.at(field) + "\n";
        return text;
    }
};

}  // namespace

TEST(AlmanacOracle, EveryFieldOfTheSampledDaysAgreesWithLunarJavascript) {
    const auto rows = fixtureRows("day");
    ASSERT_GT(rows.size(), 15000u);
    Differences differences;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 12u);
        const std::string& date = row[1];
        const almanac::Day day = almanacOf(date);
        differences.compare("year", date, cycleName(day.yearCycle), row[2]);
        differences.compare("month", date, cycleName(day.monthCycle), row[3]);
        differences.compare("day", date, cycleName(day.dayCycle), row[4]);
        differences.compare("建除", date, almanac::officerName(day), row[5]);
        differences.compare("天神", date, almanac::spiritOf(day.spirit).name, row[6]);
        differences.compare("宿", date, almanac::mansionOf(day).name, row[7]);
        differences.compare("年九星", date, almanac::starName(day.yearStar), row[9]);
        differences.compare("月九星", date, almanac::starName(day.monthStar), row[10]);
        // lunar-javascript names the year's 纳音 by the lunar year (from 正月初一),
        // ours by the stem-branch year (from 立春), like the year's name itself.
        const std::int64_t lunarYearCycle =
            sexagenary::yearCycle(truecal::dayReport(day.date.year, day.date.month, day.date.day)->lunar.year, false);
        differences.compare("年纳音 of the lunar year", date, almanac::naYinName(almanac::naYinOf(lunarYearCycle)), row[8]);
        // lunar-javascript begins each Gregorian year's count of the day's star
        // afresh: where the 甲子 nearest 冬至 falls in January, the days of
        // January before it break from the falling run. Ours keeps falling
        // until that 甲子: a difference is allowed only there.
        const bool keepsFalling = day.date.month == 1 &&
                                  almanac::dayStarOf(day.days) % 9 + 1 == almanac::dayStarOf(day.days - 1);
        if (!keepsFalling) differences.compare("日九星", date, almanac::starName(day.dayStar), row[11]);
    }
    EXPECT_TRUE(differences.counts.empty()) << differences.report();
}

TEST(AlmanacOracle, WhatTheDaysCycleDecidesAgreesWithLunarJavascriptForAllSixty) {
    const auto rows = fixtureRows("cycle");
    ASSERT_EQ(rows.size(), 60u);
    Differences differences;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 15u);
        const std::string& date = row[1];
        const almanac::Day day = almanacOf(date);
        const std::string clash = "(" + cycleName(day.clash) + ")" + sexagenary::kAnimals[day.clash % 12].utf8;
        differences.compare("day", date, cycleName(day.dayCycle), row[2]);
        differences.compare("冲", date, clash, row[3]);
        differences.compare("煞", date, almanac::directionName(day.sha), "正" + row[4]);
        differences.compare("彭祖干", date, almanac::pengZuOfStem(day), row[5]);
        differences.compare("彭祖支", date, almanac::pengZuOfBranch(day), row[6]);
        differences.compare("胎神", date, almanac::fetusSpirit(day), row[7]);
        differences.compare("喜神", date, almanac::directionName(day.joyGod), row[8]);
        differences.compare("福神", date, almanac::directionName(day.fortuneGod), row[9]);
        differences.compare("财神", date, almanac::directionName(day.wealthGod), row[11]);
        // 《协纪辨方书》 puts the 贵人 of 庚 at 丑 and 未 (甲戊庚牛羊); lunar-javascript
        // follows the school of 庚辛逢马虎, 午 and 寅: only 庚 days differ.
        const bool geng = day.dayCycle % 10 == 6;
        differences.compare("阳贵神", date, almanac::directionName(day.yangNoble), geng ? "东北" : row[12]);
        differences.compare("阴贵神", date, almanac::directionName(day.yinNoble), geng ? "西南" : row[13]);
        if (geng) {
            differences.compare("阳贵神 of 庚 by 庚辛逢马虎", date, "正南", row[12]);
            differences.compare("阴贵神 of 庚 by 庚辛逢马虎", date, "东北", row[13]);
        }
        differences.compare("日纳音", date, almanac::naYinName(day.dayNaYin), row[14]);
    }
    EXPECT_TRUE(differences.counts.empty()) << differences.report();
}

TEST(AlmanacOracle, TheMansionsSevenLuminariesAndVerdictsAgreeWithLunarJavascript) {
    const auto rows = fixtureRows("mansion");
    ASSERT_EQ(rows.size(), 28u);
    Differences differences;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        const almanac::Day day = almanacOf(row[1]);
        const auto& mansion = almanac::mansionOf(day);
        differences.compare("宿", row[1], mansion.name, row[2]);
        differences.compare("七政", row[1], mansion.luminary, row[3]);
        differences.compare("吉凶", row[1], mansion.lucky ? "吉" : "凶", row[4]);
    }
    EXPECT_TRUE(differences.counts.empty()) << differences.report();
}

TEST(AlmanacOracle, TheTwelveHoursOfSixtyDaysAgreeWithLunarJavascript) {
    const auto rows = fixtureRows("hours");
    ASSERT_EQ(rows.size(), 60u);
    Differences differences;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 14u);
        const almanac::Day day = almanacOf(row[1]);
        for (std::size_t branch = 0; branch < 12; ++branch) {
            const almanac::Hour& hour = day.hours[branch];
            const std::string ours = cycleName(hour.cycle) + "/" + almanac::spiritOf(hour.spirit).name + "/" +
                                     almanac::naYinName(hour.naYin);
            differences.compare("hour " + std::to_string(branch), row[1], ours, row[2 + branch]);
        }
    }
    EXPECT_TRUE(differences.counts.empty()) << differences.report();
}
