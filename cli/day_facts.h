// What the calendar library says about one day, asked through its public C
// interfaces: the true calendar (quor/true_calendar.h) or the classic answers
// of QuorCalendar (Calendar.h).
#ifndef CLI_DAYFACTS_H
#define CLI_DAYFACTS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dates.h"
#include "lunar_date.h"
#include "text_codec.h"
#include "holiday_views.h"

namespace quor::cli {

// One day's report. The texts the library wrote are in textEncoding: GBK
// from QuorCalendar, UTF-8 from the true calendar.
struct DayFacts {
    CalendarKind calendar = CalendarKind::True;
    Encoding textEncoding = Encoding::Utf8;
    Date date{};
    std::string weekdayText, yearName, monthName, dayName, animalName, lunarFestivalText, festivalText,
        solarTermText;
    std::int32_t lunarYear = 0, lunarMonth = 0, lunarDay = 0;
    bool yearIsLeap = false, monthIsLeap = false;
    std::int32_t leapMonthOfYear = 0, lunarMonthLength = 0;
    // The lunar month's and day's names and the stem-branch name of the
    // lunar year itself, UTF-8 whatever textEncoding says: 闰七月, 十五, 丙戌.
    // (yearName changes at the Start of Spring, 立春, which may fall before or
    // after the lunar new year.)
    std::string lunarMonthName, lunarDayName, lunarYearName;
    // The true calendar only: the instant of the day's solar term, and
    // whether the day is a public holiday.
    std::optional<std::int64_t> solarTermUtcSeconds;
    bool isHoliday = false;
    // The true calendar only: new moons and terms so near Beijing midnight
    // that their day is not certain (QuorTrueDayUncertaintyReport).
    struct UncertainEvent {
        std::string kind;  // "monthStart", "nextMonthStart" or "solarTerm"
        std::int64_t utcSeconds;
        std::int32_t secondsFromMidnight, uncertaintySeconds, mayShiftDays;
    };
    std::vector<UncertainEvent> uncertainEvents;
    std::string uncertaintyNote;  // UTF-8: "本月初一可能为前一日", ...; empty when certain
    // The true calendar only: what the day is for work.
    std::optional<quor::cli::DayKindFacts> dayKind;
    std::optional<quor::cli::DayMarkFacts> marks;  // 三伏, 数九, 社日, 梅雨, 候
};

// The library's reports for dates the program has checked. The library's
// empty state or an error is not a report: it throws std::runtime_error.
DayFacts reportOf(Date date, CalendarKind calendar);
// The reports of the days of a month that the calendar serves, in order.
std::vector<DayFacts> servedDaysOf(YearMonth month, CalendarKind calendar);

// A solar term of the true calendar: its number (0 = 小寒 .. 23 = 冬至),
// its UTF-8 name and its instant.
struct TermFacts {
    int index;
    std::string name;
    std::int64_t utcSeconds;
};
// The 24 terms of a Gregorian year of the true calendar, 小寒 first.
std::vector<TermFacts> solarTermsOf(int year);

// A date of the true calendar's lunar years: the library's lunar::LunarDate.
using lunar::LunarDate;

// The Gregorian date of a lunar date, or why there is none: a year or date
// outside the calendar, a month the year lacks (a leap month other than its
// leapMonthOfYear), or a day past the month's monthDays.
struct GregorianOfLunar {
    enum class Answer { Found, OutOfRange, NoSuchMonth, NoSuchDay } answer;
    Date date;
    int leapMonthOfYear;  // NoSuchMonth: 0 for a year without a leap month
    int monthDays;        // NoSuchDay
};
GregorianOfLunar gregorianOf(LunarDate lunar);

// Gregorian festivals are separated (and ended) by single blanks.
std::string festivalsWithoutTrailingBlank(const std::string& festivalText);
std::string firstFestival(const std::string& festivalText);

// 八月十五, 闰七月初一.
std::string lunarDateText(const DayFacts& facts);
// 日 一 二 三 四 五 六 for weekdays 0 (Sunday) .. 6.
std::string weekdayLabel(int weekday);

}  // namespace quor::cli

#endif  // CLI_DAYFACTS_H
