// The instants the Chinese calendar is built from: the new moons and the solar
// terms. Instants are seconds since 1970-01-01 00:00:00 UTC (UT before 1972;
// delta_t.h turns them into the ephemerides' time), found to well under a
// second.
#ifndef CALENDAR_ASTRONOMY_EVENTS_H
#define CALENDAR_ASTRONOMY_EVENTS_H

#include <cstdint>

namespace quor::astronomy {

inline constexpr double kSynodicMonthDays = 29.530588853;  // mean, new moon to new moon
inline constexpr double kTropicalYearDays = 365.242189;

// The instant at which the apparent longitude of the Sun reaches the given
// longitude (degrees), the one nearest a guess less than a month off.
double sunReachesLongitude(double degrees, double guessUtcSeconds);

// The instant at which the Moon's and the Sun's apparent longitudes are equal,
// the one nearest a guess less than a week off.
double newMoonNear(double guessUtcSeconds);

// New moon number `lunation` counted from the new moon of 2000-01-06 (0),
// negative before it.
double newMoon(std::int64_t lunation);

// Solar term n (0..23) of a Gregorian year: the instant at which the Sun
// reaches (285 + 15 n) mod 360 degrees, 0 = 小寒 early in January ... 23 = 冬至
// late in December.
double solarTerm(std::int32_t year, std::int32_t n);

// How far the ephemeris may put a new moon (or a term, isNewMoon false) from
// DE431's, in seconds of Terrestrial Time, as measured against DE431 over
// 1900..2300 (tests/truecalendar/de431_test.cpp, every term and every new
// moon): new moons within 0.57 s to 2100 and 2.97 s to 2300, terms within
// 0.55 s to 2100 and 1.02 s to 2300 (eraEpv00's Earth and the Moon's series
// drift from DE431 beyond 2100). Taken as 1 s to 2100, then growing by 2 s a
// century for the Moon and 0.25 s a century for the Sun.
double ephemerisUncertaintySeconds(double utcSeconds, bool isNewMoon);

// How far the instant the tables keep for a new moon (or a term) may be from
// the true one, in seconds: the ephemeris's error (above), half a second for
// the whole second kept, and the uncertainty of ΔT in its year (delta_t.h).
double instantUncertaintySeconds(double utcSeconds, bool isNewMoon);

// The whole second nearest an instant.
std::int64_t roundedSeconds(double utcSeconds);

}  // namespace quor::astronomy

#endif  // CALENDAR_ASTRONOMY_EVENTS_H
