// The astronomy against the JPL ephemeris DE431, read through the Swiss
// Ephemeris (Debian's libswe-dev with the swe-basic-data files, which hold
// DE431 for 1800..2399). A test oracle only: neither the library nor the
// generator links it. Both sides run on the same ΔT: the comparison is in
// Terrestrial Time.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>

#include "delta_t.h"
#include "events.h"

using namespace quor;

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr char kEphemerisFiles[] = "/usr/share/libswe/ephe";

// DE431's apparent geocentric longitude of date, degrees, at a TT Julian day.
double longitude(int body, double julianDay) {
    char error[AS_MAXCH];
    double position[6];
    const int flags = swe_calc(julianDay, body, SEFLG_SWIEPH, position, error);
    EXPECT_TRUE((flags & SEFLG_SWIEPH) != 0) << "not from the DE431 files: " << error;
    return position[0];
}

double signedDegrees(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// The root of a function of the TT Julian day near a guess, by Newton's method.
double rootNear(const std::function<double(double)>& f, double julianDay) {
    for (int step = 0; step < 20; ++step) {
        const double h = 1e-5;
        const double value = f(julianDay);
        const double change = -value * h / (f(julianDay + h) - value);
        julianDay += change;
        if (std::fabs(change) < 1e-10) break;
    }
    return julianDay;
}

class De431 : public testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>(kEphemerisFiles)); }
    static void TearDownTestSuite() { swe_close(); }
};

double ttJulianDay(double utcSeconds) { return kJ2000 + astronomy::ttDaysSinceJ2000(utcSeconds); }

// The new moons of every 23rd month from 1900 to 2300 and every term: each
// within the error the uncertainty of a day allows the ephemeris (events.h),
// which is thus measured, not assumed. Before 2100 new moons and terms are
// within 1 s (ELP 2000-82B with its corrections; eraMoon98 alone was up to
// 15 s off); after it they drift, terms past 1 s by 2300.
TEST_F(De431, NewMoonsAgreeWithinTheEphemerisError) {
    double largestTo2100 = 0, largest = 0;
    for (std::int64_t lunation = -1237; lunation <= 3713; lunation += 23) {
        const double utc = astronomy::newMoon(lunation);
        const double ours = ttJulianDay(utc);
        const double theirs = rootNear(
            [](double jd) { return signedDegrees(longitude(SE_MOON, jd) - longitude(SE_SUN, jd)); }, ours);
        const double seconds = std::fabs(ours - theirs) * 86400;
        const double year = 2000 + (ours - kJ2000) / 365.25;
        if (year < 2100) largestTo2100 = std::max(largestTo2100, seconds);
        largest = std::max(largest, seconds);
        EXPECT_LT(seconds, astronomy::ephemerisUncertaintySeconds(utc, true)) << "lunation " << lunation << ", year " << year;
    }
    EXPECT_LT(largestTo2100, 1.0);
    std::cout << "new moons against DE431: within " << largestTo2100 << " s to 2100, " << largest << " s to 2300\n";
}

TEST_F(De431, TermsAgreeWithinTheEphemerisError) {
    double largestTo2100 = 0, largest = 0;
    for (std::int32_t year = 1900; year <= 2300; year += 1) {
        for (std::int32_t n = 0; n < 24; ++n) {
            const double utc = astronomy::solarTerm(year, n);
            const double ours = ttJulianDay(utc);
            const double target = std::fmod(285.0 + 15.0 * n, 360.0);
            const double theirs = rootNear([target](double jd) { return signedDegrees(longitude(SE_SUN, jd) - target); }, ours);
            const double seconds = std::fabs(ours - theirs) * 86400;
            if (year < 2100) largestTo2100 = std::max(largestTo2100, seconds);
            largest = std::max(largest, seconds);
            EXPECT_LT(seconds, astronomy::ephemerisUncertaintySeconds(utc, false)) << year << " term " << n;
        }
    }
    EXPECT_LT(largestTo2100, 1.0);
    std::cout << "terms against DE431: within " << largestTo2100 << " s to 2100, " << largest << " s to 2300\n";
}

}  // namespace
