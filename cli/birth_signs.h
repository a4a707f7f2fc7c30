// The Western signs of a birth: the library's (QuorHoroscope, by fixed date
// ranges and the lunar day) and the true ones, the signs of the ecliptic the
// Sun and the Moon stood in at the birth instant.
#ifndef CLI_BIRTHSIGNS_H
#define CLI_BIRTHSIGNS_H

#include <cstdint>
#include <string>

#include "dates.h"

namespace quor::cli {

struct Birth {
    Date date{};
    int hour = 0, minute = 0;  // the clock time as given
    // The true signs' birth instant: the zone the clock was read in, the
    // offset from UTC its clock had then and that offset's abbreviation (EDT;
    // empty for a fixed offset).
    std::string zone;
    int offsetSeconds = kBeijingOffsetMinutes * 60;
    std::string abbreviation;
    std::int64_t utcSeconds = 0;
};

// QuorHoroscope's answer: Chinese names in GBK.
struct LibrarySigns {
    std::string sunCn, sunEn, moonCn, moonEn;
};

// The sign a body stands in: index 0 (Aries) .. 11 (Pisces), the 30° span
// of apparent ecliptic longitude of date holding its longitude.
struct TrueSign {
    int index;
    double longitudeDegrees;
};

struct TrueSigns {
    TrueSign sun, moon;
};

// Throws std::runtime_error when the library gives no signs.
LibrarySigns librarySignsOf(const Birth& birth);
TrueSigns trueSignsOf(const Birth& birth);

// A true sign's names, UTF-8 in the mainland's words (白羊座) and English
// (Aries).
std::string signNameCn(int index);
std::string signNameEn(int index);

}  // namespace quor::cli

#endif  // CLI_BIRTHSIGNS_H
