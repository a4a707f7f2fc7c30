// Positions from ERFA, the IAU's SOFA routines: the Earth from eraEpv00
// (VSOP87 fitted to DE405), and the Moon of eraMoon98 for a first guess; turned to
// the true ecliptic and equinox of date by ERFA's IAU 2006 precession and IAU
// 2000 nutation. The full Moon of the tables is in elp_moon.cpp. ERFA alone,
// so that the WebAssembly module compiles this file too.
#include "longitudes.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace quor::astronomy {

EclipticOfDate eclipticOfDate(double ttDays) {
    EclipticOfDate frame{};
    double nutationInObliquity = 0;
    eraEcm06(kJ2000, ttDays, frame.rotation);
    eraNut00b(kJ2000, ttDays, &frame.nutationInLongitude, &nutationInObliquity);
    return frame;
}

double longitudeOf(const EclipticOfDate& frame, double direction[3]) {
    double ecliptic[3];
    // ERFA's C prototypes take no const; eraRxp only reads the matrix.
    eraRxp(const_cast<double(*)[3]>(frame.rotation), direction, ecliptic);
    return eraAnp(std::atan2(ecliptic[1], ecliptic[0]) + frame.nutationInLongitude);
}

namespace {

// The Sun as seen from the Earth's centre: opposite the heliocentric Earth,
// displaced by the annual aberration of the Earth's barycentric velocity (the
// Sun's own motion during the light time is below a milliarcsecond).
double sunLongitude(const EclipticOfDate& frame, double ttDays) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(kJ2000, ttDays, heliocentric, barycentric);  // its warning beyond 1900..2100 is expected
    double towardsSun[3];
    eraSxp(-1.0, heliocentric[0], towardsSun);
    double distance = 0;
    double unit[3];
    eraPn(towardsSun, &distance, unit);
    double velocity[3];
    eraSxp(1.0 / kLightAuPerDay, barycentric[1], velocity);
    const double inverseLorentz = std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity));
    double apparent[3];
    eraAb(unit, velocity, distance, inverseLorentz, apparent);
    return longitudeOf(frame, apparent);
}

}  // namespace

double apparentSunLongitude(const EclipticOfDate& frame, double ttDaysSinceJ2000) {
    return sunLongitude(frame, ttDaysSinceJ2000);
}

double apparentSunLongitude(double ttDaysSinceJ2000) {
    return sunLongitude(eclipticOfDate(ttDaysSinceJ2000), ttDaysSinceJ2000);
}

Longitudes roughApparentLongitudes(double ttDaysSinceJ2000) {
    const EclipticOfDate frame = eclipticOfDate(ttDaysSinceJ2000);
    double geocentric[2][3];
    eraMoon98(kJ2000, ttDaysSinceJ2000, geocentric);
    const double lightTime = eraPm(geocentric[0]) / kLightAuPerDay;
    double retarded[3];
    eraPpsp(geocentric[0], -lightTime, geocentric[1], retarded);
    return {sunLongitude(frame, ttDaysSinceJ2000), longitudeOf(frame, retarded)};
}

}  // namespace quor::astronomy
