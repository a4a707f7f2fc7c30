// The astronomy against worked examples and observations: the longitudes of
// Meeus's examples, ΔT against its observed values and without jumps between
// the polynomials' spans, and the instants the generated tables hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "delta_t.h"
#include "longitudes.h"
#include "lunar_years.h"
#include "events.h"

using namespace quor;

namespace {

constexpr double kArcsecondsPerRadian = 180.0 * 3600.0 / 3.14159265358979323846;

double ttDaysSinceJ2000(double julianDay) { return julianDay - 2451545.0; }

// J. Meeus, Astronomical Algorithms (2nd ed.): example 25.b, the Sun on
// 1992-10-13 0h TD at 199°54'21.818" (his VSOP87 truncation, good to about
// 0.2"); example 47.a, the Moon on 1992-04-12 0h TD at λ + Δψ = 133.167265°
// (his ELP truncation; the full series, corrected to the JPL integrations,
// is 1.9" from it). A longitude on the J2000 equinox would be 1000" off, one
// without nutation 15".
TEST(Longitudes, MatchMeeusWorkedExamples) {
    const double sun = astronomy::apparentSunLongitude(ttDaysSinceJ2000(2448908.5));
    EXPECT_NEAR(sun * kArcsecondsPerRadian, 199 * 3600 + 54 * 60 + 21.818, 0.5);
    const double moon = astronomy::apparentLongitudes(ttDaysSinceJ2000(2448724.5)).moon;
    EXPECT_NEAR(moon * kArcsecondsPerRadian, 133.167265 * 3600, 2.5);
}

// ΔT by era: the almanac's observed values before 1972; TT − UTC, 32.184 s
// and the leap seconds, from 1972 (the observed ΔT then is within 0.9 s of
// it, UT1 − UTC); after 2027 a forecast that starts from 69.184 s.
TEST(DeltaT, FollowsObservationsAndTheLeapSeconds) {
    struct Known {
        double year;
        double seconds;
        double within;
    };
    for (const Known k : {Known{1900, -2.72, 0.005}, {1920, 21.16, 0.005}, {1950, 29.15, 0.005}, {1960, 33.15, 0.005},
                          {1971.5, 41.70, 0.005}, {1972.5, 32.184 + 11, 1e-9}, {1980, 32.184 + 19, 1e-9},
                          {2012.7, 32.184 + 35, 1e-9}, {2022, 32.184 + 37, 1e-9}, {2026.99, 32.184 + 37, 1e-9},
                          {1980, 50.5, 0.9}, {1990, 56.9, 0.9}, {2000, 63.8, 0.9}, {2005, 64.7, 0.9}}) {
        EXPECT_NEAR(astronomy::deltaTSeconds(k.year), k.seconds, k.within) << k.year;
    }
}

// The forecast grows by the long-term parabola from today's value, far below
// the Espenak–Meeus extrapolation (95 s in 2050, 203 s in 2100).
TEST(DeltaT, ForecastStartsFromTheLastMeasuredValue) {
    EXPECT_NEAR(astronomy::deltaTSeconds(2050), 69.184 + 32.5 * 0.23 * 0.23, 1e-9);
    EXPECT_NEAR(astronomy::deltaTSeconds(2100), 69.184 + 32.5 * 0.73 * 0.73, 1e-9);
    EXPECT_EQ(astronomy::deltaTUncertaintySeconds(2020), 0.0);
    EXPECT_GT(astronomy::deltaTUncertaintySeconds(2057.7), 41.0);  // 2057-09's new moon, 41 s after midnight
    EXPECT_LT(astronomy::deltaTUncertaintySeconds(2030), astronomy::deltaTUncertaintySeconds(2100));
}

TEST(DeltaT, HasNoJumpWhereOnePolynomialHandsOverToTheNext) {
    for (const double boundary : {1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1972.0, 1986.0, 2005.0, 2027.0, 2050.0, 2150.0}) {
        const double before = astronomy::deltaTSeconds(boundary - 1e-9);
        const double after = astronomy::deltaTSeconds(boundary);
        EXPECT_NEAR(before, after, 0.1) << boundary;
    }
}

// Terms and new moons against the JPL ephemeris DE431 (through the Swiss
// Ephemeris's files, run once for these values), with TT − UTC from the leap
// seconds; the new moons after today against DE431 with our ΔT, in TT.
TEST(Instants, AgreeWithDe431WithinASecond) {
    struct Term {
        std::int32_t year, n;
        double utcSeconds;
    };
    for (const Term t : {Term{2012, 16, 1346995740.203},  // 白露 2012-09-07 13:29:00.2 Beijing time
                         {2022, 23, 1671659292.986},      // 冬至 2022-12-22 05:48:13.0
                         {2026, 5, 1774017957.442},       // 春分 2026-03-20 22:45:57.4
                         {1985, 11, 488198647.760},       // 夏至 1985-06-21 18:44:07.8
                         {2001, 2, 981224929.643},        // 立春 2001-02-04 02:28:49.6
                         {2017, 1, 1484861016.267}}) {     // 大寒 2017-01-20 05:23:36.3
        EXPECT_NEAR(astronomy::solarTerm(t.year, t.n), t.utcSeconds, 1.0) << t.year << " term " << t.n;
    }
    for (const double utcSeconds : {633381601.763,      // 1990-01-26 03:20:01.8 Beijing time
                                    1248230075.846,     // 2009-07-22 10:34:35.8 (the total eclipse)
                                    1503340210.355,     // 2017-08-21 02:30:10.4 (the total eclipse)
                                    1674334395.269}) {  // 2023-01-22 04:53:15.3 (New Year)
        EXPECT_NEAR(astronomy::newMoonNear(utcSeconds + 3600), utcSeconds, 1.0);
    }
    for (const double ttJulianDay : {2472635.16797922,    // 2057-09-29 00:00:4x Beijing time
                                     2487193.16873143,    // 2097-08-08 00:01:3x
                                     2500393.16917769}) {  // 2133-09-29 00:01:5x
        const double guess = (ttJulianDay - 2440587.5) * 86400 - 100;
        const double ours = astronomy::ttDaysSinceJ2000(astronomy::newMoonNear(guess));
        EXPECT_NEAR(ours * 86400, (ttJulianDay - 2451545.0) * 86400, 1.0) << ttJulianDay;
    }
}

// The two terms the mean-year model of the old tables puts on the wrong day.
TEST(GeneratedTerms, FallOnTheirTrueBeijingDay) {
    struct Term {
        std::int32_t year, n;
        std::int64_t publishedMinute;  // the published instant, Beijing time, to the minute
    };
    for (const Term t : {Term{2009, 2, lunaryears::beijingClock(2009, 2, 4, 0, 49, 0)},
                         Term{2023, 11, lunaryears::beijingClock(2023, 6, 21, 22, 57, 0)}}) {
        const std::int64_t instant = gregorian::daysFromCivil(t.year, 1, 1) * gregorian::kSecondsPerDay +
                                     truecal::generated::kTermSeconds[t.year - truecal::generated::kFirstTermYear][t.n];
        EXPECT_GE(instant, t.publishedMinute) << t.year << " term " << t.n;
        EXPECT_LT(instant, t.publishedMinute + 60) << t.year << " term " << t.n;
    }
}

}  // namespace
