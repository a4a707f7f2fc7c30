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
#include "delta_t.h"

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
// ahead, decides their day. lunar-javascript's ΔT runs ahead of ours (it
// follows the Espenak–Meeus polynomials), so each falls just before midnight
// there and just after it here: the month begins a day later here, and from
// their first day to its end each of its days is numbered one less. Each is
// one the tables flag as uncertain.
constexpr double kKnownNewMoons[] = {
    lunaryears::beijingClock(2097, 8, 8, 0, 1, 33),  lunaryears::beijingClock(2133, 9, 29, 0, 1, 50),
    lunaryears::beijingClock(2165, 12, 4, 0, 0, 28), lunaryears::beijingClock(2172, 10, 18, 0, 0, 52),
    lunaryears::beijingClock(2221, 5, 23, 0, 1, 43), lunaryears::beijingClock(2261, 2, 1, 0, 5, 7),
};

// Whether the generated tables flag an event (term n, -1 for a new moon) of
// a Beijing day as uncertain.
bool isFlagged(std::int64_t day, std::int32_t term) {
    for (const auto& event : truecal::generated::kNearMidnight) {
        if (event.term == term && lunarmonths::beijingDay(event.utcSeconds) == day) return true;
    }
    return false;
}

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
    std::vector<std::int64_t> expected;  // their first day of those months to the months' ends
    for (const double newMoon : kKnownNewMoons) {
        const std::int64_t firstDay = lunarmonths::beijingDay(static_cast<std::int64_t>(std::floor(newMoon)));
        ASSERT_EQ(ours.at(firstDay).day, 1);
        EXPECT_EQ(theirs.at(firstDay - 1).day, 1);
        EXPECT_TRUE(isFlagged(firstDay, -1)) << firstDay;
        expected.push_back(firstDay - 1);
        for (std::int64_t day = firstDay; day == firstDay || ours.at(day).day != 1; ++day) expected.push_back(day);
    }
    EXPECT_EQ(differing, expected);
}

TEST(LunarJavascript, TheKnownNewMoonsFallWithinSixMinutesAfterBeijingMidnight) {
    for (const double listed : kKnownNewMoons) {
        const double instant = astronomy::newMoonNear(listed);
        EXPECT_NEAR(instant, listed, 0.5);
        const double midnight =
            static_cast<double>(lunarmonths::beijingDay(static_cast<std::int64_t>(std::floor(instant)))) * 86400 - 8 * 3600;
        EXPECT_LT(instant - midnight, 6 * 60.0);
    }
}

// Their terms are ours within a minute and the difference of the two ΔT
// (no more than our stated uncertainty of ΔT), and on our Beijing day
// wherever the tables do not flag that day as uncertain.
TEST(LunarJavascript, TermsAgreeWithinTheUncertaintyOfDeltaTAndFallOnTheSameBeijingDayUnlessFlagged) {
    using truecal::generated::kFirstTermYear;
    using truecal::generated::kLastTermYear;
    const auto years = lunarfixture::termSeconds();
    ASSERT_EQ(years.size(), static_cast<std::size_t>(kLastTermYear - kFirstTermYear + 1));
    std::int64_t largest = 0;
    int otherDays = 0;
    for (const lunarfixture::YearTerms& year : years) {
        ASSERT_TRUE(year.year >= kFirstTermYear && year.year <= kLastTermYear) << year.year;
        const std::int64_t yearStart = gregorian::daysFromCivil(year.year, 1, 1) * gregorian::kSecondsPerDay;
        const double allowed = 60 + astronomy::deltaTUncertaintySeconds(year.year + 0.5);
        for (std::int32_t n = 0; n < 24; ++n) {
            const std::int64_t theirs = year.seconds[n];
            const std::int64_t ours = truecal::generated::kTermSeconds[year.year - kFirstTermYear][n];
            const std::int64_t difference = ours > theirs ? ours - theirs : theirs - ours;
            largest = std::max(largest, difference);
            EXPECT_LE(static_cast<double>(difference), allowed) << year.year << " term " << n;
            const std::int64_t ourDay = lunarmonths::beijingDay(yearStart + ours);
            if (ourDay == lunarmonths::beijingDay(yearStart + theirs)) continue;
            ++otherDays;
            EXPECT_TRUE(isFlagged(ourDay, n)) << year.year << " term " << n;
        }
    }
    EXPECT_EQ(otherDays, 13);  // 2084 春分 .. 2298 清明, all after our midnight and before theirs
    std::cout << "largest term difference from lunar-javascript: " << largest << " s\n";
}

}  // namespace
