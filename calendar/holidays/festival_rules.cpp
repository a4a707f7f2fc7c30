#include "festival_rules.h"

#include <iterator>

namespace quor::festivalrules {

namespace {

using festivals::DateFestival;
using festivals::WeekdayFestival;

constexpr const DateFestival* dateEntry(std::int8_t month, std::int8_t day) {
    for (const DateFestival& festival : festivals::kDateFestivals) {
        if (festival.month == month && festival.day == day) return &festival;
    }
    return nullptr;
}
constexpr const WeekdayFestival* ruleEntry(std::int8_t month, std::int8_t week, std::int8_t weekday) {
    for (const WeekdayFestival& rule : festivals::kWeekdayFestivals) {
        if (rule.month == month && rule.week == week && rule.weekday == weekday) return &rule;
    }
    return nullptr;
}

// The tables' entries the true calendar replaces.
constexpr const DateFestival* kOldSafetyDay = dateEntry(3, 25);
constexpr const WeekdayFestival* kOldPeaceDay = ruleEntry(9, 3, 2);
constexpr const WeekdayFestival* kOldDisasterDay = ruleEntry(10, 1, 3);
static_assert(std::string_view(kOldSafetyDay->name.utf8) == "全国中小学生安全教育日");
static_assert(std::string_view(kOldPeaceDay->name.utf8) == "国际和平日");
static_assert(std::string_view(kOldDisasterDay->name.utf8) == "国际减轻自然灾害日(减灾日)");

// The same names on their true days (the week and weekday of these entries
// are not read: the rules below place them).
constexpr WeekdayFestival kSafetyDay{3, festivals::kLastWeek, 1, false, kOldSafetyDay->name};
constexpr WeekdayFestival kPeaceDay{9, 3, 2, false, kOldPeaceDay->name};
constexpr WeekdayFestival kDisasterDay{10, 2, 3, false, kOldDisasterDay->name};

void add(festivals::GregorianFestivals& festivals, const WeekdayFestival& festival) {
    if (festivals.ruleCount < festivals::kMostRulesInAMonth) festivals.byRule[festivals.ruleCount++] = &festival;
}

}  // namespace

void applyTrueRules(festivals::GregorianFestivals& festivals, std::int64_t year, std::int32_t month, std::int32_t day,
                    std::int32_t weekday, std::int32_t monthLength) {
    if (festivals.onDate == kOldSafetyDay) festivals.onDate = nullptr;
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < festivals.ruleCount; ++i) {
        if (festivals.byRule[i] != kOldPeaceDay && festivals.byRule[i] != kOldDisasterDay) {
            festivals.byRule[kept++] = festivals.byRule[i];
        }
    }
    festivals.ruleCount = kept;

    constexpr std::int32_t kMonday = 1, kTuesday = 2, kWednesday = 3;
    if (month == 3 && year >= 1996 && weekday == kMonday && day > monthLength - 7) add(festivals, kSafetyDay);
    if (month == 9 && ((year >= 1982 && year <= 2001 && weekday == kTuesday && day >= 15 && day <= 21) ||
                       (year >= 2002 && day == 21))) {
        add(festivals, kPeaceDay);
    }
    if (month == 10 && ((year >= 1990 && year <= 2008 && weekday == kWednesday && day >= 8 && day <= 14) ||
                        (year >= 2009 && day == 13))) {
        add(festivals, kDisasterDay);
    }
}

}  // namespace quor::festivalrules
