// The sun sign of a birth date without its time: the Sun keeps one sign
// through most days, and enters the next at a major term (中气) on one day a
// month, where a date alone leaves both signs possible.
#ifndef CLI_DAY_SUN_SIGN_H
#define CLI_DAY_SUN_SIGN_H

#include <cstdint>
#include <optional>
#include <string>

#include "dates.h"
#include "time_zone.h"

namespace quor::cli {

// The Sun entering a sign during the day.
struct SunIngress {
    int sign;                 // [0, 11]: 0 Aries .. 11 Pisces, the sign entered
    std::int64_t utcSeconds;  // the first second in it
    std::string term;         // the major term at that instant (春分), or empty
};

struct DaySunSign {
    Date date;
    std::int64_t startUtcSeconds;  // the day's first second on the zone's clock
    int sign;                      // [0, 11], the sign at the day's start
    std::optional<SunIngress> ingress;
};

// The day `date` on the zone's clock, with the signs `quorcal horoscope DATE
// HH:MM` gives at each of its times. Throws std::runtime_error when the
// library gives no signs.
DaySunSign daySunSignOf(Date date, const Zone& zone);

}  // namespace quor::cli

#endif  // CLI_DAY_SUN_SIGN_H
