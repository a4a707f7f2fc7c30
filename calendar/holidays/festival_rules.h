// The festivals of the true calendar, from their data file
// (calendar/festivals.txt, compiled into calendar/festival_table.h by
// make_festival_table): each with its rule, the years it was kept, where it is
// kept and its kind. The old exports keep their own tables (festivals.h).
#ifndef CALENDAR_HOLIDAYS_FESTIVAL_RULES_H
#define CALENDAR_HOLIDAYS_FESTIVAL_RULES_H

#include <cstddef>
#include <cstdint>

namespace quor::festivalrules {

enum class Rule : std::uint8_t {
    Date,         // month, day: a Gregorian date
    Weekday,      // month, week [1, 4] or kLastWeek, weekday (0 = Sunday)
    Lunar,        // month, day: a lunar date outside leap months
    NewYearsEve,  // the last day of the lunar year
    Term,         // term [0, 23] (0 = 小寒), offset days from its day
};
inline constexpr std::int8_t kLastWeek = 5;

enum class Region : std::uint8_t { Mainland, MainlandNorth, MainlandSouth, International, Western };
enum class Kind : std::uint8_t { Statutory, Traditional, Commemorative, Observance };

inline constexpr std::int16_t kAlways = 0;  // firstYear and lastYear of a festival kept throughout

struct Festival {
    const char* id;         // stable ASCII identifier: spring_festival, mid_autumn
    const char* name;       // UTF-8, the full name
    const char* shortName;  // UTF-8, what a month's grid shows
    Rule rule;
    std::int8_t month;    // [1, 12] (of the term's day for Term)
    std::int8_t day;      // [1, 31] for Date and Lunar
    std::int8_t week;     // Weekday
    std::int8_t weekday;  // Weekday
    std::int8_t term;     // Term
    std::int8_t offset;   // Term
    std::int16_t firstYear, lastYear;  // kAlways where open
    Region region;
    Kind kind;
    bool major;  // shown by a month's grid
};

// 小年: 腊月廿三 in the north, 廿四 in the south.
enum class LittleNewYear : std::uint8_t { North, South };
inline constexpr LittleNewYear kDefaultLittleNewYear = LittleNewYear::North;

// The festivals of the data file, in its order; count() of them.
const Festival* festivalTable();
std::size_t festivalCount();

// What of a day the festival rules read.
struct FestivalDay {
    std::int32_t year, month, day;  // Gregorian
    std::int32_t weekday;           // 0 = Sunday
    std::int32_t monthLength;       // of the Gregorian month
    std::int64_t days;              // the day count
    std::int32_t lunarMonth, lunarDay;
    bool isLeapMonth, isNewYearsEve;
    std::int64_t (*termDayCount)(std::int32_t year, std::int32_t n);  // the day count of term n of a year
};

// The festivals of a day that are kept in its year, in the data file's
// order. The data file keeps every day's count within kMostFestivalsInADay
// (a test walks every day of 1900-2300).
inline constexpr std::int32_t kMostFestivalsInADay = 6;
struct DayFestivals {
    const Festival* items[kMostFestivalsInADay] = {};
    std::int32_t count = 0;
};
DayFestivals festivalsOf(const FestivalDay& day, LittleNewYear choice = kDefaultLittleNewYear);

// Whether a festival is a traditional one of the lunar calendar or of the
// terms (春节, 寒食节): a day's "lunar festival" in the reports.
constexpr bool isLunarFestival(const Festival& festival) {
    return festival.kind == Kind::Traditional && festival.region != Region::Western &&
           festival.region != Region::International;
}

// The day's lunar festival, shown apart from the others: its first
// traditional festival of the lunar calendar or of the terms; nullptr for none.
constexpr const Festival* lunarFestivalOf(const DayFestivals& festivals) {
    for (std::int32_t i = 0; i < festivals.count; ++i) {
        if (isLunarFestival(*festivals.items[i])) return festivals.items[i];
    }
    return nullptr;
}

// Calls visit(festival) for each festival of the day but its lunar festival, in order.
template <typename Visit>
constexpr void forEachOtherFestival(const DayFestivals& festivals, Visit&& visit) {
    const Festival* lunar = lunarFestivalOf(festivals);
    for (std::int32_t i = 0; i < festivals.count; ++i) {
        if (festivals.items[i] != lunar) visit(*festivals.items[i]);
    }
}

}  // namespace quor::festivalrules

#endif  // CALENDAR_HOLIDAYS_FESTIVAL_RULES_H
