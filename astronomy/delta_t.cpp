#include "delta_t.h"

#include <cmath>
#include <iterator>

#include "gregorian.h"

namespace quor::astronomy {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kTtMinusTai = 32.184;
constexpr int kFirstLeapSecondYear = 1972;  // UTC in whole SI seconds from 1972-01-01

// The polynomial of F. Espenak and J. Meeus, "Five Millennium Canon of Solar
// Eclipses: -1999 to +3000" (NASA/TP-2006-214141), section 2.6, for 1860 ..
// 1900: a fit to the observations of the nineteenth century.
double espenakMeeus1860(double y) {
    const double t = y - 1860;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * t * t * t * t +
           t * t * t * t * t / 233174;
}

// The same canon's polynomial for 1800 .. 1860.
double espenakMeeus1800(double y) {
    const double t = y - 1800;
    return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * t * t * t - 0.00037436 * t * t * t * t +
           0.0000121272 * t * t * t * t * t - 0.0000001699 * t * t * t * t * t * t +
           0.000000000875 * t * t * t * t * t * t * t;
}

// Observed ΔT at the start of the year, in seconds: The Astronomical Almanac's
// table of ΔT (pages K8-K9), as J. Meeus reprints it in Astronomical
// Algorithms (2nd ed., table 10.A) every second year to 1954, and every year
// from 1955, when atomic time began to keep ET. Linear between the rows.
struct Observed {
    int year;
    double seconds;
};
constexpr Observed kObserved[] = {
    {1900, -2.72}, {1902, -0.02}, {1904, 2.64},  {1906, 5.37},  {1908, 7.75},  {1910, 10.46}, {1912, 13.36},
    {1914, 16.01}, {1916, 18.24}, {1918, 20.25}, {1920, 21.16}, {1922, 22.41}, {1924, 23.49}, {1926, 23.86},
    {1928, 24.34}, {1930, 24.02}, {1932, 23.87}, {1934, 23.86}, {1936, 23.73}, {1938, 23.96}, {1940, 24.33},
    {1942, 25.30}, {1944, 26.24}, {1946, 27.28}, {1948, 28.25}, {1950, 29.15}, {1952, 29.97}, {1954, 30.72},
    {1955, 31.07}, {1956, 31.35}, {1957, 31.68}, {1958, 32.18}, {1959, 32.68}, {1960, 33.15}, {1961, 33.59},
    {1962, 34.00}, {1963, 34.47}, {1964, 35.03}, {1965, 35.73}, {1966, 36.54}, {1967, 37.43}, {1968, 38.29},
    {1969, 39.20}, {1970, 40.18}, {1971, 41.17}, {1972, 42.23},
};
static_assert(kObserved[std::size(kObserved) - 1].year == kFirstLeapSecondYear, "the observations reach the leap seconds");
static_assert([] {
    for (std::size_t i = 0; i + 1 < std::size(kObserved); ++i) {
        if (kObserved[i + 1].year <= kObserved[i].year) return false;
    }
    return true;
}(), "observed years ascend");

double observed(double y) {
    std::size_t i = 0;
    while (i + 2 < std::size(kObserved) && y >= kObserved[i + 1].year) ++i;
    const Observed& a = kObserved[i];
    const Observed& b = kObserved[i + 1];
    return a.seconds + (b.seconds - a.seconds) * (y - a.year) / (b.year - a.year);
}

// The decimal year of an instant, exact at each 1 January; and back.
double decimalYear(double utcSeconds) {
    const double days = std::floor(utcSeconds / kSecondsPerDay);
    const gregorian::Date date = gregorian::civilFromDays(static_cast<std::int64_t>(days));
    const double start = static_cast<double>(gregorian::daysFromCivil(date.year, 1, 1));
    const double length = gregorian::isLeapYear(date.year) ? 366 : 365;
    return static_cast<double>(date.year) + (utcSeconds / kSecondsPerDay - start) / length;
}

double utcSecondsOf(double decimalYear) {
    const double year = std::floor(decimalYear);
    const auto y = static_cast<std::int64_t>(year);
    const double length = gregorian::isLeapYear(y) ? 366 : 365;
    return (static_cast<double>(gregorian::daysFromCivil(y, 1, 1)) + (decimalYear - year) * length) * kSecondsPerDay;
}

// TAI − UTC from each UTC date on (IERS Bulletin C; the leap seconds of
// 1972-07-01 .. 2016-12-31 each at the end of the day before), the table
// ERFA's eraDat keeps, written here so that the library (the DLL, the
// WebAssembly module) needs no ERFA: tests/truecalendar/astronomy_test.cpp
// compares the two for every day of the era.
struct LeapSecond {
    int year, month;
    int taiMinusUtc;
};
constexpr LeapSecond kLeapSeconds[] = {
    {1972, 1, 10}, {1972, 7, 11}, {1973, 1, 12}, {1974, 1, 13}, {1975, 1, 14}, {1976, 1, 15}, {1977, 1, 16},
    {1978, 1, 17}, {1979, 1, 18}, {1980, 1, 19}, {1981, 7, 20}, {1982, 7, 21}, {1983, 7, 22}, {1985, 7, 23},
    {1988, 1, 24}, {1990, 1, 25}, {1991, 1, 26}, {1992, 7, 27}, {1993, 7, 28}, {1994, 7, 29}, {1996, 1, 30},
    {1997, 7, 31}, {1999, 1, 32}, {2006, 1, 33}, {2009, 1, 34}, {2012, 7, 35}, {2015, 7, 36}, {2017, 1, 37},
};
static_assert(kLeapSeconds[0].year == kFirstLeapSecondYear, "the table starts with the era");
static_assert([] {
    for (std::size_t i = 0; i + 1 < std::size(kLeapSeconds); ++i) {
        const LeapSecond& a = kLeapSeconds[i];
        const LeapSecond& b = kLeapSeconds[i + 1];
        if (b.year * 12 + b.month <= a.year * 12 + a.month || b.taiMinusUtc != a.taiMinusUtc + 1) return false;
    }
    return true;
}(), "one second more at each later date");

// TT − UTC in the leap-second era: 32.184 s + TAI − UTC of the UTC date.
double ttMinusUtc(double utcSeconds) {
    const double days = std::floor(utcSeconds / kSecondsPerDay);
    const gregorian::Date date = gregorian::civilFromDays(static_cast<std::int64_t>(days));
    int taiMinusUtc = kLeapSeconds[0].taiMinusUtc;
    for (const LeapSecond& leap : kLeapSeconds) {
        if (date.year * 12 + date.month >= leap.year * 12 + leap.month) taiMinusUtc = leap.taiMinusUtc;
    }
    return kTtMinusTai + taiMinusUtc;
}

// After the last measured year: a parabola with the long-term curvature of
// F. R. Stephenson, L. V. Morrison and C. Y. Hohenkerk, "Measurement of the
// Earth's rotation: 720 BC to AD 2015", Proc. R. Soc. A 472 (2016),
// ΔT'' = 65 s per century² (the tidal braking less the glacial rebound, a day
// lengthening by 1.78 ms per century), starting from the last measured ΔT and
// from its rate then. The rate is taken as zero: the day has stayed within a
// millisecond of 86 400 SI seconds since 2017 (no leap second since). Their
// parabola's own value today, and the Espenak–Meeus polynomials built on it,
// run 1.3 s a year ahead of that measured trend (about 73 s against 69.2 s
// in 2022); joined to today's value and rate the forecast gives 86 s in 2100
// and 311 s in 2300.
double forecast(double y) {
    const double lastMeasured = ttMinusUtc(utcSecondsOf(kLastMeasuredYear) - 1);
    const double centuries = (y - kLastMeasuredYear) / 100;
    return lastMeasured + 32.5 * centuries * centuries;
}

}  // namespace

double deltaTSeconds(double y) {
    if (y < 1860) return espenakMeeus1800(y);
    if (y < kObserved[0].year) return espenakMeeus1860(y);
    if (y < kFirstLeapSecondYear) return observed(y);
    if (y < kLastMeasuredYear) return ttMinusUtc(utcSecondsOf(y));
    return forecast(y);
}

double deltaTUncertaintySeconds(double y) {
    if (y < 1955) return 1.0;
    if (y < kFirstLeapSecondYear) return 0.1;
    if (y < kLastMeasuredYear) return 0.0;
    const double years = y - kLastMeasuredYear;
    return 1.5 * years + 3.25 * (years / 100) * (years / 100);
}

double ttDaysSinceJ2000(double utcSeconds) {
    constexpr double kJ2000UtcSeconds = 946728000;  // 2000-01-01 12:00:00
    const double y = decimalYear(utcSeconds);
    const double offset = y >= kFirstLeapSecondYear && y < kLastMeasuredYear ? ttMinusUtc(utcSeconds) : deltaTSeconds(y);
    return (utcSeconds + offset - kJ2000UtcSeconds) / kSecondsPerDay;
}

}  // namespace quor::astronomy
