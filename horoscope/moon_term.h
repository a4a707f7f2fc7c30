// A term of the Moon's longitude series (moon_series.h, generated): an
// amplitude times sin(phase + the sum of multiples of the arguments), the
// amplitude multiplied by t^power (Julian centuries of TT from J2000).
#ifndef HOROSCOPE_MOON_TERM_H
#define HOROSCOPE_MOON_TERM_H

#include <cstdint>

namespace quor::signs::moon {

// The arguments a term's multipliers count: ζ (the Moon's mean longitude
// from the equinox of date), Delaunay's D, l', l and F, and the mean
// longitudes of the eight planets.
inline constexpr int kArgumentCount = 13;

struct Term {
    std::int8_t multipliers[kArgumentCount];  // ζ, D, l', l, F, Mercury .. Neptune
    std::int8_t power;                        // [0, 2]
    // The main problem's terms take the Delaunay arguments with their whole
    // polynomials, the perturbations the linear part alone, as the series does.
    bool mainProblem;
    // Single precision keeps each term within 0.002" (the largest, 22639",
    // to 0.0013") and the table at 24 bytes a term in calendar.wasm.
    float arcseconds;
    float phaseDegrees;
};

}  // namespace quor::signs::moon

#endif  // HOROSCOPE_MOON_TERM_H
