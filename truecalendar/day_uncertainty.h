// Days whose place in the calendar the astronomy cannot promise. A month
// begins on the Beijing day of its new moon and a term belongs to the Beijing
// day of its instant; when the instant falls nearer to midnight than the
// uncertainty of its computation (the ephemeris's error and that of ΔT, the
// Earth's rotation, which grows with the distance from today), the true event
// may fall on the neighbouring day. The generator lists those events
// (generated::kNearMidnight); this says which days they touch.
#ifndef TRUECALENDAR_DAY_UNCERTAINTY_H
#define TRUECALENDAR_DAY_UNCERTAINTY_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace quor::truecal {

// A new moon or term near Beijing midnight.
struct UncertainInstant {
    std::int64_t utcSeconds;           // the computed instant, seconds since 1970-01-01 00:00 UTC
    std::int32_t secondsFromMidnight;  // from the nearest Beijing midnight; negative before it
    std::int32_t uncertaintySeconds;   // how far the true instant may be from the computed one
    // -1: the event may fall on the day before the computed one (it is just
    // after midnight); +1: on the day after (it is just before midnight).
    std::int32_t mayShiftDays;
};

struct DayUncertainty {
    // The new moon that begins the day's lunar month: the month may begin a
    // day earlier or later. Only for months computed from astronomy (lunar
    // years after 2050); the official months are as published.
    std::optional<UncertainInstant> monthStart;
    // The new moon that begins the next month, on the last day of a month
    // when the next may begin a day earlier: on this day.
    std::optional<UncertainInstant> nextMonthStart;
    // The solar term the day holds, when it may fall on a neighbouring day;
    // or, on the day beside such a term, that term, which may fall on this
    // day instead: a term's flag covers both the days it may fall on, as a
    // month's does.
    std::optional<UncertainInstant> solarTerm;
    std::int32_t solarTermIndex = -1;  // [0, 23] (小寒 .. 冬至) when solarTerm is set
    // Where the calendar puts solarTerm: 0 on this day, -1 on the day before,
    // +1 on the day after (this day is then the other day it may fall on).
    std::int32_t solarTermDayOffset = 0;

    bool any() const { return monthStart.has_value() || nextMonthStart.has_value() || solarTerm.has_value(); }
};

// The uncertainty of a served day (days since 1970-01-01) of the true
// calendar, given its lunar day, the length of its month, and the index of
// the term falling on it (-1 for none).
DayUncertainty dayUncertainty(std::int64_t day, std::int32_t lunarDay, std::int32_t lunarMonthDays, std::int32_t term);

// Plain Chinese for each kind of uncertainty, UTF-8.
inline constexpr std::string_view kMonthMayBeginDayBefore = "本月初一可能为前一日";
inline constexpr std::string_view kMonthMayBeginDayAfter = "本月初一可能为后一日";
inline constexpr std::string_view kNextMonthMayBeginToday = "下月初一可能为本日";
// A term's note names it: "小寒可能在后一日" on the day the calendar gives,
// "前一日的小寒可能在本日" on the other day it may fall on.
inline constexpr std::string_view kTermMayFallDayBefore = "可能在前一日";
inline constexpr std::string_view kTermMayFallDayAfter = "可能在后一日";
inline constexpr std::string_view kTermOfDayBefore = "前一日的";
inline constexpr std::string_view kTermOfDayAfter = "后一日的";
inline constexpr std::string_view kTermMayFallToday = "可能在本日";

}  // namespace quor::truecal

#endif  // TRUECALENDAR_DAY_UNCERTAINTY_H
