#include "festival_rules.h"

#include <iterator>

#include "festival_table.h"

namespace quor::festivalrules {

namespace {

constexpr std::int32_t kDaysPerWeek = 7;

constexpr bool keptIn(const Festival& festival, std::int32_t year) {
    return (festival.firstYear == kAlways || year >= festival.firstYear) &&
           (festival.lastYear == kAlways || year <= festival.lastYear);
}

constexpr bool chosen(const Festival& festival, LittleNewYear choice) {
    if (festival.region == Region::MainlandNorth) return choice == LittleNewYear::North;
    if (festival.region == Region::MainlandSouth) return choice == LittleNewYear::South;
    return true;
}

bool fallsOn(const Festival& festival, const FestivalDay& day) {
    switch (festival.rule) {
        case Rule::Date: return festival.month == day.month && festival.day == day.day;
        case Rule::Weekday:
            if (festival.month != day.month || festival.weekday != day.weekday) return false;
            if (festival.week == kLastWeek) return day.day > day.monthLength - kDaysPerWeek;
            return (day.day - 1) / kDaysPerWeek + 1 == festival.week;
        case Rule::Lunar:
            return !day.isLeapMonth && festival.month == day.lunarMonth && festival.day == day.lunarDay;
        case Rule::NewYearsEve: return day.isNewYearsEve;
        case Rule::Term:
            return festival.month == day.month && day.days - festival.offset == day.termDayCount(day.year, festival.term);
    }
    return false;
}

}  // namespace

const Festival* festivalTable() { return generated::kFestivals; }
std::size_t festivalCount() { return std::size(generated::kFestivals); }

DayFestivals festivalsOf(const FestivalDay& day, LittleNewYear choice) {
    DayFestivals found;
    for (const Festival& festival : generated::kFestivals) {
        if (found.count < kMostFestivalsInADay && keptIn(festival, day.year) && chosen(festival, choice) &&
            fallsOn(festival, day)) {
            found.items[found.count++] = &festival;
        }
    }
    return found;
}

}  // namespace quor::festivalrules
