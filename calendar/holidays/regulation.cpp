#include "regulation.h"

#include <array>
#include <optional>

#include "lunar_date.h"
#include "true_calendar.h"

namespace quor::holidays {

namespace {

using gregorian::daysFromCivil;

// The versions of the 全国年节及纪念日放假办法, each from the day it took effect:
//   1949-12-23 (政务院): 新年 1 day (1-1), 春节 3 days (正月初一 .. 初三),
//       劳动节 1 day (5-1), 国庆纪念日 2 days (10-1, 10-2).
//   1999-09-18 (国务院令第270号): 劳动节 3 days (5-1 .. 5-3), 国庆节 3 days
//       (10-1 .. 10-3); 元旦 and 春节 as before.
//   2008-01-01 (国务院令第513号, of 2007-12-14): 劳动节 back to 1 day; 春节 from
//       除夕 (除夕, 初一, 初二); new: 清明节 on the day of the 清明 term, 端午节
//       (五月初五), 中秋节 (八月十五), each 1 day.
//   2014-01-01 (国务院令第644号, of 2013-12-11): 春节 初一 .. 初三 again.
//   2025-01-01 (国务院令第795号, of 2024-11-10): 春节 4 days from 除夕
//       (除夕 .. 初三), 劳动节 2 days (5-1, 5-2).
// Lunar days are those of the true calendar; a leap month holds none of them.
//
// The days made up (补假), for the years no notice arranges:
//   1949: "如逢星期日，应在次日补假": a holiday on a Sunday is made up on the
//       next day (the next that is no holiday and no Sunday);
//   1999 onwards, Article 6: "全体公民放假的假日，如果适逢星期六、星期日，应当
//       在工作日补假": a holiday on a Saturday or Sunday is made up on a working
//       day, the first after it that is not already a holiday or made up.
// No version says what becomes of 中秋节 on a day of 国庆节 (八月十五 on
// 10-01 .. 10-03: 2009, 2020, 2028, 2031, 2039, ...); the notices of 2009 and
// 2020 kept both ("国庆节、中秋节：10月1日至8日放假调休，共8天", a day more
// than 国庆节 alone), so the day is made up like one on a weekend.
enum class Version { V1949, V1999, V2008, V2014, V2025 };

constexpr std::int64_t k1999 = daysFromCivil(1999, 9, 18);
constexpr std::int64_t k2008 = daysFromCivil(2008, 1, 1);
constexpr std::int64_t k2014 = daysFromCivil(2014, 1, 1);
constexpr std::int64_t k2025 = daysFromCivil(2025, 1, 1);

constexpr Version versionOf(std::int64_t day) {
    if (day >= k2025) return Version::V2025;
    if (day >= k2014) return Version::V2014;
    if (day >= k2008) return Version::V2008;
    if (day >= k1999) return Version::V1999;
    return Version::V1949;
}

// The 春节 days of a version, as offsets from 正月初一 (-1 is 除夕).
struct Span {
    std::int32_t first, last;
};
constexpr Span springFestival(Version version) {
    switch (version) {
        case Version::V2008: return {-1, 1};
        case Version::V2025: return {-1, 2};
        default: return {0, 2};
    }
}
constexpr std::int32_t labourDays(Version version) {
    switch (version) {
        case Version::V1999: return 3;
        case Version::V2025: return 2;
        default: return 1;
    }
}
constexpr std::int32_t nationalDays(Version version) { return version == Version::V1949 ? 2 : 3; }
constexpr bool hasLunarFestivalsAndQingming(Version version) { return version >= Version::V2008; }

std::int32_t lunarDay(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::optional<std::int64_t> date = lunar::fromLunar(truecal::kLunarYears, {year, month, day, false});
    return date ? static_cast<std::int32_t>(*date) : 0;  // every served lunar year has both months
}

bool statutoryAmong(const YearHolidays& holidays, std::int64_t day) {
    for (std::int32_t i = 0; i < holidays.count; ++i) {
        if (holidays.days[i] == day) return true;
    }
    return false;
}

// Whether a statutory day is to be made up by the version in force on it.
bool needsMakingUp(std::int64_t day) {
    const std::int32_t weekday = gregorian::weekdayOfDays(day);
    if (versionOf(day) == Version::V1949) return weekday == 0;
    return weekday == 0 || weekday == 6;
}

// The made-up days of a year's statutory days (and of 中秋节 on 国庆节), in
// the order of the days they make up, each on the first day after it that is
// no rest day of the week, no statutory day and not made up already.
void addMadeUpDays(YearHolidays& holidays, std::optional<std::int64_t> sharedMidAutumn) {
    std::array<std::int32_t, 14> order{};  // the statutory days' indices in date order (at most 14: inserted)
    for (std::int32_t i = 0; i < holidays.count; ++i) {
        std::int32_t at = i;
        for (; at > 0 && holidays.days[order[at - 1]] > holidays.days[i]; --at) order[at] = order[at - 1];
        order[at] = i;
    }
    const auto madeUpAlready = [&holidays](std::int64_t day) {
        for (std::int32_t i = 0; i < holidays.madeUpCount; ++i) {
            if (holidays.madeUpDays[i] == day) return true;
        }
        return false;
    };
    const auto makeUp = [&](std::int64_t from, Holiday holiday) {
        std::int64_t day = from + 1;
        while (isWeekend(day) || statutoryAmong(holidays, day) || madeUpAlready(day)) ++day;
        holidays.madeUpDays[holidays.madeUpCount] = static_cast<std::int32_t>(day);
        holidays.madeUpHolidays[holidays.madeUpCount++] = holiday;
        const gregorian::Date date = gregorian::civilFromDays(day);
        holidays.monthDays[date.month - 1] |= 1u << date.day;
    };
    for (std::int32_t n = 0; n < holidays.count; ++n) {
        const std::int32_t i = order[n];
        if (needsMakingUp(holidays.days[i])) makeUp(holidays.days[i], holidays.holidays[i]);
        if (holidays.days[i] == sharedMidAutumn) makeUp(*sharedMidAutumn, Holiday::MidAutumn);
    }
}

// The statutory holidays of one Gregorian year, each day with the version in
// force on it: 元旦, 劳动节 and 国庆节 on their dates; 春节 around 正月初一 of
// the lunar year that begins in the year; 清明 on the Beijing day of the term,
// 端午 (五月初五) and 中秋 (八月十五) of that lunar year. A day two holidays
// share (中秋 on 国庆节, 2009-10-03, 2020-10-01) keeps the one named first.
YearHolidays holidaysOfYear(std::int32_t year) {
    YearHolidays holidays{};
    const auto add = [&holidays](std::int64_t day, Holiday holiday) {
        if (day < kFirstRegulationDay) return;
        for (std::int32_t i = 0; i < holidays.count; ++i) {
            if (holidays.days[i] == day) return;
        }
        holidays.days[holidays.count] = static_cast<std::int32_t>(day);
        holidays.holidays[holidays.count++] = holiday;
        const gregorian::Date date = gregorian::civilFromDays(day);
        holidays.monthDays[date.month - 1] |= 1u << date.day;
    };
    add(daysFromCivil(year, 1, 1), Holiday::NewYear);
    for (std::int32_t dayOfMonth = 1; dayOfMonth <= 3; ++dayOfMonth) {
        const std::int64_t may = daysFromCivil(year, 5, dayOfMonth), october = daysFromCivil(year, 10, dayOfMonth);
        if (dayOfMonth <= labourDays(versionOf(may))) add(may, Holiday::Labour);
        if (dayOfMonth <= nationalDays(versionOf(october))) add(october, Holiday::National);
    }
    const std::int64_t newYear = truecal::kLunarYears.newYearDays[year - truecal::kFirstYear];
    for (std::int32_t offset = -1; offset <= 2; ++offset) {
        const Span span = springFestival(versionOf(newYear + offset));
        if (offset >= span.first && offset <= span.last) add(newYear + offset, Holiday::SpringFestival);
    }
    const auto terms = truecal::solarTerms(year);
    const std::int64_t lunarAndTermDays[] = {truecal::beijingDay((*terms)[6].utcSeconds),  // 清明
                                             lunarDay(year, 5, 5), lunarDay(year, 8, 15)};
    const Holiday lunarAndTermHolidays[] = {Holiday::Qingming, Holiday::DragonBoat, Holiday::MidAutumn};
    std::optional<std::int64_t> sharedMidAutumn;  // 中秋节 on a day of 国庆节
    for (std::size_t i = 0; i < std::size(lunarAndTermDays); ++i) {
        if (!hasLunarFestivalsAndQingming(versionOf(lunarAndTermDays[i]))) continue;
        if (lunarAndTermHolidays[i] == Holiday::MidAutumn && statutoryAmong(holidays, lunarAndTermDays[i])) {
            sharedMidAutumn = lunarAndTermDays[i];
        }
        add(lunarAndTermDays[i], lunarAndTermHolidays[i]);
    }
    addMadeUpDays(holidays, sharedMidAutumn);
    return holidays;
}

}  // namespace

// Worked out once for every served year from the true calendar's tables, so
// that a day's holiday is a bit test.
const YearHolidays& statutoryHolidays(std::int32_t year) {
    static const auto table = truecal::tableOfYears(holidaysOfYear);
    return table[year - truecal::kFirstYear];
}

Holiday statutoryHoliday(std::int64_t day, const gregorian::Date& date) {
    const YearHolidays& holidays = statutoryHolidays(date.year);
    if ((holidays.monthDays[date.month - 1] >> date.day & 1u) == 0) return Holiday::None;
    for (std::int32_t i = 0; i < holidays.count; ++i) {
        if (holidays.days[i] == day) return holidays.holidays[i];
    }
    return Holiday::None;
}

Holiday madeUpHoliday(std::int64_t day, const gregorian::Date& date) {
    const YearHolidays& holidays = statutoryHolidays(date.year);
    if ((holidays.monthDays[date.month - 1] >> date.day & 1u) == 0) return Holiday::None;
    for (std::int32_t i = 0; i < holidays.madeUpCount; ++i) {
        if (holidays.madeUpDays[i] == day) return holidays.madeUpHolidays[i];
    }
    return Holiday::None;
}

Holiday statutoryHoliday(std::int64_t day) {
    if (day < kFirstRegulationDay) return Holiday::None;
    return statutoryHoliday(day, gregorian::civilFromDays(day));
}

// The working week:
//   until 1994-02-28: six working days, Sunday the one rest day;
//   1994-03-01 .. 1995-04-30 (国务院令第146号, 44 hours a week): "the first
//       week Saturday and Sunday rest, the second week Sunday, and so on", the
//       first week being that of 1994-03-01: Saturday 1994-03-05 was the first
//       rest Saturday, and every other Saturday after it;
//   from 1995-05-01 (国务院令第174号, 40 hours): Saturday and Sunday.
bool isWeekend(std::int64_t day) {
    constexpr std::int64_t kAlternateSaturdays = daysFromCivil(1994, 3, 1);
    constexpr std::int64_t kFirstRestSaturday = daysFromCivil(1994, 3, 5);
    constexpr std::int64_t kFiveDayWeek = daysFromCivil(1995, 5, 1);
    const std::int32_t weekday = gregorian::weekdayOfDays(day);
    // Bitwise, not short-circuit: on days in no order every branch would be a guess.
    const bool restSaturday = (day >= kFiveDayWeek) |
                              ((day >= kAlternateSaturdays) & (gregorian::floorMod(day - kFirstRestSaturday, 14) == 0));
    return (weekday == 0) | ((weekday == 6) & restSaturday);
}

}  // namespace quor::holidays
