// The Moon of the tables: the complete series of ELP 2000-82B (M.
// Chapront-Touzé and J. Chapront) as libnova carries it, with the corrections
// that fit it to the JPL integrations, turned to the true ecliptic and equinox
// of date by ERFA. Used by the table generator and the tests, never by the
// library or the WebAssembly module.
#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

#include <cmath>

#include "longitudes.h"

namespace quor::astronomy {
namespace {

// ELP 2000-82B's constants were fitted to DE200 with a tidal acceleration of
// the Moon of -23.895"/cy²; its mean longitude W1 drifts from the later JPL
// integrations by 5" in 2100 and 9" by 2300. J. Chapront and G. Francou, "The
// lunar theory ELP revisited" (A&A 404, 735, 2003), table 1, give the
// corrections of W1 fitted to DE405 (-0.07008", and -0.35106"/cy in the
// sidereal mean motion); the tidal term takes DE430/431's acceleration,
// -25.82"/cy² (W. M. Folkner et al., IPN Progress Report 42-196, 2014). With
// them, the new moons of 1900..2100 keep within 1 s of DE431 (3 s to 2300).
double elpLongitudeCorrection(double ttDays) {
    constexpr double kTidalAccelerationElp = -23.895;
    constexpr double kTidalAccelerationDe431 = -25.82;
    const double t = ttDays / 36525;
    const double arcseconds = -0.07008 - 0.35106 * t + 0.5 * (kTidalAccelerationDe431 - kTidalAccelerationElp) * t * t;
    return arcseconds * ERFA_DAS2R;
}

// ELP's geocentric Moon (km, the mean ecliptic and equinox of J2000, where
// libnova leaves it) in the ICRS, in au: onto the J2000 equator by the
// obliquity of J2000, then out of the mean J2000 frame by the frame bias.
void elpMoonInIcrs(double ttDays, double icrs[3]) {
    constexpr double kKilometresPerAu = ERFA_DAU / 1000;
    ln_rect_posn moon{};
    ln_get_lunar_geo_posn(kJ2000 + ttDays, &moon, 0);  // precision 0: every term of the series
    double ecliptic[3] = {moon.X / kKilometresPerAu, moon.Y / kKilometresPerAu, moon.Z / kKilometresPerAu};
    double toEquator[3][3];
    eraIr(toEquator);
    eraRx(-84381.406 * ERFA_DAS2R, toEquator);
    double meanJ2000[3];
    eraRxp(toEquator, ecliptic, meanJ2000);
    double bias[3][3], precession[3][3], biasPrecession[3][3];
    eraBp06(kJ2000, 0, bias, precession, biasPrecession);
    eraTrxp(bias, meanJ2000, icrs);
}

// The Moon where it was when the light now arriving left it: ELP's position
// less its motion over the light time (the velocity of eraMoon98, good to far
// better than the 1.3 s it is needed for).
double moonLongitude(const EclipticOfDate& frame, double ttDays) {
    double position[3];
    elpMoonInIcrs(ttDays, position);
    double roughPositionVelocity[2][3];
    eraMoon98(kJ2000, ttDays, roughPositionVelocity);
    const double lightTime = eraPm(position) / kLightAuPerDay;
    double retarded[3];
    eraPpsp(position, -lightTime, roughPositionVelocity[1], retarded);
    return eraAnp(longitudeOf(frame, retarded) + elpLongitudeCorrection(ttDays - lightTime));
}

}  // namespace

Longitudes apparentLongitudes(double ttDaysSinceJ2000) {
    const EclipticOfDate frame = eclipticOfDate(ttDaysSinceJ2000);
    return {apparentSunLongitude(frame, ttDaysSinceJ2000), moonLongitude(frame, ttDaysSinceJ2000)};
}

}  // namespace quor::astronomy
