// Holiday blocks: the days off as the notices state them ("春节：2月15日至23日
// 放假调休，共9天"; "清明节：4月5日放假，与周末连休", three days).
//
// A block is a run of days not worked (days off and weekends) holding at
// least one day off for a holiday: the weekends inside it or joined to it are
// part of it, as the notices count them. Its make-up working days are the
// weekend days the same notice makes worked for its holidays.
#ifndef CALENDAR_HOLIDAYS_HOLIDAY_BLOCKS_H
#define CALENDAR_HOLIDAYS_HOLIDAY_BLOCKS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "holiday_schedule.h"

namespace quor::holidays {

// The most holidays one block joins (中秋节 and 国庆节, 2020 and 2023) and the
// most make-up working days a block has.
inline constexpr std::size_t kMostBlockHolidays = 2;
inline constexpr std::size_t kMostMakeUpDays = 4;

struct HolidayBlock {
    std::int32_t first = 0, last = 0;  // days from 1970-01-01, both in the block
    std::array<Holiday, kMostBlockHolidays> holidays{};  // in the order of their first day
    std::int32_t holidayCount = 0;
    std::array<std::int32_t, kMostMakeUpDays> makeUpDays{};  // ascending
    std::int32_t makeUpCount = 0;
    Source source = Source::None;      // of its first day off: Notice, or Regulation (provisional)
    const Notice* notice = nullptr;    // the notice that arranges it; nullptr for the regulation's

    std::int32_t length() const { return last - first + 1; }
};

// The block a served day lies in; nothing for a day in none (a working day,
// a weekend joined to no day off) or a day not served.
std::optional<HolidayBlock> blockOf(std::int64_t day, const Schedule* callerSchedule = nullptr);

// The block under way on a served day, or else the next to begin; nothing
// when none begins by the last served day.
std::optional<HolidayBlock> nextBlock(std::int64_t day, const Schedule* callerSchedule = nullptr);

// The blocks that end in a served Gregorian year (a 元旦 block may begin in
// December before), in order: at most `capacity` written to `out`; returns
// how many there are.
std::size_t blocksOfYear(std::int32_t year, HolidayBlock* out, std::size_t capacity,
                         const Schedule* callerSchedule = nullptr);

}  // namespace quor::holidays

#endif  // CALENDAR_HOLIDAYS_HOLIDAY_BLOCKS_H
