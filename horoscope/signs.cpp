#include "signs.h"

#include <optional>

#include "day_report.h"
#include "gregorian.h"

namespace quor::signs {

namespace {

constexpr std::int32_t kMinutesPerHour = 60;

// Each sign starts in the month after the previous one, and on a real day.
static_assert([] {
    for (std::int32_t i = 0; i < kSignCount; ++i) {
        const Sign& sign = kSigns[i];
        const Sign& next = kSigns[(i + 1) % kSignCount];
        if (next.startMonth != sign.startMonth % 12 + 1) return false;
        if (!gregorian::isRealDate(2001, sign.startMonth, sign.startDay)) return false;
    }
    return true;
}());

// Each moon range row ends where the next starts, and row 0 closes the circle.
static_assert([] {
    for (std::int32_t row = 0; row < kSignCount; ++row) {
        const MoonRange& range = kMoonRanges[row];
        const MoonRange& next = kMoonRanges[(row + 1) % kSignCount];
        if (next.startDay != range.endDay || next.startMinute != range.endMinute) return false;
        if (range.startMinute < 0 || range.startMinute >= 24 * kMinutesPerHour) return false;
    }
    return true;
}());

constexpr std::int32_t kFirstScannedLunarDay = 2;
constexpr std::int32_t kLastScannedLunarDay = 29;

// (hour, minute) at or after (fromHour, fromMinute), hour first.
bool atOrAfter(std::int32_t hour, std::int32_t minute, std::int32_t fromHour, std::int32_t fromMinute) {
    return hour > fromHour || (hour == fromHour && minute >= fromMinute);
}

bool atOrAfterMinuteOfDay(std::int32_t hour, std::int32_t minute, std::int32_t minuteOfDay) {
    return atOrAfter(hour, minute, minuteOfDay / kMinutesPerHour, minuteOfDay % kMinutesPerHour);
}

bool atOrBeforeMinuteOfDay(std::int32_t hour, std::int32_t minute, std::int32_t minuteOfDay) {
    return atOrAfter(minuteOfDay / kMinutesPerHour, minuteOfDay % kMinutesPerHour, hour, minute);
}

}  // namespace

std::int32_t sunSign(std::int32_t month, std::int32_t day) {
    if (month < 1 || month > 12) return kNoSign;
    // Of the two signs that share the month, one starts in it (Aries in March)
    // and the one before it ends in it.
    const std::int32_t startingIndex = (month + 9) % kSignCount;
    const std::int32_t endingIndex = (startingIndex + kSignCount - 1) % kSignCount;
    return (day >= kSigns[startingIndex].startDay ? startingIndex : endingIndex) + 1;
}

std::int32_t moonRangeRow(std::int32_t lunarDay, std::int32_t hour, std::int32_t minute) {
    if (lunarDay < kFirstScannedLunarDay || lunarDay > kLastScannedLunarDay) return 0;
    for (std::int32_t row = 0; row < kSignCount; ++row) {
        const MoonRange& range = kMoonRanges[row];
        if (range.startDay < lunarDay && lunarDay < range.endDay) return row;
        if (lunarDay == range.startDay && atOrAfterMinuteOfDay(hour, minute, range.startMinute)) return row;
        if (lunarDay == range.endDay && atOrBeforeMinuteOfDay(hour, minute, range.endMinute)) return row;
    }
    return 0;  // not reached: rows 0..11 hold every instant of days 2..29
}

std::int32_t moonSign(std::int32_t sun, std::int32_t row) {
    if (sun < 1 || sun > kSignCount) return kNoSign;
    return (sun - 1 + gregorian::floorMod(row, kSignCount)) % kSignCount + 1;
}

Signs horoscope(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute) {
    const std::optional<lunar::LunarDate> lunarDate = classic::lunarDateOfCountedDate(year, month, day);
    if (!lunarDate) return {kNoSign, kNoSign};
    const std::int32_t sun = sunSign(month, day);
    return {sun, moonSign(sun, moonRangeRow(lunarDate->day, hour, minute))};
}

}  // namespace quor::signs
