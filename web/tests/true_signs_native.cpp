// The true signs by the tables' astronomy, for the fixture
// tests/fixtures/true_signs.txt (see make_true_signs.mjs): reads lines
// "YEAR MONTH DAY HOUR MINUTE" of Beijing time, writes "SUN MOON" (0 = Aries)
// for each: the Sun's sign from ERFA's apparent longitude, the Moon's from the
// complete ELP 2000-82B (astronomy/elp_moon.cpp, libnova), the Moon the
// library's truncated series must agree with.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "delta_t.h"
#include "gregorian.h"
#include "longitudes.h"

namespace {

int signAt(double longitudeRadians) {
    constexpr double kPi = 3.14159265358979323846;
    return static_cast<int>(std::floor(longitudeRadians * 180 / kPi / 30)) % 12;
}

}  // namespace

int main() {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    while (std::scanf("%d %d %d %d %d", &year, &month, &day, &hour, &minute) == 5) {
        const std::int64_t seconds = quor::gregorian::daysFromCivil(year, month, day) * quor::gregorian::kSecondsPerDay +
                                     (hour * 60 + minute - 8 * 60) * std::int64_t{60};
        const quor::astronomy::Longitudes at =
            quor::astronomy::apparentLongitudes(quor::astronomy::ttDaysSinceJ2000(static_cast<double>(seconds)));
        std::printf("%d %d\n", signAt(at.sun), signAt(at.moon));
    }
    return 0;
}
