// The almanac against lunar-javascript 1.7.7 (tests/fixtures/almanac_days.txt,
// written by make_almanac_days.js), field by field, with each difference
// held to the convention docs/almanac.md names for it; and the rules the
// almanac keeps over the whole served range, beyond what the fixture covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

std::vector<std::vector<std::string>> fixtureRows(const std::string& kind,
                                                 const std::string& fixture = "almanac_days.txt") {
    std::ifstream file(std::string(CALENDAR_FIXTURE_DIR) + "/" + fixture);
    if (!file) throw std::runtime_error("missing fixture " + fixture);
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
    std::string oracle = "lunar-javascript";
    std::map<std::string, std::int32_t> counts;
    std::map<std::string, std::string> examples;

    void compare(const std::string& field, const std::string& date, const std::string& ours,
                 const std::string& theirs) {
        if (ours == theirs) return;
        if (counts[field]++ < 4) examples[field] += " " + date + ": ours " + ours + ", " + oracle + " " + theirs + ";";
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
    Differences differences;
    std::int32_t yearNaYinByConvention = 0, dayStarByConvention = 0;  // the counts docs/almanac.md gives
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
        if (gregorian::floorMod(lunarYearCycle, 60) == day.yearCycle) {
            differences.compare("年纳音", date, almanac::naYinName(day.yearNaYin), row[8]);
        } else {
            differences.compare("年纳音 of the lunar year", date, almanac::naYinName(almanac::naYinOf(lunarYearCycle)),
                                row[8]);
            yearNaYinByConvention += row[8] != almanac::naYinName(day.yearNaYin);
        }
        // lunar-javascript begins each Gregorian year's count of the day's star
        // afresh: where the 甲子 nearest 冬至 falls in January, the days of
        // January before it break from the falling run. Ours keeps falling
        // until that 甲子: a difference is allowed only there.
        const bool keepsFalling = day.date.month == 1 &&
                                  almanac::dayStarOf(day.days) % 9 + 1 == almanac::dayStarOf(day.days - 1);
        if (!keepsFalling) differences.compare("日九星", date, almanac::starName(day.dayStar), row[11]);
        dayStarByConvention += keepsFalling && row[11] != almanac::starName(day.dayStar);
    }
    EXPECT_TRUE(differences.counts.empty()) << differences.report();
    EXPECT_EQ(rows.size(), 15419u);
    EXPECT_EQ(yearNaYinByConvention, 189);
    EXPECT_EQ(dayStarByConvention, 54);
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
        const almanac::Day byPairs = *almanac::dayAlmanac(day.date.year, day.date.month, day.date.day,
                                                          almanac::FortuneSchool::StemPairs);
        differences.compare("福神 by the pairs of stems", date, almanac::directionName(byPairs.fortuneGod), row[10]);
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

// Whether a day lies near a 夏至 from which the 甲子 that turns the day's
// star to fall is 26 days or more (of at most 30): from 90 days before that
// 夏至 to 215 after (the next 冬至 turn, at the latest).
bool nearAFarSummerTurn(std::int64_t days) {
    const std::int32_t year = gregorian::civilFromDays(days).year;
    for (const std::int32_t y : {year - 1, year}) {
        if (y < truecal::kFirstYear) continue;
        const std::int64_t solstice = truecal::termDayCount(y, 11);  // 夏至
        if (days < solstice - 90 || days > solstice + 215) continue;
        for (std::int64_t d = solstice - 30; d <= solstice + 30; ++d) {
            const bool turns = gregorian::floorMod(sexagenary::dayCycle(d), 60) == 0 && almanac::dayStarOf(d) == 9 &&
                               almanac::dayStarOf(d + 1) == 8;
            if (turns && std::abs(d - solstice) >= 26) return true;
        }
    }
    return false;
}

// tyme4ts names the four cardinal directions with one character (南 for 正南).
std::string tymeDirection(const std::string& direction) {
    return direction.size() == 3 ? "正" + direction : direction;
}

TEST(AlmanacOracleTyme, EveryFieldOfTheSampledDaysAgreesWithTyme4ts) {
    const auto rows = fixtureRows("day", "almanac_days_tyme.txt");
    Differences differences{"tyme4ts"};
    std::int32_t dayStarByConvention = 0;  // the count docs/almanac.md gives
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 12u);
        const std::string& date = row[1];
        const almanac::Day day = almanacOf(date);
        const auto& mansion = almanac::mansionOf(day);
        differences.compare("year", date, cycleName(day.yearCycle), row[2]);
        differences.compare("month", date, cycleName(day.monthCycle), row[3]);
        differences.compare("day", date, cycleName(day.dayCycle), row[4]);
        differences.compare("建除", date, almanac::officerName(day), row[5]);
        differences.compare("天神", date, almanac::spiritOf(day.spirit).name, row[6]);
        differences.compare("宿", date, mansion.name, row[7]);
        differences.compare("七政", date, mansion.luminary, row[8]);
        differences.compare("吉凶", date, mansion.lucky ? "吉" : "凶", row[9]);
        differences.compare("年纳音", date, almanac::naYinName(day.yearNaYin), row[10]);
        // tyme4ts turns the day's star on the 甲子 nearest the solstice too,
        // except about a 夏至 whose nearest 甲子 is 26 .. 30 days away, where
        // it reckons the run otherwise: differences are allowed only there.
        if (nearAFarSummerTurn(day.days)) {
            dayStarByConvention += row[11] != almanac::starName(day.dayStar);
        } else {
            differences.compare("日九星", date, almanac::starName(day.dayStar), row[11]);
        }
    }
    EXPECT_TRUE(differences.counts.empty()) << differences.report();
    EXPECT_EQ(rows.size(), 7420u);
    EXPECT_EQ(dayStarByConvention, 296);
}

TEST(AlmanacOracleTyme, WhatTheDaysCycleDecidesAgreesWithTyme4tsForAllSixty) {
    const auto rows = fixtureRows("cycle", "almanac_days_tyme.txt");
    ASSERT_EQ(rows.size(), 60u);
    Differences differences{"tyme4ts"};
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 13u);
        const std::string& date = row[1];
        const almanac::Day day = almanacOf(date);
        differences.compare("day", date, cycleName(day.dayCycle), row[2]);
        differences.compare("煞", date, almanac::directionName(day.sha), tymeDirection(row[3]));
        differences.compare("彭祖干", date, almanac::pengZuOfStem(day), row[4]);
        differences.compare("彭祖支", date, almanac::pengZuOfBranch(day), row[5]);
        differences.compare("胎神", date, almanac::fetusSpirit(day), row[6]);
        differences.compare("喜神", date, almanac::directionName(day.joyGod), tymeDirection(row[7]));
        differences.compare("福神", date, almanac::directionName(day.fortuneGod), tymeDirection(row[8]));
        differences.compare("财神", date, almanac::directionName(day.wealthGod), tymeDirection(row[9]));
        // As lunar-javascript, tyme4ts puts the 贵人 of 庚 at 午 and 寅 (庚辛逢马虎).
        const bool geng = day.dayCycle % 10 == 6;
        differences.compare("阳贵神", date, almanac::directionName(day.yangNoble), geng ? "东北" : tymeDirection(row[10]));
        differences.compare("阴贵神", date, almanac::directionName(day.yinNoble), geng ? "西南" : tymeDirection(row[11]));
        if (geng) {
            differences.compare("阳贵神 of 庚 by 庚辛逢马虎", date, "正南", tymeDirection(row[10]));
            differences.compare("阴贵神 of 庚 by 庚辛逢马虎", date, "东北", tymeDirection(row[11]));
        }
        differences.compare("日纳音", date, almanac::naYinName(day.dayNaYin), row[12]);
    }
    EXPECT_TRUE(differences.counts.empty()) << differences.report();
}

TEST(AlmanacOracleTyme, TheTwelveHoursOfSixtyDaysAgreeWithTyme4ts) {
    const auto rows = fixtureRows("hours", "almanac_days_tyme.txt");
    ASSERT_EQ(rows.size(), 60u);
    Differences differences{"tyme4ts"};
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 14u);
        const almanac::Day day = almanacOf(row[1]);
        for (std::size_t branch = 0; branch < 12; ++branch) {
            const almanac::Hour& hour = day.hours[branch];
            differences.compare("hour " + std::to_string(branch), row[1],
                                cycleName(hour.cycle) + "/" + almanac::spiritOf(hour.spirit).name, row[2 + branch]);
        }
    }
    EXPECT_TRUE(differences.counts.empty()) << differences.report();
}

// Every served day, 1900-01-31 .. 2300-12-31, one after another: the rules
// that tie a day's almanac to the day before, where the fixture ends (2100)
// and between its samples.
class AlmanacOverTheServedDays : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        days_ = new std::vector<almanac::Day>;
        solarTerms_ = new std::vector<std::int32_t>;
        for (std::int64_t d = truecal::Rules::kFirstDay; d <= truecal::Rules::kLastDay; ++d) {
            const gregorian::Date date = gregorian::civilFromDays(d);
            days_->push_back(*almanac::dayAlmanac(date.year, date.month, date.day));
            solarTerms_->push_back(truecal::dayReport(date.year, date.month, date.day)->solarTerm);
        }
    }
    static void TearDownTestSuite() {
        delete days_;
        delete solarTerms_;
    }
    static std::vector<almanac::Day>* days_;
    static std::vector<std::int32_t>* solarTerms_;
};
std::vector<almanac::Day>* AlmanacOverTheServedDays::days_ = nullptr;
std::vector<std::int32_t>* AlmanacOverTheServedDays::solarTerms_ = nullptr;

TEST_F(AlmanacOverTheServedDays, TheOfficerRepeatsOnTheDayOfEachJieAndStepsOnOtherwise) {
    // 建除 follow the day's branch, and the month's branch moves on at the
    // 节: on that day the officer of the day before comes again (交节叠值).
    std::int32_t repeats = 0;
    for (std::size_t i = 1; i < days_->size(); ++i) {
        const bool jie = (*solarTerms_)[i] >= 0 && (*solarTerms_)[i] % 2 == 0;
        const std::int32_t step = gregorian::floorMod((*days_)[i].officer - (*days_)[i - 1].officer, 12);
        ASSERT_EQ(step, jie ? 0 : 1) << (*days_)[i].date.year << "-" << (*days_)[i].date.month << "-"
                                     << (*days_)[i].date.day;
        repeats += jie;
    }
    EXPECT_EQ(repeats, 401 * 12 - 1);  // every 节 of 1900 .. 2300 but 小寒 1900, before the first day
}

TEST_F(AlmanacOverTheServedDays, TheDaysStarRisesAfterWinterAndFallsAfterSummerSwitchingOnlyOnAJiaZi) {
    // One switch from falling to rising near each 冬至 and one from rising to
    // falling near each 夏至, each on a 甲子 day within 30 days of the solstice.
    std::int32_t switches = 0;
    bool rising = (*days_)[1].dayStar == (*days_)[0].dayStar % 9 + 1;
    for (std::size_t i = 1; i < days_->size(); ++i) {
        const almanac::Day& day = (*days_)[i];
        const std::int32_t up = day.dayStar == (*days_)[i - 1].dayStar % 9 + 1;
        const std::int32_t down = (*days_)[i - 1].dayStar == day.dayStar % 9 + 1;
        if ((rising && up) || (!rising && down)) continue;
        ASSERT_EQ(day.dayCycle, 0) << "a switch off 甲子 on day " << day.days;
        const std::int32_t solstice = rising ? 11 : 23;  // 夏至 ends the rising run, 冬至 the falling one
        const std::int64_t solsticeDay = truecal::termDayCount(day.date.year - (day.date.month == 1), solstice);
        EXPECT_LE(std::abs(day.days - solsticeDay), 30) << day.days;
        EXPECT_EQ(day.dayStar, rising ? 9 : 1);
        rising = !rising;
        ++switches;
    }
    EXPECT_GE(switches, 2 * 400);
    EXPECT_LE(switches, 2 * 401);
}

TEST_F(AlmanacOverTheServedDays, TheMansionsRunUnbrokenWithTheirLuminaryOnItsWeekday) {
    // 日 on Sundays, 月 Mondays, 火, 水, 木, 金, 土.
    constexpr const char* kLuminaryOfWeekday[7] = {"日", "月", "火", "水", "木", "金", "土"};
    for (std::size_t i = 0; i < days_->size(); ++i) {
        const almanac::Day& day = (*days_)[i];
        if (i > 0) ASSERT_EQ(day.mansion, ((*days_)[i - 1].mansion + 1) % 28) << day.days;
        ASSERT_STREQ(almanac::mansionOf(day).luminary, kLuminaryOfWeekday[gregorian::weekdayOfDays(day.days)]);
    }
}

TEST_F(AlmanacOverTheServedDays, TheYearsAndMonthsStarsStepBackAtLiChunAndAtEachJie) {
    for (std::size_t i = 1; i < days_->size(); ++i) {
        const almanac::Day &day = (*days_)[i], &before = (*days_)[i - 1];
        const std::int32_t term = (*solarTerms_)[i];
        const bool jie = term >= 0 && term % 2 == 0;
        ASSERT_EQ(before.monthStar, jie ? day.monthStar % 9 + 1 : day.monthStar) << day.days;
        ASSERT_EQ(before.yearStar, term == 2 ? day.yearStar % 9 + 1 : day.yearStar) << day.days;  // 2: 立春
    }
}

// The stars almanacs print for these years: 2020 七赤, 2023 四绿, 2024 三碧
// (the first year of 下元九运, from 立春 2024); 1900, 36 years after 上元甲子,
// 一白.
TEST(AlmanacStars, TheYearsAndMonthsStarsOfKnownYears) {
    struct Case {
        std::int32_t year, month, day;
        std::uint8_t yearStar, monthStar;
    } const cases[] = {
        {2024, 2, 3, 4, 6},   // 癸卯 (四绿), its 十二月 (丑): 八白 of 正月 eleven months back
        {2024, 2, 4, 3, 5},   // 甲辰 正月: 五黄 in a 辰戌丑未 year
        {2020, 2, 10, 7, 8},  // 庚子 正月: 八白
        {1900, 2, 10, 1, 8},  // 庚子 1900 = 1864 + 36: 一白
    };
    for (const Case& c : cases) {
        const almanac::Day day = *almanac::dayAlmanac(c.year, c.month, c.day);
        EXPECT_EQ(day.yearStar, c.yearStar) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(day.monthStar, c.monthStar) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(AlmanacRange, EveryServedDayAndNoOtherHasAnAlmanac) {
    EXPECT_TRUE(almanac::dayAlmanac(1900, 1, 31));
    EXPECT_TRUE(almanac::dayAlmanac(2300, 12, 31));
    struct Date {
        std::int64_t year, month, day;
    } const refused[] = {{1900, 1, 30}, {2301, 1, 1}, {2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31}};
    for (const Date& d : refused) EXPECT_FALSE(almanac::dayAlmanac(d.year, d.month, d.day)) << d.year << "-" << d.month << "-" << d.day;
}

// The day docs/almanac.md shows, 2024-02-10 (正月初一 of 甲辰), as it shows it.
TEST(AlmanacDocs, TheDayTheDocumentShows) {
    const almanac::Day day = *almanac::dayAlmanac(2024, 2, 10);
    EXPECT_EQ(cycleName(day.yearCycle) + cycleName(day.monthCycle) + cycleName(day.dayCycle), "甲辰丙寅甲辰");
    EXPECT_STREQ(almanac::officerName(day), "满");
    EXPECT_STREQ(almanac::spiritOf(day.spirit).name, "金匮");
    EXPECT_TRUE(almanac::spiritOf(day.spirit).yellowPath);
    EXPECT_STREQ(almanac::mansionOf(day).name, "氐");
    EXPECT_EQ(cycleName(day.clash) + sexagenary::kAnimals[day.clash % 12].utf8, "戊戌狗");
    EXPECT_STREQ(almanac::directionName(day.sha), "正南");
    EXPECT_STREQ(almanac::fetusSpirit(day), "占门栖房内东");
    EXPECT_EQ(std::string(almanac::naYinName(day.yearNaYin)) + almanac::naYinName(day.monthNaYin) +
                  almanac::naYinName(day.dayNaYin),
              "覆灯火炉中火覆灯火");
    EXPECT_EQ(std::string(almanac::directionName(day.joyGod)) + almanac::directionName(day.fortuneGod) +
                  almanac::directionName(day.wealthGod) + almanac::directionName(day.yangNoble) +
                  almanac::directionName(day.yinNoble),
              "东北东南东北西南东北");
    EXPECT_EQ(std::string(almanac::starName(day.yearStar)) + almanac::starName(day.monthStar) +
                  almanac::starName(day.dayStar),
              "三碧五黄五黄");
    std::string yellowHours;
    for (std::int32_t branch = 0; branch < 12; ++branch) {
        if (almanac::spiritOf(day.hours[branch].spirit).yellowPath) yellowHours += sexagenary::kBranches[branch].utf8;
    }
    EXPECT_EQ(yellowHours, "寅辰巳申酉亥");
}

// The almanac assertions of lunar-javascript 1.7.7's own tests (__tests__/
// Lunar.test.js test048 .. test052 and test101, NineStar.test.js) that the
// almanac answers, replayed as a table; its 吉神宜趋 and 凶神宜忌 assertions
// (test100, test101) wait for those to be written, and Foto.test.js's 宿 is
// the Buddhist calendar's, counted from the lunar date, not the day's. 福神
// there is its default school, the pairs of stems.
TEST(AlmanacOracle, TheAlmanacAssertionsOfLunarJavascriptsOwnTests) {
    const auto on = [](std::int32_t y, std::int32_t m, std::int32_t d) {
        return *almanac::dayAlmanac(y, m, d, almanac::FortuneSchool::StemPairs);
    };
    const auto ofLunar = [&](std::int32_t y, std::int32_t m, std::int32_t d) {
        const truecal::GregorianResult date = truecal::toGregorian(y, m, false, d);
        EXPECT_EQ(date.error, truecal::LunarError::None);
        return on(date.date.year, date.date.month, date.date.day);
    };
    EXPECT_STREQ(almanac::fetusSpirit(on(2021, 11, 13)), "碓磨厕外东南");     // test048
    EXPECT_STREQ(almanac::fetusSpirit(on(2021, 11, 12)), "占门碓外东南");     // test049
    EXPECT_STREQ(almanac::directionName(on(2021, 11, 13).fortuneGod), "西南");  // test050
    EXPECT_STREQ(almanac::directionName(on(2021, 11, 12).fortuneGod), "正北");  // test051
    EXPECT_STREQ(almanac::fetusSpirit(on(2011, 11, 12)), "厨灶厕外西南");     // test052
    EXPECT_EQ(on(2025, 12, 15).monthCycle % 12, 0);                          // test101: 子月
    EXPECT_EQ(cycleName(on(2025, 12, 15).dayCycle), "戊午");                 // test101
    EXPECT_STREQ(almanac::starName(on(1985, 2, 19).yearStar), "六白");        // NineStar test1
    EXPECT_STREQ(almanac::starName(ofLunar(2022, 1, 1).yearStar), "六白");    // test023
    EXPECT_STREQ(almanac::starName(ofLunar(2033, 1, 1).yearStar), "四绿");    // test024
}
