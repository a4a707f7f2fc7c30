#include "delta_t.h"

namespace quor::astronomy {

// The polynomials of F. Espenak and J. Meeus, "Five Millennium Canon of Solar
// Eclipses: -1999 to +3000" (NASA/TP-2006-214141), section 2.6, "Polynomial
// Expressions for Delta T", also published at
// https://eclipse.gsfc.nasa.gov/SEcat5/deltatpoly.html. They are fits to the
// observed ΔT up to 2005 and an extrapolation after it that joins the
// long-term parabola -20 + 32 u² by 2150.
double deltaTSeconds(double y) {
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * t * t * t - 0.00037436 * t * t * t * t +
               0.0000121272 * t * t * t * t * t - 0.0000001699 * t * t * t * t * t * t +
               0.000000000875 * t * t * t * t * t * t * t;
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * t * t * t * t +
               t * t * t * t * t / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double ttDaysSinceJ2000(double utcSeconds) {
    constexpr double kSecondsPerDay = 86400;
    constexpr double kSecondsPerJulianYear = 365.25 * kSecondsPerDay;
    constexpr double kJ2000UtcSeconds = 946728000;  // 2000-01-01 12:00:00 UTC
    const double decimalYear = 2000.0 + (utcSeconds - kJ2000UtcSeconds) / kSecondsPerJulianYear;
    return (utcSeconds + deltaTSeconds(decimalYear) - kJ2000UtcSeconds) / kSecondsPerDay;
}

}  // namespace quor::astronomy
