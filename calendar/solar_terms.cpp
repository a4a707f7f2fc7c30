#include "solar_terms.h"

#include <array>

#include "gregorian.h"

namespace quor::solarterms {

namespace {

// The mean year, 365.24219878125 days, written in milliseconds.
constexpr double kMeanYearMilliseconds = 31556925974.7;
// The model turns milliseconds into seconds by multiplying by 0.001. For 360
// of the 3,624 terms of 1900-2050 that product differs in its last bit from
// the quotient by 1000, but never in the whole second the day is read from.
constexpr double kSecondsPerMillisecond = 0.001;
constexpr double kFirstTermSeconds = -2208549300.0;  // 小寒 1900: 1900-01-06 02:05:00 UTC
constexpr std::int32_t kModelFirstYear = 1900;
constexpr std::int32_t kSecondsPerMinute = 60;

// Minutes by which term n follows 小寒 of the same year.
constexpr std::int32_t kTermMinutes[kTermCount] = {
    0,      21208,  42467,  63836,  85337,  107014, 128867, 150921,
    173149, 195551, 218072, 240693, 263343, 285989, 308563, 331033,
    353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758,
};

constexpr std::int32_t modelTermDay(std::int32_t year, std::int32_t n) {
    // Any int year stays far inside the range of a 64-bit second count (|seconds| < 7e16).
    const double seconds = (static_cast<double>(year) - kModelFirstYear) * kMeanYearMilliseconds *
                               kSecondsPerMillisecond +
                           kTermMinutes[n] * kSecondsPerMinute + kFirstTermSeconds;
    return gregorian::utcDateOfSeconds(static_cast<std::int64_t>(seconds)).day;  // truncated toward zero
}

// The model's days for the years the exports serve, worked out by the
// compiler in IEEE double arithmetic: every build, whatever its floating-point
// unit, answers these years with the same days.
constexpr std::int32_t kTableFirstYear = 1900;
constexpr std::int32_t kTableLastYear = 2050;
constexpr auto kTermDays = [] {
    std::array<std::array<std::int8_t, kTermCount>, kTableLastYear - kTableFirstYear + 1> days{};
    for (std::int32_t year = kTableFirstYear; year <= kTableLastYear; ++year) {
        for (std::int32_t n = 0; n < kTermCount; ++n) {
            days[year - kTableFirstYear][n] = static_cast<std::int8_t>(modelTermDay(year, n));
        }
    }
    return days;
}();
static_assert(kTermDays[2006 - kTableFirstYear][kStartOfSpring] == 4 && kTermDays[2009 - kTableFirstYear][2] == 3);

}  // namespace

std::int32_t meanTermDay(std::int32_t year, std::int32_t n) {
    if (n < 0 || n >= kTermCount) return 0;
    if (year >= kTableFirstYear && year <= kTableLastYear) return kTermDays[year - kTableFirstYear][n];
    return modelTermDay(year, n);
}

}  // namespace quor::solarterms
