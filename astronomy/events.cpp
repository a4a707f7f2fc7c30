#include "events.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "gregorian.h"
#include "delta_t.h"
#include "longitudes.h"

namespace quor::astronomy {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSecondsPerDay = 86400;
constexpr double kFirstNewMoonOf2000 = 947182440;  // 2000-01-06 18:14 UTC, close enough to start from

// An angle in radians brought into (-π, π].
double signedAngle(double radians) {
    double a = std::fmod(radians, 2 * kPi);
    if (a > kPi) a -= 2 * kPi;
    if (a <= -kPi) a += 2 * kPi;
    return a;
}

// The root of an angle that grows by about `radiansPerSecond` from `guess`,
// by the secant method: the angles grow almost linearly, so three or four
// evaluations bring the step under a millisecond.
template <typename Angle>
double angleRoot(Angle angle, double guess, double radiansPerSecond) {
    constexpr double kToleranceSeconds = 0.001;
    constexpr int kMaxSteps = 30;
    double t0 = guess;
    double f0 = angle(t0);
    double t1 = t0 - f0 / radiansPerSecond;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double f1 = angle(t1);
        if (f1 == f0) return t1;
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        if (std::fabs(t2 - t1) < kToleranceSeconds) return t2;
        t0 = t1;
        f0 = f1;
        t1 = t2;
    }
    throw std::runtime_error("solar or lunar longitude root did not converge");
}

}  // namespace

double sunReachesLongitude(double degrees, double guessUtcSeconds) {
    const double target = degrees * kPi / 180;
    return angleRoot([target](double t) { return signedAngle(apparentSunLongitude(ttDaysSinceJ2000(t)) - target); },
                     guessUtcSeconds, 2 * kPi / (kTropicalYearDays * kSecondsPerDay));
}

double newMoonNear(double guessUtcSeconds) {
    constexpr double kRadiansPerSecond = 2 * kPi / (kSynodicMonthDays * kSecondsPerDay);
    // The quick Moon brings the guess within half a minute; the full series
    // then needs two or three evaluations instead of five or six.
    const double rough = angleRoot(
        [](double t) {
            const Longitudes at = roughApparentLongitudes(ttDaysSinceJ2000(t));
            return signedAngle(at.moon - at.sun);
        },
        guessUtcSeconds, kRadiansPerSecond);
    return angleRoot(
        [](double t) {
            const Longitudes at = apparentLongitudes(ttDaysSinceJ2000(t));
            return signedAngle(at.moon - at.sun);
        },
        rough, kRadiansPerSecond);
}

double newMoon(std::int64_t lunation) {
    return newMoonNear(kFirstNewMoonOf2000 + static_cast<double>(lunation) * kSynodicMonthDays * kSecondsPerDay);
}

double solarTerm(std::int32_t year, std::int32_t n) {
    // 小寒 falls on January 5 to 7; each term follows the last by 14.7 to 15.7 days.
    const double januaryFifth = static_cast<double>(gregorian::daysFromCivil(year, 1, 5)) * kSecondsPerDay;
    const double guess = januaryFifth + n * (kTropicalYearDays / 24) * kSecondsPerDay;
    return sunReachesLongitude(std::fmod(285.0 + 15.0 * n, 360.0), guess);
}

namespace {

double yearOf(double utcSeconds) { return 1970 + utcSeconds / (kTropicalYearDays * kSecondsPerDay); }

}  // namespace

double ephemerisUncertaintySeconds(double utcSeconds, bool isNewMoon) {
    constexpr double kTo2100 = 1;
    const double centuriesPast2100 = std::max(0.0, (yearOf(utcSeconds) - 2100) / 100);
    return kTo2100 + (isNewMoon ? 2.0 : 0.25) * centuriesPast2100;
}

double instantUncertaintySeconds(double utcSeconds, bool isNewMoon) {
    constexpr double kRounding = 0.5;  // the tables keep the nearest whole second
    return ephemerisUncertaintySeconds(utcSeconds, isNewMoon) + kRounding + deltaTUncertaintySeconds(yearOf(utcSeconds));
}

std::int64_t roundedSeconds(double utcSeconds) { return static_cast<std::int64_t>(std::llround(utcSeconds)); }

}  // namespace quor::astronomy
