// The 24 solar terms (节气) and the mean-year model that places them for the
// library's old exports. Term n is reached when the Sun's longitude is
// (285 + 15 n) mod 360 degrees: 0 is 小寒 in early January, 2 is 立春, 23 is
// 冬至. The even terms are the 节 that begin the months of the stem-branch
// calendar, the odd ones the 中气.
#ifndef CALENDAR_SOLARTERMS_H
#define CALENDAR_SOLARTERMS_H

#include <cstdint>

#include "text.h"

namespace quor::solarterms {

inline constexpr std::int32_t kTermCount = 24;
inline constexpr std::int32_t kStartOfSpring = 2;  // 立春: the stem-branch year begins on its day

inline constexpr text::Name kTermNames[kTermCount] = {
    {"\xD0\xA1\xBA\xAE", "小寒"},
    {"\xB4\xF3\xBA\xAE", "大寒"},
    {"\xC1\xA2\xB4\xBA", "立春"},
    {"\xD3\xEA\xCB\xAE", "雨水"},
    {"\xBE\xAA\xD5\xDD", "惊蛰"},
    {"\xB4\xBA\xB7\xD6", "春分"},
    {"\xC7\xE5\xC3\xF7", "清明"},
    {"\xB9\xC8\xD3\xEA", "谷雨"},
    {"\xC1\xA2\xCF\xC4", "立夏"},
    {"\xD0\xA1\xC2\xFA", "小满"},
    {"\xC3\xA2\xD6\xD6", "芒种"},
    {"\xCF\xC4\xD6\xC1", "夏至"},
    {"\xD0\xA1\xCA\xEE", "小暑"},
    {"\xB4\xF3\xCA\xEE", "大暑"},
    {"\xC1\xA2\xC7\xEF", "立秋"},
    {"\xB4\xA6\xCA\xEE", "处暑"},
    {"\xB0\xD7\xC2\xB6", "白露"},
    {"\xC7\xEF\xB7\xD6", "秋分"},
    {"\xBA\xAE\xC2\xB6", "寒露"},
    {"\xCB\xAA\xBD\xB5", "霜降"},
    {"\xC1\xA2\xB6\xAC", "立冬"},
    {"\xD0\xA1\xD1\xA9", "小雪"},
    {"\xB4\xF3\xD1\xA9", "大雪"},
    {"\xB6\xAC\xD6\xC1", "冬至"},
};

// The mean-year model: every year lasts the same, and each term keeps a fixed
// offset from 小寒 of its year. The day of month, in UTC, on which term n
// (0..23) of a Gregorian year falls; 0 for any other n. Terms 2m-2 and 2m-1
// fall in Gregorian month m.
std::int32_t meanTermDay(std::int32_t year, std::int32_t n);

}  // namespace quor::solarterms

#endif  // CALENDAR_SOLARTERMS_H
