#include "festivals.h"

#include <array>
#include <iterator>

#include "gregorian.h"

namespace quor::festivals {

namespace {

constexpr std::int32_t kFriday = 5;
constexpr std::int32_t kDaysPerWeek = 7;

// Index tables by month and day: -1 where no festival falls.
template <typename Festival, std::size_t Count>
constexpr auto indexByMonthAndDay(const Festival (&table)[Count]) {
    std::array<std::array<std::int8_t, 32>, 13> index{};
    for (auto& days : index) {
        for (auto& entry : days) entry = -1;
    }
    for (std::size_t i = 0; i < Count; ++i) index[table[i].month][table[i].day] = static_cast<std::int8_t>(i);
    return index;
}
constexpr auto kDateFestivalIndex = indexByMonthAndDay(kDateFestivals);
constexpr auto kLunarFestivalIndex = indexByMonthAndDay(kLunarFestivals);

// The weekday rules of each month, as a range of kWeekdayFestivals (which is
// in month order).
struct RuleRange {
    std::int8_t begin, end;
};
constexpr auto kRulesOfMonth = [] {
    std::array<RuleRange, 13> ranges{};
    for (std::size_t i = std::size(kWeekdayFestivals); i-- > 0;) {
        RuleRange& range = ranges[kWeekdayFestivals[i].month];
        if (range.end == 0) range.end = static_cast<std::int8_t>(i + 1);
        range.begin = static_cast<std::int8_t>(i);
    }
    return ranges;
}();

// --- What the compiler checks of the tables ----------------------------------

template <typename Festival, std::size_t Count>
constexpr bool ascendingAndUnique(const Festival (&table)[Count]) {
    for (std::size_t i = 1; i < Count; ++i) {
        const int before = table[i - 1].month * 100 + table[i - 1].day;
        const int after = table[i].month * 100 + table[i].day;
        if (before >= after) return false;
    }
    return true;
}
static_assert(std::size(kDateFestivals) == 101 && ascendingAndUnique(kDateFestivals));
static_assert([] {
    for (const DateFestival& festival : kDateFestivals) {
        if (!gregorian::isRealDate(2000, festival.month, festival.day)) return false;
    }
    return true;
}());

static_assert(std::size(kLunarFestivals) == 15);
static_assert([] {
    for (std::size_t i = 0; i < std::size(kLunarFestivals); ++i) {
        const LunarFestival& festival = kLunarFestivals[i];
        const bool eve = festival.month == 1 && festival.day == kNewYearsEve;
        if (!eve && (festival.month < 1 || festival.month > 12 || festival.day < 1 || festival.day > 30)) return false;
        if (kLunarFestivalIndex[festival.month][festival.day] != static_cast<std::int8_t>(i)) return false;  // unique
    }
    return true;
}());

static_assert(std::size(kWeekdayFestivals) == 11);
static_assert([] {
    for (const WeekdayFestival& rule : kWeekdayFestivals) {
        if (rule.month < 1 || rule.month > 12 || rule.week < 1 || rule.week > kLastWeek || rule.weekday < 0 ||
            rule.weekday > 6) {
            return false;
        }
    }
    for (std::size_t i = 1; i < std::size(kWeekdayFestivals); ++i) {
        if (kWeekdayFestivals[i - 1].month > kWeekdayFestivals[i].month) return false;  // month order
    }
    for (const RuleRange& range : kRulesOfMonth) {
        if (range.end - range.begin > kMostRulesInAMonth) return false;
    }
    return true;
}());

// The days of a month on which a weekday rule can fall, in a month of 28 to 31 days.
constexpr bool ruleCanFallOn(const WeekdayFestival& rule, std::int32_t day) {
    if (rule.week == kLastWeek) return day >= 28 - 6;
    return day > kDaysPerWeek * (rule.week - 1) && day <= kDaysPerWeek * rule.week;
}

// The longest festival text any day can have, in bytes without the NUL: the
// date's name, every rule for the same weekday that can fall on the day, and
// the Friday the 13th, each with its blank.
constexpr std::size_t longestJoinedText(text::Encoding encoding) {
    std::size_t longest = 0;
    for (std::int32_t month = 1; month <= 12; ++month) {
        for (std::int32_t day = 1; day <= 31; ++day) {
            for (std::int32_t weekday = 0; weekday < kDaysPerWeek; ++weekday) {
                std::size_t size = 0;
                const std::int8_t onDate = kDateFestivalIndex[month][day];
                if (onDate >= 0) size += text::length(kDateFestivals[onDate].name.in(encoding)) + 1;
                for (const WeekdayFestival& rule : kWeekdayFestivals) {
                    if (rule.month == month && rule.weekday == weekday && ruleCanFallOn(rule, day)) {
                        size += text::length(rule.name.in(encoding)) + 1;
                    }
                }
                if (day == 13 && weekday == kFriday) size += text::length(kBlackFriday.in(encoding)) + 1;
                if (size > longest) longest = size;
            }
        }
    }
    return longest;
}
static_assert(longestJoinedText(text::Encoding::Gbk) == kGbkFestivalTextSize - 1);
static_assert(longestJoinedText(text::Encoding::Utf8) < kUtf8FestivalTextSize);

// The day of a month (of `length` days, starting on weekday firstWeekday)
// named by a weekday rule.
std::int32_t ruleDay(const WeekdayFestival& rule, std::int32_t firstWeekday, std::int32_t length) {
    if (rule.week != kLastWeek) {
        const std::int32_t firstMatch = 1 + gregorian::floorMod(rule.weekday - firstWeekday, kDaysPerWeek);
        return firstMatch + kDaysPerWeek * (rule.week - 1);
    }
    const std::int32_t lastWeekday = (firstWeekday + length - 1) % kDaysPerWeek;
    return length - gregorian::floorMod(lastWeekday - rule.weekday, kDaysPerWeek);
}

}  // namespace

GregorianFestivals gregorianFestivals(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (month < 1 || month > 12) return {};
    return gregorianFestivals(year, month, day, gregorian::weekdayOf(year, month, 1));
}

GregorianFestivals gregorianFestivals(std::int32_t year, std::int32_t month, std::int32_t day,
                                      std::int32_t firstWeekday) {
    GregorianFestivals festivals;
    if (month < 1 || month > 12 || day < 1 || day > 31 || firstWeekday < 0 || firstWeekday > 6) return festivals;

    const std::int8_t onDate = kDateFestivalIndex[month][day];
    if (onDate >= 0) festivals.onDate = &kDateFestivals[onDate];

    const std::int32_t length = gregorian::monthLength(year, month);
    for (std::int32_t i = kRulesOfMonth[month].begin; i < kRulesOfMonth[month].end; ++i) {
        const WeekdayFestival& rule = kWeekdayFestivals[i];
        if (ruleDay(rule, firstWeekday, length) == day) festivals.byRule[festivals.ruleCount++] = &rule;
    }

    festivals.blackFriday = day == 13 && gregorian::floorMod(firstWeekday + 12, kDaysPerWeek) == kFriday;
    return festivals;
}

void appendNames(text::TextWriter& out, const GregorianFestivals& festivals, text::Encoding encoding) {
    forEachEntry(festivals, [&](const text::Name& name) { return out.append(name.in(encoding)) && out.append(" "); });
}

const LunarFestival* lunarFestival(std::int32_t month, std::int32_t day) {
    if (month < 1 || month > 12 || day < kNewYearsEve || day > 30) return nullptr;
    const std::int8_t index = kLunarFestivalIndex[month][day];
    return index >= 0 ? &kLunarFestivals[index] : nullptr;
}

}  // namespace quor::festivals
