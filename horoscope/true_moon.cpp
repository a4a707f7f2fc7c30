#include "true_moon.h"

#include <cmath>
#include <iterator>

#include "delta_t.h"
#include "moon_series.h"

namespace quor::signs {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;
constexpr double kRadiansPerArcsecond = kPi / 648000;
constexpr double kRadiansPerDegree = kPi / 180;
constexpr double kDaysPerCentury = 36525;

constexpr double degrees(double d, double m, double s) { return (d + m / 60 + s / 3600) * kRadiansPerDegree; }

// The theory's constants, fitted to DE200/LE200 (M. Chapront-Touzé and J.
// Chapront, A&A 124, 50, 1983; the values the complete series is summed with).
// The Moon's mean longitude W1 from the departure point γ'2000 and that of its
// node W3, in arcseconds after the constant: t, t², t³, t⁴.
constexpr double kW1[5] = {degrees(218, 18, 59.95571), 1732559343.73604, -5.8883, 0.006604, -0.00003169};
constexpr double kW3[5] = {degrees(125, 2, 40.39816), -6967919.3622, 6.3622, 0.007625, -0.00003586};
// Delaunay's D, l', l and F, in radians: constant, t .. t⁴.
constexpr double kDelaunay[4][5] = {
    {5.198466741027443, 7771.377146811758394, -0.000028449351621, 0.000000031973462, -0.000000000154365},
    {-0.043125180208125, 628.301955168488007, -0.000002680534843, 0.000000000712676, 0.000000000000727},
    {2.355555898265799, 8328.691426955554562, 0.000157027757616, 0.000000250411114, -0.000000001186339},
    {1.627905233371468, 8433.466158130539043, -0.000059392100004, -0.000000004949948, 0.000000000020217},
};
// ζ: W1 with the precession of 5029.0966"/cy.
constexpr double kZeta[2] = {degrees(218, 18, 59.95571), 1732559343.73604 + 5029.0966};
// The mean longitudes of Mercury .. Neptune: the constant and arcseconds a century.
constexpr double kPlanets[8][2] = {
    {degrees(252, 15, 3.25986), 538101628.68898}, {degrees(181, 58, 47.28305), 210664136.43355},
    {degrees(100, 27, 59.22059), 129597742.2758}, {degrees(355, 25, 59.78866), 68905077.59284},
    {degrees(34, 21, 5.34212), 10925660.42861},   {degrees(50, 4, 38.89694), 4399609.65932},
    {degrees(314, 3, 18.01841), 1542481.19393},   {degrees(304, 20, 55.19575), 786550.32074},
};

// The nutation in longitude: the largest terms of the IAU 1980 theory (P. K.
// Seidelmann, Celestial Mechanics 27, 79, 1982; J. Meeus, Astronomical
// Algorithms, table 22.A), in 0.0001" and 0.0001" a century, with the
// multiples of D, l', l, F and the node Ω.
struct NutationTerm {
    std::int8_t d, lPrime, l, f, node;
    double sine, sinePerCentury;
};
constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
};

// The general precession in longitude of IAU 2006 (N. Capitaine, P. T.
// Wallace and J. Chapront, A&A 412, 567, 2003, eq. 39), arcseconds: the
// longitude of the mean equinox of date from the departure point.
double precessionArcseconds(double t) {
    return (5028.796195 + (1.1054348 + (0.00007964 + (-0.000023857 - 0.0000000383 * t) * t) * t) * t) * t;
}

double polynomial(const double (&c)[5], double t) { return c[0] + (c[1] + (c[2] + (c[3] + c[4] * t) * t) * t) * t; }

double reduced(double radians) { return std::remainder(radians, kTwoPi); }

// The light takes 1.28 s from the Moon's mean distance: the Moon is seen
// where it was then (its distance varies by 6 %, 0.04" in longitude).
constexpr double kLightTimeCenturies = 384400.0 / 299792.458 / 86400 / kDaysPerCentury;

// The series' sum in arcseconds at t centuries: the longitude from γ'2000 less W1.
double seriesArcseconds(double t) {
    double arguments[moon::kArgumentCount];
    double mainArguments[4];
    arguments[0] = reduced(kZeta[0] + kZeta[1] * kRadiansPerArcsecond * t);
    for (int i = 0; i < 4; ++i) {
        arguments[1 + i] = reduced(kDelaunay[i][0] + kDelaunay[i][1] * t);
        mainArguments[i] = reduced(polynomial(kDelaunay[i], t));
    }
    for (int i = 0; i < 8; ++i) arguments[5 + i] = reduced(kPlanets[i][0] + kPlanets[i][1] * kRadiansPerArcsecond * t);
    const double powers[3] = {1, t, t * t};
    double sum = 0;
    for (const moon::Term& term : moon::kLongitudeTerms) {
        double angle = term.phaseDegrees * kRadiansPerDegree;
        if (term.mainProblem) {
            for (int i = 0; i < 4; ++i) angle += term.multipliers[1 + i] * mainArguments[i];
        } else {
            for (int i = 0; i < moon::kArgumentCount; ++i) angle += term.multipliers[i] * arguments[i];
        }
        sum += term.arcseconds * powers[term.power] * std::sin(angle);
    }
    return sum;
}

double nutationInLongitudeArcseconds(double t) {
    double delaunay[4];
    for (int i = 0; i < 4; ++i) delaunay[i] = reduced(polynomial(kDelaunay[i], t));
    // The node from the mean equinox of date.
    const double node =
        reduced(kW3[0] + (polynomial(kW3, t) - kW3[0] + precessionArcseconds(t)) * kRadiansPerArcsecond);
    double sum = 0;
    for (const NutationTerm& n : kNutation) {
        const double angle = n.d * delaunay[0] + n.lPrime * delaunay[1] + n.l * delaunay[2] + n.f * delaunay[3] + n.node * node;
        sum += (n.sine + n.sinePerCentury * t) * std::sin(angle);
    }
    return sum / 10000;
}

}  // namespace

// ELP 2000-82B's constants were fitted to DE200 with a tidal acceleration of
// the Moon of -23.895"/cy²; its mean longitude W1 drifts from the later JPL
// integrations by 5" in 2100 and 9" by 2300. J. Chapront and G. Francou, "The
// lunar theory ELP revisited" (A&A 404, 735, 2003), table 1, give the
// corrections of W1 fitted to DE405 (-0.07008", and -0.35106"/cy in the
// sidereal mean motion); the tidal term takes DE430/431's acceleration,
// -25.82"/cy² (W. M. Folkner et al., IPN Progress Report 42-196, 2014). With
// them, the new moons of 1900..2100 keep within 1 s of DE431 (3 s to 2300).
double elpLongitudeCorrectionArcseconds(double t) {
    constexpr double kTidalAccelerationElp = -23.895;
    constexpr double kTidalAccelerationDe431 = -25.82;
    return -0.07008 - 0.35106 * t + 0.5 * (kTidalAccelerationDe431 - kTidalAccelerationElp) * t * t;
}

double trueMoonLongitude(double ttDaysSinceJ2000) {
    const double t = ttDaysSinceJ2000 / kDaysPerCentury;
    const double seen = t - kLightTimeCenturies;
    // W1 without its constant, in arcseconds, kept apart from the constant
    // so that the large motion is reduced before it meets the small terms.
    const double w1Motion = polynomial(kW1, seen) - kW1[0];
    const double arcseconds = seriesArcseconds(seen) + std::remainder(w1Motion, 1296000.0) + precessionArcseconds(t) +
                              nutationInLongitudeArcseconds(t) + elpLongitudeCorrectionArcseconds(seen);
    const double longitude = std::fmod(kW1[0] + arcseconds * kRadiansPerArcsecond, kTwoPi);
    return longitude < 0 ? longitude + kTwoPi : longitude;
}

double moonLongitudeDegreesAt(std::int64_t utcSeconds) {
    const double ttDays = astronomy::ttDaysSinceJ2000(static_cast<double>(utcSeconds));
    const double degrees = trueMoonLongitude(ttDays) / kRadiansPerDegree;
    return degrees >= 360 ? degrees - 360 : degrees;
}

std::int32_t moonSignIndexAt(std::int64_t utcSeconds) {
    constexpr double kDegreesPerSign = 30;
    return static_cast<std::int32_t>(moonLongitudeDegreesAt(utcSeconds) / kDegreesPerSign) % 12;
}

}  // namespace quor::signs
