// ΔT = TT − UT: how far the uniform time of the ephemerides runs ahead of the
// time kept by the Earth's rotation. The one place the calendar takes it from.
#ifndef CALENDAR_ASTRONOMY_DELTAT_H
#define CALENDAR_ASTRONOMY_DELTAT_H

namespace quor::astronomy {

// ΔT in seconds at a decimal year (2000.0 = the start of 2000), for years
// from 1800 on; beyond the last fitted span the long-term parabola holds.
double deltaTSeconds(double decimalYear);

// Terrestrial Time of a UTC instant (seconds since 1970-01-01, UTC taken as
// UT), as days since J2000.0: the time the ephemerides run on.
double ttDaysSinceJ2000(double utcSeconds);

}  // namespace quor::astronomy

#endif  // CALENDAR_ASTRONOMY_DELTAT_H
