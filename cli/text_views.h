// The text forms of quorcal's reports, in the codec's output encoding.
#ifndef CLI_TEXTVIEWS_H
#define CLI_TEXTVIEWS_H

#include <optional>
#include <string>
#include <vector>

#include "birth_signs.h"
#include "dates.h"
#include "day_facts.h"
#include "day_sun_sign.h"
#include "text_codec.h"
#include "time_zone.h"
#include "festival_choice.h"

namespace quor::cli {


struct GridStyle {
    bool mondayFirst = false;
    std::optional<Date> highlighted;  // today, shown in reverse video
    FestivalChoice festivals = FestivalChoice::Major;
};

// The day report; given the classic report of the day (--compare-classic),
// a true day's view ends in a line with what it says where it differs.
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
// The true signs, and the library's after them when given (--compare-classic).
std::string horoscopeView(const TextCodec& codec, const Birth& birth, const TrueSigns& signs,
                          const LibrarySigns* library);
// The sun sign of a date alone; where the Sun enters another sign that day,
// both, with the instant on the zone's clock.
std::string daySunSignView(const TextCodec& codec, const DaySunSign& day, const quor::cli::Zone& zone);
// The 24 terms of a year, one a line, at their clock time in the zone.
std::string termsView(const TextCodec& codec, int year, const std::vector<TermFacts>& terms,
                      const quor::cli::Zone& zone);

// What a grid cell shows under the day's number: the first of these that the
// day has (festivals as `festivals` chooses):
//   1. the lunar festival (春节, 中秋节)
//   2. the solar term (立春, 清明)
//   3. the lunar month's name, on the month's first day (闰七月)
//   4. the first major Gregorian festival (国庆节, 圣诞节), or with
//      FestivalChoice::All the first Gregorian festival of any kind
//   5. the lunar day (初二, 十五)
// A term is never hidden: when a lunar festival has the text, the term
// stands beside the day's number (termBesideNumber).
struct CellTexts {
    std::string text;
    std::string termBesideNumber;
};
CellTexts cellTexts(const TextCodec& codec, const DayFacts& facts, FestivalChoice festivals);

}  // namespace quor::cli

#endif  // CLI_TEXTVIEWS_H
