// The true calendar's data against lunar-javascript, an independent and widely
// used calendar package, through the fixtures tests/fixtures/make_*.js wrote
// from it: the months of every day 1900-01-31..2300-12-31 (the official table
// to 2050, the generated years after it) and the 24 term instants of every
// year 1900..2300.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "events.h"
#include "lunar_months.h"
#include "lunar_fixture.h"
#include "lunar_years.h"

using namespace quor;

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

void addMonthDays(std::map<std::int64_t, LunarDay>& days, std::int64_t firstDay, std::int32_t year,
                  std::int32_t month, bool leap, std::int32_t length) {
    for (std::int32_t day = 1; day <= length; ++day) days[firstDay + day - 1] = {year, month, leap, day};
}

std::map<std::int64_t, LunarDay> lunarJavascriptDays() {
    std::map<std::int64_t, LunarDay> days;
    for (const lunarfixture::MonthStart& m : lunarfixture::monthStarts()) {
        addMonthDays(days, m.firstDay, m.year, m.month, m.leap, m.days);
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
    const auto years = lunarfixture::termSeconds();
    ASSERT_EQ(years.size(), static_cast<std::size_t>(kLastTermYear - kFirstTermYear + 1));
    std::int64_t largest = 0;
    for (const lunarfixture::YearTerms& year : years) {
        ASSERT_TRUE(year.year >= kFirstTermYear && year.year <= kLastTermYear) << year.year;
        const std::int64_t yearStart = gregorian::daysFromCivil(year.year, 1, 1) * gregorian::kSecondsPerDay;
        for (std::int32_t n = 0; n < 24; ++n) {
            const std::int64_t theirs = year.seconds[n];
            const std::int64_t ours = truecal::generated::kTermSeconds[year.year - kFirstTermYear][n];
            const std::int64_t difference = ours > theirs ? ours - theirs : theirs - ours;
            largest = std::max(largest, difference);
            EXPECT_LE(difference, 60) << year.year << " term " << n;
            EXPECT_EQ(lunarmonths::beijingDay(yearStart + ours), lunarmonths::beijingDay(yearStart + theirs))
                << year.year << " term " << n;
        }
    }
    std::cout << "largest term difference from lunar-javascript: " << largest << " s\n";
}

}  // namespace
