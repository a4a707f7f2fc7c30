// The Chinese calendar for C++ programs: lunar years and months, day reports
// and the solar terms of a year, by either of the library's two rule sets.
//
//   Rules::True     the national standard's rules, 1900-01-31 .. 2300-12-31,
//                   days in Beijing time, terms to the second (the default);
//   Rules::Classic  what the old exports QuorCalendar and QuorHoroscope
//                   answer, 1900-01-31 .. 2050-12-31.
//
// Dates and instants are std::chrono values (sys_days, year_month_day,
// sys_seconds); names are UTF-8 std::string_views into the library's tables,
// valid for the life of the program. Nothing allocates or throws: a question
// the calendar cannot answer gives an Answer holding the reason (Error).
// The months of lunar year 2033, each with its name and length:
//
//   for (const quor::LunarMonth& month : quor::lunarYear(2033)->months())
//       std::cout << month.name() << ' ' << month.length() << '\n';
//
// Needs C++20 (the calendar types of <chrono>).
#ifndef QUOR_CHINESE_CALENDAR_H
#define QUOR_CHINESE_CALENDAR_H

#include <array>
#include <cassert>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quor/true_calendar.h"

#if defined(CALENDAR_BUILDING_LIBRARY) && !defined(_WIN32)
#define QUOR_CXX_API __attribute__((visibility("default")))
#else
#define QUOR_CXX_API
#endif

namespace quor {

using std::chrono::sys_days;
using std::chrono::sys_seconds;
using std::chrono::year_month_day;

enum class Rules : std::uint8_t { True, Classic };

// Why there is no answer. OutOfRange: a date, year or instant outside what
// the rules serve. NoSuchMonth: the lunar year has no such month (month 13, a
// leap month it lacks). NoSuchDay: the month has no such day (day 30 of a
// 29-day month), or the date is not a real Gregorian date.
enum class Error : std::uint8_t { None, OutOfRange, NoSuchMonth, NoSuchDay };

// "out of range", "no such month", "no such day" ("" for None).
QUOR_CXX_API std::string_view describe(Error error) noexcept;

// A value, or the Error that says why there is none.
//
// * and -> reach the value only when the answer holds one (an assert in a
// debug build). On a temporary answer * gives the value itself, not a
// reference into the dying answer, so a range over it lives for the loop:
//   for (const quor::SolarTerm& term : *quor::solarTerms(2026)) ...
// and so does a range a call through -> returns (lunarYear(2033)->months()).
// A member reached through -> lives only as long as the answer: keep the
// answer in a variable to range over monthReport(m)->days or a report's
// festivals, or range over *monthReport(m) itself.
template <typename T>
class Answer {
public:
    constexpr Answer(const T& value) noexcept : value_(value), error_(Error::None) {}
    constexpr Answer(Error error) noexcept : value_{}, error_(error) {}

    constexpr explicit operator bool() const noexcept { return error_ == Error::None; }
    constexpr Error error() const noexcept { return error_; }

    constexpr const T& operator*() const& noexcept {
        expectValue();
        return value_;
    }
    constexpr T& operator*() & noexcept {
        expectValue();
        return value_;
    }
    constexpr T operator*() const&& noexcept {
        expectValue();
        return value_;
    }
    constexpr T operator*() && noexcept {
        expectValue();
        return value_;
    }
    constexpr const T* operator->() const noexcept {
        expectValue();
        return &value_;
    }
    constexpr T* operator->() noexcept {
        expectValue();
        return &value_;
    }

private:
    constexpr void expectValue() const noexcept {
        assert(error_ == Error::None && "an Answer that holds an error has no value");
    }
    T value_;
    Error error_;
};

// The days each rule set serves, both ends included, and its lunar years
// (the last lunar year runs on past the last served day).
struct ServedRange {
    year_month_day first, last;
    std::int32_t firstLunarYear, lastLunarYear;
};
constexpr ServedRange servedRange(Rules rules) noexcept {
    using namespace std::chrono;
    if (rules == Rules::Classic) {
        return {year{QUOR_FIRST_YEAR} / QUOR_FIRST_MONTH / QUOR_FIRST_DAY,
                year{QUOR_LAST_YEAR} / QUOR_LAST_MONTH / QUOR_LAST_DAY, QUOR_FIRST_YEAR, QUOR_LAST_YEAR};
    }
    return {year{QUOR_TRUE_FIRST_YEAR} / QUOR_FIRST_MONTH / QUOR_FIRST_DAY, year{QUOR_TRUE_LAST_YEAR} / 12 / 31,
            QUOR_TRUE_FIRST_YEAR, QUOR_TRUE_LAST_YEAR};
}

// Beijing time, in which the true calendar counts its days.
inline constexpr std::chrono::seconds kBeijingOffset{8 * 3600};
constexpr sys_days beijingDay(sys_seconds instant) noexcept {
    return std::chrono::floor<std::chrono::days>(instant + kBeijingOffset);
}

// A lunar date. The year is numbered by the Gregorian year its New Year (正月初一)
// falls in; a leap month carries the number of the month it follows.
struct LunarDate {
    std::int32_t year;
    std::int32_t month;  // [1, 12]
    std::int32_t day;    // [1, 30]
    bool isLeapMonth;

    constexpr bool operator==(const LunarDate& other) const = default;
};

class LunarYear;
class LunarYearMonths;

// One month of a lunar year.
class QUOR_CXX_API LunarMonth {
public:
    constexpr LunarMonth() noexcept = default;

    constexpr std::int32_t year() const noexcept { return year_; }      // the lunar year
    constexpr std::int32_t number() const noexcept { return number_; }  // [1, 12]
    constexpr bool isLeap() const noexcept { return leap_; }
    constexpr std::int32_t length() const noexcept { return length_; }  // 29 or 30
    constexpr std::int32_t index() const noexcept { return index_; }    // its place in the year, 0 first
    constexpr sys_days firstDay() const noexcept { return first_; }
    constexpr sys_days lastDay() const noexcept { return first_ + std::chrono::days{length_ - 1}; }
    constexpr Rules rules() const noexcept { return rules_; }
    // 正月 .. 十月, 冬月, 腊月; 闰七月 for a leap month.
    constexpr std::string_view name() const noexcept { return name_; }

    // Day [1, length()] of the month: NoSuchDay for another.
    Answer<sys_days> day(std::int32_t day) const noexcept;
    // The months before and after, across the New Year: OutOfRange past the
    // rule set's lunar years.
    Answer<LunarMonth> next() const noexcept;
    Answer<LunarMonth> previous() const noexcept;

private:
    friend struct Model;
    friend class LunarYear;
    friend class LunarYearMonths;
    sys_days first_{};
    std::int32_t year_ = 0, number_ = 0, length_ = 0, index_ = 0;
    bool leap_ = false;
    Rules rules_ = Rules::True;
    std::string_view name_;
};

// A lunar year: from one New Year to the day before the next.
class QUOR_CXX_API LunarYear {
public:
    constexpr LunarYear() noexcept = default;

    constexpr std::int32_t number() const noexcept { return number_; }
    constexpr sys_days newYear() const noexcept { return newYear_; }
    constexpr std::int32_t length() const noexcept { return length_; }           // days, 353 .. 385
    constexpr std::int32_t leapMonth() const noexcept { return leapMonth_; }     // the month it follows, 0 for none
    constexpr std::int32_t monthCount() const noexcept { return leapMonth_ == 0 ? 12 : 13; }
    // The year's place in the sixty-year cycle, 0 = 甲子 .. 59 = 癸亥.
    std::int32_t cycle() const noexcept;
    constexpr Rules rules() const noexcept { return rules_; }
    std::string_view name() const noexcept;    // 丙戌
    std::string_view animal() const noexcept;  // 狗

    // The month at place index [0, monthCount()); an empty month otherwise.
    LunarMonth month(std::int32_t index) const noexcept;
    // Month number [1, 12], or its leap month: NoSuchMonth for one the year lacks.
    Answer<LunarMonth> month(std::int32_t number, bool leap) const noexcept;
    Answer<LunarYear> next() const noexcept;
    Answer<LunarYear> previous() const noexcept;

    // The months in order. The range holds a copy of the year, so it serves a
    // temporary year as well: for (LunarMonth m : quor::lunarYear(2033)->months()).
    using Months = LunarYearMonths;
    constexpr Months months() const noexcept;

private:
    friend struct Model;
    friend class LunarYearMonths;
    // The month after `month` in this year (index monthCount() after the last).
    LunarMonth following(const LunarMonth& month) const noexcept;
    sys_days newYear_{};
    std::uint32_t word_ = 0;  // the months' lengths and the leap month
    std::int32_t number_ = 0, length_ = 0, leapMonth_ = 0;
    Rules rules_ = Rules::True;
};

// The months of a lunar year in order, from LunarYear::months(): a value that
// owns its copy of the year (a few words), as its iterators do.
class LunarYearMonths {
public:
    class iterator {
    public:
        using value_type = LunarMonth;
        using difference_type = std::ptrdiff_t;

        constexpr iterator() noexcept = default;

        const LunarMonth& operator*() const noexcept { return month_; }
        const LunarMonth* operator->() const noexcept { return &month_; }
        iterator& operator++() noexcept {
            month_ = year_.following(month_);
            return *this;
        }
        iterator operator++(int) noexcept {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const noexcept { return month_.index() == other.month_.index(); }

    private:
        friend class LunarYearMonths;
        iterator(const LunarYear& year, const LunarMonth& month) noexcept : year_(year), month_(month) {}
        LunarYear year_{};
        LunarMonth month_{};
    };

    iterator begin() const noexcept { return {year_, year_.month(0)}; }
    iterator end() const noexcept {
        LunarMonth past;
        past.index_ = year_.monthCount();
        return {year_, past};
    }
    constexpr std::int32_t size() const noexcept { return year_.monthCount(); }

private:
    friend class LunarYear;
    constexpr explicit LunarYearMonths(const LunarYear& year) noexcept : year_(year) {}
    LunarYear year_;
};

constexpr LunarYearMonths LunarYear::months() const noexcept { return LunarYearMonths(*this); }

inline constexpr std::int32_t kTermCount = 24;
inline constexpr std::int32_t kNoTerm = QUOR_TRUE_NO_TERM;

// A solar term: index 0 = 小寒 .. 23 = 冬至, the Sun's apparent longitude
// (285 + 15 index) mod 360 degrees.
struct QUOR_CXX_API SolarTerm {
    std::int32_t index = kNoTerm;
    sys_seconds instant{};  // UTC

    std::string_view name() const noexcept;  // 立春
    constexpr sys_days day() const noexcept { return beijingDay(instant); }
};

// A Western sign, 1 = Aries .. 12 = Pisces.
struct QUOR_CXX_API Sign {
    std::int32_t number = 0;
    std::string_view chinese() const noexcept;  // 白羊座
    std::string_view english() const noexcept;  // Aries
};

// Everything the calendar shows for one day. The cycle numbers count on from
// 甲子 (0); a name is the number mod 60. The year's changes on the day of
// 立春, the month's on the day of each month's first term (节).
struct DayReport {
    year_month_day date;
    std::int32_t weekday = 0;  // 0 = Sunday .. 6 = Saturday
    LunarDate lunar{};
    // True rules: the length of the month the day lies in. Classic: of the
    // regular month numbered like the day's month (also inside a leap month).
    std::int32_t lunarMonthLength = 0;
    // True rules: the leap month of the day's lunar year. Classic: of the
    // lunar year numbered like the Gregorian year (0 for none).
    std::int32_t leapMonthOfYear = 0;
    std::int64_t yearCycle = 0, monthCycle = 0, dayCycle = 0;
    // The term falling on the day; its instant only by the true rules.
    SolarTerm solarTerm{};
    std::string_view lunarFestival;            // 中秋节, 除夕; empty for none
    std::array<std::string_view, 5> festivals;  // the Gregorian day's festivals
    std::int32_t festivalCount = 0;
    bool isHoliday = false;  // true rules: a day off for a holiday (statutory or moved); classic: the tables' mark
    Rules rules = Rules::True;

    // The names of the fields as they hold; a field outside its range (a
    // weekday 7, a lunar month 13) has the empty name.
    QUOR_CXX_API std::string_view weekdayName() const noexcept;     // 日, 一 .. 六
    QUOR_CXX_API std::string_view lunarMonthName() const noexcept;  // 闰七月
    QUOR_CXX_API std::string_view lunarDayName() const noexcept;    // 十五
    QUOR_CXX_API std::string_view yearName() const noexcept;        // 丙戌
    QUOR_CXX_API std::string_view monthName() const noexcept;
    QUOR_CXX_API std::string_view dayName() const noexcept;
    // The 时辰 of an hour [0, 23]: 子 runs from 23:00, already the next day's.
    QUOR_CXX_API std::string_view hourName(std::int32_t hour) const noexcept;
    QUOR_CXX_API std::string_view animal() const noexcept;  // of the lunar year
};

// Every served day of a Gregorian month, in order.
struct MonthReport {
    std::array<DayReport, 31> days;
    std::int32_t count = 0;

    const DayReport* begin() const noexcept { return days.data(); }
    const DayReport* end() const noexcept { return days.data() + count; }
};

QUOR_CXX_API Answer<LunarYear> lunarYear(std::int32_t year, Rules rules = Rules::True) noexcept;
QUOR_CXX_API Answer<LunarMonth> lunarMonth(std::int32_t year, std::int32_t month, bool leap,
                                           Rules rules = Rules::True) noexcept;
QUOR_CXX_API Answer<LunarDate> toLunar(sys_days day, Rules rules = Rules::True) noexcept;
QUOR_CXX_API Answer<sys_days> fromLunar(const LunarDate& date, Rules rules = Rules::True) noexcept;
QUOR_CXX_API Answer<DayReport> dayReport(year_month_day date, Rules rules = Rules::True) noexcept;
QUOR_CXX_API Answer<MonthReport> monthReport(std::chrono::year_month month, Rules rules = Rules::True) noexcept;
// The 24 terms of a Gregorian year by the true rules, 小寒 first.
QUOR_CXX_API Answer<std::array<SolarTerm, kTermCount>> solarTerms(std::int32_t year) noexcept;
// The sign the Sun stands in at an instant: it enters each sign at a major
// term (中气), Aries at 春分. OutOfRange outside the true rules' days.
QUOR_CXX_API Answer<Sign> sunSign(sys_seconds instant) noexcept;
// The sign the Moon stands in at an instant: the 30° of apparent ecliptic
// longitude holding it, by the Moon of ELP 2000-82B the new moons are found
// with (its largest terms: within half a second of an ingress of the complete
// series). OutOfRange outside the instants sunSign serves.
QUOR_CXX_API Answer<Sign> moonSign(sys_seconds instant) noexcept;

}  // namespace quor

#endif  // QUOR_CHINESE_CALENDAR_H
