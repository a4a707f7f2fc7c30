// The apparent geocentric ecliptic longitudes of the Sun and the Moon, referred
// to the true equinox and ecliptic of date: the longitudes the solar terms and
// the new moons of the Chinese calendar are defined by.
#ifndef CALENDAR_ASTRONOMY_LONGITUDES_H
#define CALENDAR_ASTRONOMY_LONGITUDES_H

#include <erfam.h>

namespace quor::astronomy {

// The light speed in au a day and the ERFA epoch of J2000.0 (2451545.0).
inline constexpr double kJ2000 = ERFA_DJ00;
inline constexpr double kLightAuPerDay = ERFA_DAYSEC / ERFA_AULT;

// The rotation from the ICRS to the mean ecliptic and equinox of date, and the
// nutation in longitude that carries the mean equinox to the true one.
struct EclipticOfDate {
    double rotation[3][3];
    double nutationInLongitude;
};
EclipticOfDate eclipticOfDate(double ttDaysSinceJ2000);
// The true longitude of date of a direction in the ICRS, radians [0, 2π).
double longitudeOf(const EclipticOfDate& frame, double direction[3]);
double apparentSunLongitude(const EclipticOfDate& frame, double ttDaysSinceJ2000);

// Both longitudes in radians, [0, 2π), at a Terrestrial Time instant given as
// days since J2000.0 (2000-01-01 12:00 TT).
struct Longitudes {
    double sun;
    double moon;
};

double apparentSunLongitude(double ttDaysSinceJ2000);

// With the Moon of the complete ELP 2000-82B (elp_moon.cpp, libnova): within
// about a second of a new moon of DE431; for the tables.
Longitudes apparentLongitudes(double ttDaysSinceJ2000);

// With the Moon of eraMoon98 (Meeus's truncation of ELP 2000-82B): 20 times
// faster, up to 17" (27 s of the Moon's motion) off: the first guess of the
// event finders. (The signs of a birth take the library's Moon,
// horoscope/true_moon.h, ELP 2000-82B's largest terms, within 0.2".)
Longitudes roughApparentLongitudes(double ttDaysSinceJ2000);

}  // namespace quor::astronomy

#endif  // CALENDAR_ASTRONOMY_LONGITUDES_H
