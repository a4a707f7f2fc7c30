// The Western sun sign and moon sign of a birth date and time, as the
// library's old export gives them: the sun sign by fixed date ranges, the
// moon sign by the lunar day and the time of birth.
#ifndef HOROSCOPE_SIGNS_H
#define HOROSCOPE_SIGNS_H

#include <cstdint>

#include "text.h"

namespace quor::signs {

inline constexpr std::int32_t kSignCount = 12;

// A sign's range of dates runs from its start to the day before the next
// sign's start, whatever the year.
struct Sign {
    text::Name chinese;
    const char* english;
    std::int8_t startMonth;  // [1, 12]
    std::int8_t startDay;    // [1, 31]
};

// Sign number 1 (Aries) .. 12 (Pisces) is kSigns[number - 1].
inline constexpr Sign kSigns[kSignCount] = {
    {{"\xC4\xB5\xD1\xF2\xD7\xF9", "牡羊座"}, "Aries", 3, 21},
    {{"\xBD\xF0\xC5\xA3\xD7\xF9", "金牛座"}, "Taurus", 4, 21},
    {{"\xCB\xAB\xD7\xD3\xD7\xF9", "双子座"}, "Gemini", 5, 21},
    {{"\xBE\xDE\xD0\xB7\xD7\xF9", "巨蟹座"}, "Cancer", 6, 22},
    {{"\xCA\xA8\xD7\xD3\xD7\xF9", "狮子座"}, "Leo", 7, 23},
    {{"\xB4\xA6\xC5\xAE\xD7\xF9", "处女座"}, "Virgo", 8, 23},
    {{"\xCC\xEC\xB3\xD3\xD7\xF9", "天秤座"}, "Libra", 9, 23},
    {{"\xCC\xEC\xD0\xAB\xD7\xF9", "天蝎座"}, "Scorpio", 10, 23},
    {{"\xC9\xE4\xCA\xD6\xD7\xF9", "射手座"}, "Sagittarius", 11, 22},
    {{"\xC4\xA7\xF4\xC9\xD7\xF9", "魔羯座"}, "Capricorn", 12, 22},
    {{"\xCB\xAE\xC6\xBF\xD7\xF9", "水瓶座"}, "Aquarius", 1, 20},
    {{"\xCB\xAB\xD3\xE3\xD7\xF9", "双鱼座"}, "Pisces", 2, 19},
};

// The Moon moves on by one sign about every two and a half days. A moon range
// row is the stretch of a lunar month, from (lunar day, minute of the day) to
// (lunar day, minute of the day), both ends inclusive, during which the Moon
// stands `row` signs past the Sun. Row 0 runs over the end of the month.
struct MoonRange {
    std::int8_t startDay;
    std::int16_t startMinute;  // [0, 1439]
    std::int8_t endDay;
    std::int16_t endMinute;  // [0, 1439]
};

inline constexpr MoonRange kMoonRanges[kSignCount] = {
    {29, 18 * 60 + 30, 2, 17 * 60 + 30},  {2, 17 * 60 + 30, 5, 4 * 60 + 30},   {5, 4 * 60 + 30, 7, 15 * 60 + 30},
    {7, 15 * 60 + 30, 10, 2 * 60 + 30},   {10, 2 * 60 + 30, 12, 13 * 60 + 30}, {12, 13 * 60 + 30, 15, 0 * 60 + 30},
    {15, 0 * 60 + 30, 17, 11 * 60 + 30},  {17, 11 * 60 + 30, 19, 22 * 60 + 30}, {19, 22 * 60 + 30, 22, 9 * 60 + 30},
    {22, 9 * 60 + 30, 24, 20 * 60 + 30},  {24, 20 * 60 + 30, 27, 7 * 60 + 30},  {27, 7 * 60 + 30, 29, 18 * 60 + 30},
};

inline constexpr std::int32_t kNoSign = 0;

// The sun sign number of a birth month [1, 12] and day; kNoSign for another month.
std::int32_t sunSign(std::int32_t month, std::int32_t day);

// The first moon range row holding lunar day `lunarDay` at hour:minute. The
// time is compared field by field as given (hour first, then minute), so a
// minute outside 0..59 never carries into the hour. Days outside 2..29 (the
// days around the new moon) belong to row 0.
std::int32_t moonRangeRow(std::int32_t lunarDay, std::int32_t hour, std::int32_t minute);

// The moon sign: the sun sign advanced by the moon range row; kNoSign without a sun sign.
std::int32_t moonSign(std::int32_t sunSign, std::int32_t moonRangeRow);

struct Signs {
    std::int32_t sun;   // 1..12, or kNoSign
    std::int32_t moon;  // 1..12, or kNoSign
};

// Both signs of a birth date and time. The date is a counted date of the
// served range (February 30 is March 2): the sun sign reads the month and day
// as given, the moon sign the lunar day of the date they count to. Any other
// date has no signs.
Signs horoscope(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute);

}  // namespace quor::signs

#endif  // HOROSCOPE_SIGNS_H
