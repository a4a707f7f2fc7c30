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

using namespace quor;

namespace {

constexpr double kArcsecondsPerRadian = 180.0 * 3600.0 / 3.14159265358979323846;

double ttDaysSinceJ2000(double julianDay) { return julianDay - 2451545.0; }

// J. Meeus, Astronomical Algorithms (2nd ed.): example 25.b, the Sun on
// 1992-10-13 0h TD at 199°54'21.818" (his VSOP87 truncation, good to about
// 0.2"); example 47.a, the Moon on 1992-04-12 0h TD at λ + Δψ = 133.167265°
// (his ELP truncation, the series eraMoon98 uses). A longitude on the J2000
// equinox would be 1000" off, one without nutation 15".
TEST(Longitudes, MatchMeeusWorkedExamples) {
    const double sun = astronomy::apparentSunLongitude(ttDaysSinceJ2000(2448908.5));
    EXPECT_NEAR(sun * kArcsecondsPerRadian, 199 * 3600 + 54 * 60 + 21.818, 0.5);
    const double moon = astronomy::apparentLongitudes(ttDaysSinceJ2000(2448724.5)).moon;
    EXPECT_NEAR(moon * kArcsecondsPerRadian, 133.167265 * 3600, 0.1);
}

// Observed ΔT (Espenak and Meeus's table of observations): the polynomials
// must keep within half a second of them.
TEST(DeltaT, FollowsObservedValues) {
    struct Observed {
        double year;
        double seconds;
    };
    for (const Observed o : {Observed{1900, -2.7}, {1920, 21.2}, {1950, 29.1}, {1960, 33.2}, {1980, 50.5}, {1990, 56.9},
                            {2000, 63.8}, {2005, 64.7}}) {
        EXPECT_NEAR(astronomy::deltaTSeconds(o.year), o.seconds, 0.5) << o.year;
    }
}

TEST(DeltaT, HasNoJumpWhereOnePolynomialHandsOverToTheNext) {
    for (const double boundary : {1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        const double before = astronomy::deltaTSeconds(boundary - 1e-9);
        const double after = astronomy::deltaTSeconds(boundary);
        EXPECT_NEAR(before, after, 0.1) << boundary;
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
