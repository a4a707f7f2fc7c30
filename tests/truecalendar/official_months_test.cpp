// The generated lunar years against the official lunar table: astronomy by the
// rules of today's standard reproduces every official year but four, whose
// months turn on new moons minutes after Beijing midnight in years when the
// calendar was reckoned otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "events.h"
#include "lunar_months.h"
#include "lunar_years.h"

using namespace quor;

namespace {

using lunaryears::Year;

struct NearMidnightNewMoon {
    std::int32_t lunarYear;
    std::int64_t utcSeconds;  // our instant of the new moon its months turn on
};

// Each of these new moons falls minutes after midnight in Beijing time (UTC+8)
// but before midnight in Beijing's local mean time (UTC+7:46): the official
// month begins a day before the one computed here. 1915 and 1916 share one.
constexpr NearMidnightNewMoon kKnownDifferences[] = {
    {1914, lunaryears::beijingClock(1914, 11, 18, 0, 1, 42)},
    {1915, lunaryears::beijingClock(1916, 2, 4, 0, 5, 15)},
    {1916, lunaryears::beijingClock(1916, 2, 4, 0, 5, 15)},
    {1920, lunaryears::beijingClock(1920, 11, 11, 0, 4, 49)},
};

// The first days of a year's months and the first day of the year after.
std::vector<std::int64_t> monthBoundaries(const Year& year) {
    std::vector<std::int64_t> days;
    for (const lunaryears::Month& month : lunaryears::monthsOf(year)) days.push_back(month.firstDay);
    days.push_back(year.newYearDay + lunar::yearDays(year.months));
    return days;
}

TEST(OfficialMonths, AstronomyGivesTheOfficialYearsApartFromFourKnownOnes) {
    std::set<std::int32_t> known;
    for (const auto& difference : kKnownDifferences) known.insert(difference.lunarYear);
    for (const Year& official : lunaryears::officialYears()) {
        const Year computed = lunaryears::generatedYear(official.year);
        const bool same = computed.months == official.months && computed.newYearDay == official.newYearDay;
        EXPECT_EQ(same, known.count(official.year) == 0)
            << official.year << ": official 0x" << std::hex << official.months << std::dec << " from day "
            << official.newYearDay << ", astronomy 0x" << std::hex << computed.months << std::dec << " from day "
            << computed.newYearDay;
    }
}

TEST(OfficialMonths, TheKnownYearsDifferOnlyWhereANewMoonFollowsBeijingMidnight) {
    const std::vector<Year> official = lunaryears::officialYears();
    for (const auto& known : kKnownDifferences) {
        SCOPED_TRACE(known.lunarYear);
        EXPECT_NEAR(astronomy::newMoonNear(static_cast<double>(known.utcSeconds)), static_cast<double>(known.utcSeconds), 1.0);
        EXPECT_LT(gregorian::floorMod(known.utcSeconds + 8 * 3600, 86400), 6 * 60);

        const std::int64_t newMoonDay = lunarmonths::beijingDay(known.utcSeconds);
        const Year& officialYear = official[static_cast<std::size_t>(known.lunarYear - 1900)];
        const std::vector<std::int64_t> officialDays = monthBoundaries(officialYear);
        const std::vector<std::int64_t> computedDays = monthBoundaries(lunaryears::generatedYear(known.lunarYear));
        ASSERT_EQ(officialDays.size(), computedDays.size());
        std::size_t moved = 0;
        for (std::size_t i = 0; i < officialDays.size(); ++i) {
            if (officialDays[i] == computedDays[i]) continue;
            ++moved;
            EXPECT_EQ(computedDays[i], newMoonDay);
            EXPECT_EQ(officialDays[i], newMoonDay - 1);
        }
        EXPECT_EQ(moved, 1u);
    }
}

TEST(OfficialMonths, AstronomyTakesOverTheDayAfterTheOfficialTableEnds) {
    const Year last = lunaryears::officialYears().back();
    ASSERT_EQ(last.year, 2050);
    const std::int64_t dayAfter = last.newYearDay + lunar::yearDays(last.months);
    EXPECT_EQ(dayAfter, gregorian::daysFromCivil(2051, 2, 11));
    EXPECT_EQ(lunaryears::generatedYear(2051).newYearDay, dayAfter);
}

}  // namespace
