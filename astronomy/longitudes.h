// The apparent geocentric ecliptic longitudes of the Sun and the Moon, referred
// to the true equinox and ecliptic of date: the longitudes the solar terms and
// the new moons of the Chinese calendar are defined by.
#ifndef CALENDAR_ASTRONOMY_LONGITUDES_H
#define CALENDAR_ASTRONOMY_LONGITUDES_H

namespace quor::astronomy {

// Both longitudes in radians, [0, 2π), at a Terrestrial Time instant given as
// days since J2000.0 (2000-01-01 12:00 TT).
struct Longitudes {
    double sun;
    double moon;
};

double apparentSunLongitude(double ttDaysSinceJ2000);
Longitudes apparentLongitudes(double ttDaysSinceJ2000);

// The same with the Moon of eraMoon98 (Meeus's truncation of ELP 2000-82B):
// 20 times faster, up to 16" (20 s of a new moon) off; a first guess.
Longitudes roughApparentLongitudes(double ttDaysSinceJ2000);

}  // namespace quor::astronomy

#endif  // CALENDAR_ASTRONOMY_LONGITUDES_H
