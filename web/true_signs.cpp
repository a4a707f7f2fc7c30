// The true signs of a birth for JavaScript: the signs of the ecliptic the Sun
// and the Moon stood in at an instant, from the same astronomy as quorcal's
// horoscope: the Sun from ERFA (compiled into the module from Debian's
// source package), the Moon the library's (horoscope/true_moon.h), the same ΔT.
#include <cmath>
#include <cstdint>

#include "delta_t.h"
#include "longitudes.h"
#include "true_moon.h"
#include "true_sign_names.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerSign = 30;
constexpr std::int32_t kSignCount = 12;

// 0 (Aries) .. 11 (Pisces): the 30° span holding an apparent longitude of date.
std::int32_t signAt(double longitudeRadians) {
    const double degrees = longitudeRadians * 180 / kPi;
    return static_cast<std::int32_t>(std::floor(degrees / kDegreesPerSign)) % kSignCount;
}

}  // namespace

// The sun sign times 16 plus the moon sign at a UTC instant (seconds since
// 1970-01-01; the Moon's at the whole second).
extern "C" std::int32_t trueSigns(double utcSeconds) {
    namespace astronomy = quor::astronomy;
    const double sun = astronomy::apparentSunLongitude(astronomy::ttDaysSinceJ2000(utcSeconds));
    return signAt(sun) * 16 + quor::signs::moonSignIndexAt(static_cast<std::int64_t>(std::floor(utcSeconds)));
}

// The names of sign `index` [0, 11] (0 = Aries), from the library's one table
// of them: its Chinese name (english 0) or its English one, NUL-terminated
// UTF-8; empty for another index.
extern "C" const char* trueSignName(std::int32_t index, std::int32_t english) {
    if (index < 0 || index >= kSignCount) return "";
    const quor::signs::SignName& name = quor::signs::kTrueSignNames[index];
    return english != 0 ? name.english.data() : name.chinese.data();
}
