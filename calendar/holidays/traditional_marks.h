// The traditional marks of a day, from the true calendar's solar terms and
// day names (干支): 三伏, 数九, 社日, the 72 候 (pentads) and 入梅/出梅. Each
// rule is stated where it is computed (traditional_marks.cpp).
#ifndef CALENDAR_HOLIDAYS_TRADITIONAL_MARKS_H
#define CALENDAR_HOLIDAYS_TRADITIONAL_MARKS_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace quor::marks {

// 三伏: period 1 初伏, 2 中伏, 3 末伏 (0: not in 三伏), and the day of it from 1.
struct Fu {
    std::int8_t period;
    std::int8_t day;
};
// 数九: nine 1 (一九) .. 9 (九九) (0: not in the nines), and the day of it, 1 .. 9.
struct Nine {
    std::int8_t nine;
    std::int8_t day;
};
enum class SheDay : std::uint8_t { None, Spring, Autumn };  // 春社, 秋社
enum class PlumRain : std::uint8_t { None, Begins, Ends };  // 入梅, 出梅

struct DayMarks {
    Fu fu;
    Nine nine;
    SheDay she;
    PlumRain plumRain;
    std::int8_t pentad;        // 0 .. 71: 小寒's first pentad (雁北乡) .. 冬至's third (水泉动)
    std::int8_t dayOfPentad;   // 1 on the day a pentad begins
};

// The marks of a served day (days from 1970-01-01, 1900-01-31 .. 2300-12-31).
std::optional<DayMarks> dayMarks(std::int64_t day);

std::string_view fuName(std::int32_t period);    // 初伏, 中伏, 末伏
std::string_view nineName(std::int32_t nine);    // 一九 .. 九九
std::string_view sheName(SheDay she);            // 春社, 秋社
std::string_view plumRainName(PlumRain mark);    // 入梅, 出梅
std::string_view pentadName(std::int32_t pentad);  // 雁北乡 .. 水泉动
std::string_view pentadOrdinal(std::int32_t pentad);  // 初候, 二候, 三候

}  // namespace quor::marks

#endif  // CALENDAR_HOLIDAYS_TRADITIONAL_MARKS_H
