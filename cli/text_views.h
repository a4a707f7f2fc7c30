// The text forms of quorcal's reports, in the codec's output encoding.
#ifndef CLI_TEXTVIEWS_H
#define CLI_TEXTVIEWS_H

#include <optional>
#include <string>
#include <vector>

#include "birth_signs.h"
#include "dates.h"
#include "day_facts.h"
#include "text_codec.h"

namespace quor::cli {

struct GridStyle {
    bool mondayFirst = false;
    std::optional<Date> highlighted;  // today, shown in reverse video
};

// The day report; a true day's view ends in a line with what the classic
// calendar says where it says otherwise (classic: its report of the day).
std::string dayView(const TextCodec& codec, const DayFacts& facts, const std::optional<DayFacts>& classic);
std::string monthView(const TextCodec& codec, YearMonth month, CalendarKind calendar, const GridStyle& style);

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
std::string yearView(const TextCodec& codec, int year, CalendarKind calendar, const GridStyle& style,
                     YearLayout layout);
// The library's signs alone, as QuorHoroscope gives them.
std::string classicHoroscopeView(const TextCodec& codec, const Birth& birth, const LibrarySigns& library);
// The true signs, with the library's after them.
std::string horoscopeView(const TextCodec& codec, const Birth& birth, const TrueSigns& signs,
                          const LibrarySigns& library);
// The 24 terms of a year, one a line, at their clock time in the zone.
std::string termsView(const TextCodec& codec, int year, const std::vector<TermFacts>& terms,
                      int offsetMinutes);

// The grid shows one short text under each day, the first of these that the
// day has: the lunar festival, the solar term, the lunar month's name (on the
// month's first day), the first Gregorian festival, and the lunar day.
std::string cellText(const TextCodec& codec, const DayFacts& facts);

}  // namespace quor::cli

#endif  // CLI_TEXTVIEWS_H
