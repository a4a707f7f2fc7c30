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
#include "true_moon.h"

namespace quor::astronomy {
namespace {

// The correction of W1 to the JPL integrations, the one the signs' Moon takes
// (horoscope/true_moon.cpp): the new moons of 1900..2100 keep within 1 s of
// DE431 with it (3 s to 2300).
double elpLongitudeCorrection(double ttDays) {
    return signs::elpLongitudeCorrectionArcseconds(ttDays / 36525) * ERFA_DAS2R;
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
