// ΔT = TT − UT: how far the uniform time of the ephemerides runs ahead of the
// time kept by the Earth's rotation. The one place the calendar takes it from.
//
// Civil time is UTC (UT before 1972), so what the event finders need is the
// offset of TT from the clock the instants are written in:
// - before 1900: the Espenak–Meeus polynomial (only the year before the
//   tables' first one needs it);
// - 1900 .. 1972: the observed annual ΔT of The Astronomical Almanac;
// - 1972 .. kLastMeasuredYear: TT − UTC exactly, 32.184 s + the leap seconds
//   (TAI − UTC, the leap seconds of IERS Bulletin C);
// - after it: the long-term parabola of Stephenson, Morrison and Hohenkerk
//   (2016), 32.5 s per century², continued from the last measured value and
//   rate (see delta_t.cpp for why).
#ifndef CALENDAR_ASTRONOMY_DELTAT_H
#define CALENDAR_ASTRONOMY_DELTAT_H

namespace quor::astronomy {

// The leap-second table is taken as final up to the start of this year:
// TT − UTC has been 69.184 s since 2017-01-01 and no leap second had been
// announced past it when the tables were last generated.
inline constexpr int kLastMeasuredYear = 2027;

// ΔT in seconds at a decimal year (2000.0 = the start of 2000), from 1800 on;
// from 1972 to kLastMeasuredYear it is TT − UTC.
double deltaTSeconds(double decimalYear);

// How far ΔT of a year may be from the truth, in seconds. 1 s for the optical
// observations before 1955 (the almanac's table and Stephenson, Morrison and
// Hohenkerk's spline part by up to that), 0.1 s for 1955 .. 1972 (atomic
// time; UT then kept within 0.1 s of UT2), nothing in the leap-second era.
// After it, 1.5 s for each year plus a tenth of the parabola's curvature: the
// day is now 3.3 ms shorter than the tidal trend says, the most in the
// record, and has swung between 2.7 ms below and 2.1 ms above it since 1870
// (1870s, 1910s), so over the coming decades it may come back by up to 4 ms,
// 1.5 s of ΔT a year. That is 46 s by 2057, 106 s by 2097, 434 s by 2300.
double deltaTUncertaintySeconds(double decimalYear);

// Terrestrial Time of a UTC instant (seconds since 1970-01-01), as days since
// J2000.0: the time the ephemerides run on.
double ttDaysSinceJ2000(double utcSeconds);

}  // namespace quor::astronomy

#endif  // CALENDAR_ASTRONOMY_DELTAT_H
