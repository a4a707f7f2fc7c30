// Working days and holiday blocks for C++ programs, by the built-in notices
// of the State Council and, for the years without one, the holiday regulation
// (provisional), over the true calendar's served days (1900-01-31 ..
// 2300-12-31):
//
//   #include <cassert>
//   #include <quor/working_days.h>
//   using namespace std::chrono;
//   assert(*quor::addWorkingDays(sys_days{2026y / 2 / 10}, 5) == sys_days{2026y / 2 / 24});
//   assert(quor::countDays(2026y / February)->workingDays == 16);
//   const auto blocks = quor::holidayBlocks(2026);  // keep the answer: its blocks live in it
//   assert(blocks->count == 7 && blocks->begin()[1].holidays[0] == "春节" && blocks->begin()[1].length == 9);
//
// Two calendars: the offices' working days (make-up Saturdays worked) and the
// trading days of the Shanghai and Shenzhen stock exchanges (Monday to Friday
// except every day off; none before 1990-12-19). A caller's own schedule is
// taken by the C API (quor/work_calendar.h). Nothing allocates or throws.
#ifndef QUOR_WORKING_DAYS_H
#define QUOR_WORKING_DAYS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "quor/chinese_calendar.h"

namespace quor {

enum class WorkCalendar : std::uint8_t { Offices, Exchanges };

// The days from a first to a last day, both included.
struct DayCounts {
    std::int32_t days = 0;
    std::int32_t workingDays = 0;  // worked (traded) in the calendar
    std::int32_t daysOff = 0;      // off for a holiday: 法定节假日 and 调休休息日
    constexpr std::int32_t restDays() const noexcept { return days - workingDays; }  // days off and weekends
};

// A run of days not worked holding at least one day off for a holiday, the
// weekends inside it or joined to it included ("4月5日放假，与周末连休": 3 days).
struct HolidayBlock {
    sys_days first, last;
    std::int32_t length = 0;
    std::array<std::string_view, 2> holidays;  // "春节"; two for 中秋节 and 国庆节 together
    std::int32_t holidayCount = 0;
    std::array<sys_days, 4> makeUpDays;  // 调休上班日, ascending
    std::int32_t makeUpCount = 0;
    bool provisional = false;  // from the regulation: no notice arranges the year
    std::string_view sourceNote;  // its words, of the first day: "按放假办法推算，尚无通知"; empty for a notice's
    std::int32_t noticeYear = 0;
    std::string_view noticeTitle, noticeUrl;  // empty for the regulation's
};

// The blocks that end in a year (a 元旦 block may begin in the December before).
struct YearBlocks {
    std::array<HolidayBlock, 8> blocks;
    std::int32_t count = 0;

    const HolidayBlock* begin() const noexcept { return blocks.data(); }
    const HolidayBlock* end() const noexcept { return blocks.data() + count; }
};

// Whether a served day is worked (traded).
QUOR_CXX_API Answer<bool> isWorkingDay(sys_days day, WorkCalendar calendar = WorkCalendar::Offices) noexcept;
// The working day `count` working days after the day (before it for a
// negative count), the day itself not counted; 0 gives the day when it is
// worked, else the next working day. OutOfRange when the day or the answer is
// not served.
QUOR_CXX_API Answer<sys_days> addWorkingDays(sys_days day, std::int32_t count,
                                             WorkCalendar calendar = WorkCalendar::Offices) noexcept;
inline Answer<sys_days> nextWorkingDay(sys_days day, WorkCalendar calendar = WorkCalendar::Offices) noexcept {
    return addWorkingDays(day, 1, calendar);
}
inline Answer<sys_days> previousWorkingDay(sys_days day, WorkCalendar calendar = WorkCalendar::Offices) noexcept {
    return addWorkingDays(day, -1, calendar);
}
// From `first` to `last`, both included; OutOfRange when either is not
// served or `last` is before `first`.
QUOR_CXX_API Answer<DayCounts> countDays(sys_days first, sys_days last,
                                         WorkCalendar calendar = WorkCalendar::Offices) noexcept;
// The served days of a month, or of a year.
QUOR_CXX_API Answer<DayCounts> countDays(std::chrono::year_month month,
                                         WorkCalendar calendar = WorkCalendar::Offices) noexcept;
QUOR_CXX_API Answer<DayCounts> countDays(std::chrono::year year,
                                         WorkCalendar calendar = WorkCalendar::Offices) noexcept;

// The block a served day lies in; an empty optional for a day in none.
QUOR_CXX_API Answer<std::optional<HolidayBlock>> holidayBlock(sys_days day) noexcept;
// The block under way on a served day, or else the next to begin (the next
// day off and its block); an empty optional when none begins by 2300-12-31.
QUOR_CXX_API Answer<std::optional<HolidayBlock>> nextHolidayBlock(sys_days day) noexcept;
QUOR_CXX_API Answer<YearBlocks> holidayBlocks(std::int32_t year) noexcept;

}  // namespace quor

#endif  // QUOR_WORKING_DAYS_H
