#include "festival_rules.h"

#include <array>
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

// The festivals that can fall in a month, by their places in the table (in
// order): of a Gregorian month for the rules of the Gregorian calendar, of a
// lunar month for the lunar ones (除夕 in the twelfth), so that a day reads a
// handful of rules rather than the whole table.
constexpr std::size_t kFestivalCount = std::size(generated::kFestivals);
static_assert(kFestivalCount < 256);
struct Bucket {
    std::uint8_t count = 0;
    std::uint8_t places[kFestivalCount] = {};
};
constexpr bool isLunarRule(const Festival& festival) {
    return festival.rule == Rule::Lunar || festival.rule == Rule::NewYearsEve;
}
constexpr auto bucketsOf(bool lunarRules) {
    std::array<Bucket, 13> buckets{};
    for (std::size_t i = 0; i < kFestivalCount; ++i) {
        const Festival& festival = generated::kFestivals[i];
        if (isLunarRule(festival) != lunarRules) continue;
        Bucket& bucket = buckets[festival.month];
        bucket.places[bucket.count++] = static_cast<std::uint8_t>(i);
    }
    return buckets;
}
constexpr auto kGregorianBuckets = bucketsOf(false);
constexpr auto kLunarBuckets = bucketsOf(true);
static_assert([] {
    for (const Festival& festival : generated::kFestivals) {
        if (festival.month < 1 || festival.month > 12) return false;
    }
    return true;
}());

}  // namespace

const Festival* festivalTable() { return generated::kFestivals; }
std::size_t festivalCount() { return kFestivalCount; }

DayFestivals festivalsOf(const FestivalDay& day, LittleNewYear choice) {
    DayFestivals found;
    if (day.month < 1 || day.month > 12 || day.lunarMonth < 1 || day.lunarMonth > 12) return found;
    // The two buckets merged in the table's order.
    const Bucket& gregorian = kGregorianBuckets[day.month];
    const Bucket& lunar = kLunarBuckets[day.lunarMonth];
    for (std::int32_t g = 0, l = 0; g < gregorian.count || l < lunar.count;) {
        const bool takeGregorian = l == lunar.count || (g < gregorian.count && gregorian.places[g] < lunar.places[l]);
        const Festival& festival = generated::kFestivals[takeGregorian ? gregorian.places[g++] : lunar.places[l++]];
        if (found.count < kMostFestivalsInADay && keptIn(festival, day.year) && chosen(festival, choice) &&
            fallsOn(festival, day)) {
            found.items[found.count++] = &festival;
        }
    }
    return found;
}

}  // namespace quor::festivalrules
