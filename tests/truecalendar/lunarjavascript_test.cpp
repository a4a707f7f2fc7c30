// The true calendar's data against lunar-javascript, an independent and widely
// used calendar package, through the fixtures tests/fixtures/make_*.js wrote
// from it: the months of every day 1900-01-31..2300-12-31 (the official table
// to 2050, the generated years after it) and the 24 term instants of every
// year 1900..2300.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Events.h"
#include "Lunarmonths.h"
#include "Lunaryears.h"

namespace {

using lunaryears::Year;

struct LunarDay {
    std::int32_t year;
    std::int32_t month;
    bool leap;
    std::int32_t day;
    bool operator==(const LunarDay& other) const {
        return year == other.year && month == other.month && leap == other.leap && day == other.day;
    }
};

// New moons so close to Beijing midnight that ΔT, extrapolated this far
// ahead, decides their day: here the month begins on the day before
// lunar-javascript's, so each of its days is numbered one on.
constexpr double kKnownNewMoons[] = {
    lunaryears::beijingClock(2057, 9, 28, 23, 59, 58) + 0.6,  // month 9 of 2057, 1.4 s before midnight
};

std::vector<std::string> fixtureLines(const std::string& name) {
    std::ifstream file(std::string(CALENDAR_FIXTURE_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

void addMonthDays(std::map<std::int64_t, LunarDay>& days, std::int64_t firstDay, std::int32_t year,
                  std::int32_t month, bool leap, std::int32_t length) {
    for (std::int32_t day = 1; day <= length; ++day) days[firstDay + day - 1] = {year, month, leap, day};
}

std::map<std::int64_t, LunarDay> lunarJavascriptDays() {
    std::map<std::int64_t, LunarDay> days;
    for (const std::string& line : fixtureLines("lunar_month_starts.txt")) {
        std::istringstream row(line);
        std::int64_t y = 0;
        std::int32_t m = 0, d = 0, year = 0, month = 0, leap = 0, length = 0;
        char dash = 0;
        row >> y >> dash >> m >> dash >> d >> year >> month >> leap >> length;
        if (!row) throw std::runtime_error("unreadable fixture row: " + line);
        addMonthDays(days, gregorian::daysFromCivil(y, m, d), year, month, leap != 0, length);
    }
    return days;
}

std::map<std::int64_t, LunarDay> trueCalendarDays() {
    std::vector<Year> years = lunaryears::officialYears();
    for (std::int32_t year = 2051; year <= truecal::generated::kLastLunarYear; ++year) {
        years.push_back(lunaryears::generatedYear(year));
    }
    std::map<std::int64_t, LunarDay> days;
    for (const Year& year : years) {
        for (const lunaryears::Month& m : lunaryears::monthsOf(year)) addMonthDays(days, m.firstDay, m.year, m.number, m.leap, m.days);
    }
    return days;
}

TEST(LunarJavascript, EveryDayHasTheSameLunarDateApartFromTheMonthsOfKnownNewMoons) {
    const auto theirs = lunarJavascriptDays();
    const auto ours = trueCalendarDays();
    const std::int64_t first = gregorian::daysFromCivil(1900, 1, 31);
    const std::int64_t last = gregorian::daysFromCivil(2300, 12, 31);
    ASSERT_EQ(theirs.begin()->first, first);

    std::vector<std::int64_t> differing;
    for (std::int64_t day = first; day <= last; ++day) {
        const auto their = theirs.find(day);
        const auto our = ours.find(day);
        ASSERT_TRUE(their != theirs.end() && our != ours.end()) << "day " << day << " missing";
        if (!(their->second == our->second)) differing.push_back(day);
    }
    std::vector<std::int64_t> expected;  // the days of the months those new moons begin
    for (const double newMoon : kKnownNewMoons) {
        const std::int64_t firstDay = lunarmonths::beijingDay(static_cast<std::int64_t>(std::floor(newMoon)));
        ASSERT_EQ(ours.at(firstDay).day, 1);
        for (std::int64_t day = firstDay; day == firstDay || ours.at(day).day != 1; ++day) expected.push_back(day);
    }
    EXPECT_EQ(differing, expected);
}

TEST(LunarJavascript, TheKnownNewMoonsFallWithinAMinuteOfBeijingMidnight) {
    for (const double listed : kKnownNewMoons) {
        const double instant = astronomy::newMoonNear(listed);
        EXPECT_NEAR(instant, listed, 0.5);
        const double nextMidnight = static_cast<double>(lunarmonths::beijingDay(static_cast<std::int64_t>(std::floor(instant))) + 1) *
                                        86400 - 8 * 3600;
        EXPECT_LT(nextMidnight - instant, 60.0);
    }
}

TEST(LunarJavascript, TermsAgreeWithinAMinuteAndFallOnTheSameBeijingDay) {
    using truecal::generated::kFirstTermYear;
    using truecal::generated::kLastTermYear;
    const auto lines = fixtureLines("solar_term_seconds.txt");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLastTermYear - kFirstTermYear + 1));
    std::int64_t largest = 0;
    for (const std::string& line : lines) {
        std::istringstream row(line);
        std::int32_t year = 0;
        row >> year;
        ASSERT_TRUE(year >= kFirstTermYear && year <= kLastTermYear) << line;
        const std::int64_t yearStart = gregorian::daysFromCivil(year, 1, 1) * gregorian::kSecondsPerDay;
        for (std::int32_t n = 0; n < 24; ++n) {
            std::int64_t theirs = 0;
            ASSERT_TRUE(row >> theirs) << line;
            const std::int64_t ours = truecal::generated::kTermSeconds[year - kFirstTermYear][n];
            const std::int64_t difference = ours > theirs ? ours - theirs : theirs - ours;
            largest = std::max(largest, difference);
            EXPECT_LE(difference, 60) << year << " term " << n;
            EXPECT_EQ(lunarmonths::beijingDay(yearStart + ours), lunarmonths::beijingDay(yearStart + theirs)) << year << " term " << n;
        }
    }
    std::cout << "largest term difference from lunar-javascript: " << largest << " s\n";
}

}  // namespace
