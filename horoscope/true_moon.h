// The Moon of the true signs of a birth: the apparent geocentric longitude of
// the Moon, referred to the true equinox and ecliptic of date, from the
// largest terms of ELP 2000-82B (moon_series.h), the series whose complete
// form gives the true calendar's new moons (astronomy/elp_moon.cpp). The same
// code answers in quorcal, the C, C++ and Python interfaces and calendar.wasm.
//
// Valid for 1900..2300: against the complete series (with ERFA's precession
// and nutation, as the tables take it) it was at most 0.177" off (0.28 s of
// the Moon's motion; eraMoon98, the Moon before, 17.1" and 27 s) at 20,000
// instants spread over those years, and it is held within
// kMoonLongitudeErrorArcseconds (tests/truecalendar/true_moon_test.cpp). The
// Moon moves at least 0.49" a second, so a sign from it is the complete
// series' sign except within kMoonSignMarginSeconds of an ingress.
#ifndef HOROSCOPE_TRUE_MOON_H
#define HOROSCOPE_TRUE_MOON_H

#include <cstdint>

namespace quor::signs {

inline constexpr double kMoonLongitudeErrorArcseconds = 0.2;
inline constexpr double kMoonSignMarginSeconds = 0.5;

// The correction of ELP 2000-82B's mean longitude W1 to the later JPL
// integrations, in arcseconds at `ttCenturies` Julian centuries of TT from
// J2000 (see true_moon.cpp); the complete series of the tables takes it too.
double elpLongitudeCorrectionArcseconds(double ttCenturies);

// The apparent longitude in radians, [0, 2π), at a Terrestrial Time instant
// given as days since J2000.0.
double trueMoonLongitude(double ttDaysSinceJ2000);

// The sign the Moon stands in at a UTC instant (seconds since 1970-01-01):
// 0 (Aries) .. 11 (Pisces), each 30° of apparent longitude; and the longitude
// itself in degrees [0, 360).
double moonLongitudeDegreesAt(std::int64_t utcSeconds);
std::int32_t moonSignIndexAt(std::int64_t utcSeconds);

}  // namespace quor::signs

#endif  // HOROSCOPE_TRUE_MOON_H
