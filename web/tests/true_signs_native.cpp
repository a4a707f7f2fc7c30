// The true signs as a native build computes them, for the fixture
// tests/fixtures/true_signs.txt (see make_true_signs.mjs): reads lines
// "YEAR MONTH DAY HOUR MINUTE" of Beijing time, writes "SUN MOON" (0 = Aries)
// for each, by web/true_signs.cpp over Debian's liberfa.
#include <cstdint>
#include <cstdio>

#include "gregorian.h"

extern "C" std::int32_t trueSigns(double utcSeconds);

int main() {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    while (std::scanf("%d %d %d %d %d", &year, &month, &day, &hour, &minute) == 5) {
        const std::int64_t seconds = quor::gregorian::daysFromCivil(year, month, day) * quor::gregorian::kSecondsPerDay +
                                     (hour * 60 + minute - 8 * 60) * std::int64_t{60};
        const std::int32_t signs = trueSigns(static_cast<double>(seconds));
        std::printf("%d %d\n", signs >> 4, signs & 15);
    }
    return 0;
}
