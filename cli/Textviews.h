// The text forms of quorcal's reports, in the codec's output encoding.
#ifndef CLI_TEXTVIEWS_H
#define CLI_TEXTVIEWS_H

#include <optional>
#include <string>

#include "Dates.h"
#include "Dayfacts.h"
#include "Textcodec.h"

struct GridStyle {
    bool mondayFirst = false;
    std::optional<Date> highlighted;  // today, shown in reverse video
};

std::string dayView(const TextCodec& codec, const DayFacts& facts);
std::string monthView(const TextCodec& codec, YearMonth month, const GridStyle& style);

// How a year's month grids stand: so many side by side, their cells so wide.
struct YearLayout {
    int monthsPerRow = 1;
    int cellColumns = 8;
};
// The layout for an output so many columns wide (none for a file or pipe),
// with monthsPerRow months a row, or, for 0, the most that fit in whole rows
// (12, 6, 4, 3, 2 or 1). Cells are 8 columns wide, 7 when that lets the
// months fit.
YearLayout yearLayout(std::optional<int> outputColumns, int monthsPerRow);
std::string yearView(const TextCodec& codec, int year, const GridStyle& style, YearLayout layout);
std::string horoscopeView(const TextCodec& codec, Date birthDate, int hour, int minute, const HoroscopeFacts& facts);

// The grid shows one short text under each day, the first of these that the
// day has: the lunar festival, the solar term, the lunar month's name (on the
// month's first day), the first Gregorian festival, and the lunar day.
std::string cellText(const TextCodec& codec, const DayFacts& facts);

#endif  // CLI_TEXTVIEWS_H
