// The true calendar: the Chinese calendar as the national standard states its
// rules, for every day of 1900-01-31 .. 2300-12-31. Days are reckoned in
// Beijing time (UTC+8); a month begins on the day of its new moon; the month
// holding the winter solstice (冬至) is month 11; in a year of 13 months the
// first month without a major term (中气) is the leap month; solar terms are
// the instants the Sun's apparent longitude reaches a multiple of 15°.
//
// The lunar months are the official ones up to lunar year 2050 (the table the
// old exports use) and computed from astronomy after it; the term instants are
// computed for every year. Both come from tables that a generator wrote from
// the astronomy (truecalendar/generated_tables.h): nothing is computed from
// the sky at run time.
#ifndef TRUECALENDAR_TRUECALENDAR_H
#define TRUECALENDAR_TRUECALENDAR_H

#include <array>
#include <cstdint>
#include <optional>

#include "quor/chinese_calendar.h"
#include "day_report.h"
#include "gregorian.h"
#include "lunar_date.h"
#include "day_uncertainty.h"

namespace quor::truecal {

inline constexpr std::int32_t kFirstYear = QUOR_TRUE_FIRST_YEAR;  // from 1900-01-31, lunar New Year 1900
inline constexpr std::int32_t kLastYear = QUOR_TRUE_LAST_YEAR;    // to 2300-12-31
using gregorian::kBeijingOffsetSeconds;

// The day count of January 1 of each year 1900 .. 2301 (the last one ends
// 2300), for the date of a day count and the day count of a date by tables.
inline constexpr auto kJanuaryFirsts = [] {
    std::array<std::int32_t, kLastYear - kFirstYear + 2> days{};
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(days.size()); ++i) {
        days[i] = static_cast<std::int32_t>(gregorian::daysFromCivil(kFirstYear + i, 1, 1));
    }
    return days;
}();

// The month and day of each day of a year: [0] of a common year, [1] of a leap year.
struct MonthDay {
    std::uint8_t month, day;
};
inline constexpr auto kMonthDays = [] {
    std::array<std::array<MonthDay, 366>, 2> days{};
    for (std::int32_t leap = 0; leap < 2; ++leap) {
        std::int32_t dayOfYear = 0;
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= gregorian::monthLength(leap ? 2000 : 2001, month); ++day) {
                days[leap][dayOfYear++] = {static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)};
            }
        }
    }
    return days;
}();

// The date of a served day count (1900-01-31 .. 2300-12-31) by the tables,
// cheaper than the general conversion.
constexpr gregorian::Date dateOfServedDay(std::int64_t day) {
    constexpr auto kTableYears = static_cast<std::int32_t>(kJanuaryFirsts.size());
    // 400 Gregorian years have 146,097 days: the estimate is the year or one off.
    auto index = static_cast<std::int32_t>((day - kJanuaryFirsts[0]) * 400 / gregorian::kDaysPerEra);
    if (index + 1 < kTableYears && kJanuaryFirsts[index + 1] <= day) ++index;
    if (kJanuaryFirsts[index] > day) --index;
    const auto dayOfYear = static_cast<std::int32_t>(day - kJanuaryFirsts[index]);
    const MonthDay date = kMonthDays[kJanuaryFirsts[index + 1] - kJanuaryFirsts[index] - 365][dayOfYear];
    return {kFirstYear + index, date.month, date.day};
}

// What of(year) gives for each year 1900 .. 2300, in order: the tables,
// worked out once, that make a day's kind or marks a lookup.
template <typename Of>
auto tableOfYears(Of of) {
    std::array<decltype(of(kFirstYear)), kLastYear - kFirstYear + 1> years{};
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year) years[year - kFirstYear] = of(year);
    return years;
}

// The lunar years of the true calendar, 1900 .. 2300.
extern const lunar::YearTable kLunarYears;

// The rules of the true calendar for the day report (calendar/day_report.h).
struct Rules {
    static const lunar::YearTable& years();  // kLunarYears
    static constexpr std::int64_t kFirstDay = gregorian::daysFromCivil(kFirstYear, QUOR_FIRST_MONTH, QUOR_FIRST_DAY);
    static constexpr std::int64_t kLastDay = gregorian::daysFromCivil(kLastYear, 12, 31);
    static std::int32_t termDay(std::int32_t year, std::int32_t n);
    static std::int64_t termInstant(std::int32_t year, std::int32_t n);
    // The festivals of the data file (calendar/festivals.txt), each in the
    // years it was kept; a leap month repeats no lunar festival.
    static void fillFestivals(const engine::MonthFacts& month, bool isNewYearsEve, engine::Day& report);
    static constexpr bool kRegularMonthLength = false;
    static constexpr bool kLeapMonthOfGregorianYear = false;
};

inline bool isServedDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    return engine::isServed<Rules>(year, month, day);
}

struct SolarTerm {
    std::int32_t index;       // 0 = 小寒 .. 23 = 冬至, as in solarterms::kTermNames
    std::int64_t utcSeconds;  // the instant, seconds since 1970-01-01 00:00 UTC
};

// The Beijing day (days from 1970-01-01) of term n [0, 23] of a year in
// 1900..2300: term n falls in Gregorian month n / 2 + 1.
std::int64_t termDayCount(std::int32_t year, std::int32_t n);

// The 24 terms of a Gregorian year, 小寒 first; nothing outside 1900..2300.
std::optional<std::array<SolarTerm, 24>> solarTerms(std::int64_t year);

// The Beijing-time day count of an instant.
using gregorian::beijingDay;

// The report of a served date; nothing for any other input. A leap month
// repeats no festival; lunarMonthLength is the length of the day's own month.
std::optional<engine::Day> dayReport(std::int64_t year, std::int64_t month, std::int64_t day);
// The reports of the served days of a Gregorian month, in order: their count.
std::int32_t monthReport(std::int64_t year, std::int64_t month, engine::Day (&days)[31]);

// What a month grid's cell shows under a day's number: the lunar festival,
// else the solar term, else the lunar month's name on its first day, else a
// Gregorian festival the choice lets it show, else the lunar day. Festivals
// are shown by their short names (at most four characters for a major one),
// so a cell never cuts a name. When the cell shows a lunar festival on the day
// of a term, the term stands beside it (besideTerm).
enum class CellKind : std::int32_t { LunarFestival, SolarTerm, LunarMonth, Festival, LunarDay };
// None: no festival at all, lunar ones included; Major: the lunar festivals
// and the major Gregorian ones (the data file's MAJOR); All: every festival.
enum class CellFestivals : std::int32_t { None, Major, All };
struct DayCell {
    CellKind kind;
    const char* text;         // UTF-8
    std::int32_t besideTerm;  // [0, 23], or engine::kNoSolarTerm
};
DayCell cellOf(const engine::Day& day, CellFestivals festivals = CellFestivals::Major);

// Where the new moon of the day's month (or of the next, or the day's term)
// falls so near Beijing midnight that its day is not certain.
DayUncertainty dayUncertainty(const engine::Day& day);

// Whether a day (its day count) is off for a holiday in mainland China: a
// statutory holiday or a rest day a notice moved (calendar/holidays/).
bool isDayOffForHoliday(std::int64_t days);
// The same for every day of a month of a served year: bit d for day d.
std::uint32_t daysOffForHolidayInMonth(std::int32_t year, std::int32_t month);

// The cycle number of the two-hour period (时辰) holding `hour` [0, 23] of a
// day: 子 runs from 23:00 to 00:59, and from 23:00 it is already the next
// day's 子 (its stem follows the next day's).
constexpr std::int64_t hourCycle(std::int64_t dayCycle, std::int32_t hour) { return 12 * dayCycle + (hour + 1) / 2; }

enum class LunarError { None, OutOfRange, NoSuchMonth, NoSuchDay };

struct GregorianResult {
    LunarError error;
    gregorian::Date date;  // when error is None
};

// The Gregorian date of a lunar date: OutOfRange for a lunar year outside
// 1900..2300 or a day past 2300-12-31, NoSuchMonth for a month outside 1..12
// or a leap month the year lacks, NoSuchDay for a day past the month's end.
GregorianResult toGregorian(std::int64_t lunarYear, std::int64_t month, bool isLeapMonth, std::int64_t day);

// The sun sign (1 = Aries .. 12 = Pisces) at an instant: the Sun enters a
// sign at each major term (中气, the odd terms), Aries at 春分. 0 outside
// the served days (Beijing time).
std::int32_t sunSign(std::int64_t utcSeconds);

}  // namespace quor::truecal

#endif  // TRUECALENDAR_TRUECALENDAR_H
