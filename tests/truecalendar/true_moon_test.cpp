// The library's Moon of the signs against the complete ELP 2000-82B of the
// tables, and the library's ΔT against ERFA's leap seconds.
#include <gtest/gtest.h>
#include <erfa.h>

#include <cmath>
#include <cstdint>

#include "delta_t.h"
#include "gregorian.h"
#include "longitudes.h"
#include "true_moon.h"

using namespace quor;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcsecondsPerRadian = 648000 / kPi;

// Instants spread over 1900..2300, each within its stretch at a place a
// simple generator picks: the truncated series keeps to its stated bound.
TEST(TrueMoon, KeepsWithinItsBoundOfTheCompleteSeries) {
    const double first = -36525.5;                  // 1900-01-01 00:00 TT
    const double last = 3 * 36525.0 + 365.0;        // 2300-12-31
    constexpr int kInstants = 400;
    std::uint32_t seed = 20261215;
    double worst = 0, squares = 0;
    for (int i = 0; i < kInstants; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double ttDays = first + (last - first) * (i + (seed >> 8) / 16777216.0) / kInstants;
        const double complete = astronomy::apparentLongitudes(ttDays).moon;
        const double error = std::remainder(signs::trueMoonLongitude(ttDays) - complete, 2 * kPi) * kArcsecondsPerRadian;
        worst = std::fmax(worst, std::fabs(error));
        squares += error * error;
        EXPECT_LT(std::fabs(error), signs::kMoonLongitudeErrorArcseconds) << ttDays;
    }
    // The omitted terms add up to noise of 0.035" rms; a constant mistyped by
    // a twentieth of an arcsecond (a digit of the nutation) lifts it past 0.045".
    const double rms = std::sqrt(squares / kInstants);
    EXPECT_LT(rms, 0.045);
    EXPECT_GT(worst, 0.01) << "the truncated series is compared with itself";
}

// The Moon's slowest motion turns the longitude's bound into the margin of
// an ingress that a sign may differ within.
TEST(TrueMoon, MarginOfAnIngressCoversTheBoundAtTheSlowestMotion) {
    constexpr double kSlowestArcsecondsPerSecond = 11.8 * 3600 / 86400;
    EXPECT_GE(signs::kMoonSignMarginSeconds * kSlowestArcsecondsPerSecond, signs::kMoonLongitudeErrorArcseconds);
}

// TT − UTC of every day of the leap-second era is ERFA's: 32.184 s + eraDat.
TEST(DeltaT, LeapSecondsAreErfasForEveryDayOfTheEra) {
    const std::int64_t first = gregorian::daysFromCivil(1972, 1, 1);
    const std::int64_t last = gregorian::daysFromCivil(astronomy::kLastMeasuredYear, 1, 1);
    for (std::int64_t day = first; day < last; ++day) {
        const gregorian::Date date = gregorian::civilFromDays(day);
        double taiMinusUtc = 0;
        ASSERT_GE(eraDat(static_cast<int>(date.year), date.month, date.day, 0.5, &taiMinusUtc), 0);
        const double utcSeconds = (static_cast<double>(day) + 0.5) * 86400;
        const double ttMinusUtc = (astronomy::ttDaysSinceJ2000(utcSeconds) * 86400 + 946728000) - utcSeconds;
        ASSERT_NEAR(ttMinusUtc, 32.184 + taiMinusUtc, 1e-5) << date.year << '-' << int(date.month) << '-' << int(date.day);
    }
}

}  // namespace
