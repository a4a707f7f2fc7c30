#include "holiday_blocks.h"

#include <algorithm>
#include <cstdlib>

#include "true_calendar.h"
#include "working_days.h"

namespace quor::holidays {

namespace {

constexpr std::int64_t kFirstDay = truecal::Rules::kFirstDay;
constexpr std::int64_t kLastDay = truecal::Rules::kLastDay;

bool isServed(std::int64_t day) { return day >= kFirstDay && day <= kLastDay; }

bool isOfficeDay(std::int64_t day, const Schedule* callerSchedule) {
    return isWorked(day, *dayStatus(day, callerSchedule), WorkCalendar::Offices);
}

// The schedule a notice belongs to: the caller's or the built-in one.
const Schedule& scheduleOf(const Notice* notice, const Schedule* callerSchedule) {
    if (callerSchedule != nullptr && notice >= callerSchedule->notices &&
        notice < callerSchedule->notices + callerSchedule->noticeCount) {
        return *callerSchedule;
    }
    return builtInSchedule();
}

bool holds(const HolidayBlock& block, Holiday holiday) {
    return std::find(block.holidays.begin(), block.holidays.begin() + block.holidayCount, holiday) !=
           block.holidays.begin() + block.holidayCount;
}

// The make-up working days of a notice's block: the days the notices of the
// same year make worked for the block's holidays, within two months of it,
// that are still make-up days when the caller's schedule is asked.
void addMakeUpDays(HolidayBlock& block, const Schedule* callerSchedule) {
    if (block.notice == nullptr) return;
    const Schedule& schedule = scheduleOf(block.notice, callerSchedule);
    constexpr std::int64_t kReach = 62;
    const ScheduledDay* end = schedule.days + schedule.dayCount;
    const ScheduledDay* scheduled =
        std::lower_bound(schedule.days, end, block.first - kReach,
                         [](const ScheduledDay& listed, std::int64_t day) { return listed.day < day; });
    for (; scheduled != end && scheduled->day <= block.last + kReach; ++scheduled) {
        if (scheduled->kind != DayKind::MakeUpWorkday || !holds(block, scheduled->holiday) ||
            schedule.notices[scheduled->notice].year != block.notice->year ||
            static_cast<std::size_t>(block.makeUpCount) == kMostMakeUpDays) {
            continue;
        }
        if (dayStatus(scheduled->day, callerSchedule)->kind != DayKind::MakeUpWorkday) continue;
        block.makeUpDays[block.makeUpCount++] = scheduled->day;
    }
}

// The block around a day not worked, asked day by day.
std::optional<HolidayBlock> blockAround(std::int64_t day, const Schedule* callerSchedule) {
    if (!isServed(day) || isOfficeDay(day, callerSchedule)) return std::nullopt;
    std::int64_t first = day, last = day;
    while (isServed(first - 1) && !isOfficeDay(first - 1, callerSchedule)) --first;
    while (isServed(last + 1) && !isOfficeDay(last + 1, callerSchedule)) ++last;
    HolidayBlock block;
    block.first = static_cast<std::int32_t>(first);
    block.last = static_cast<std::int32_t>(last);
    bool hasDayOff = false;
    for (std::int64_t inside = first; inside <= last; ++inside) {
        const DayStatus status = *dayStatus(inside, callerSchedule);
        if (!isDayOff(status.kind)) continue;
        if (!hasDayOff) {
            hasDayOff = true;
            block.source = status.source;
            block.notice = status.notice;
        }
        if (status.holiday != Holiday::None && !holds(block, status.holiday) &&
            static_cast<std::size_t>(block.holidayCount) < kMostBlockHolidays) {
            block.holidays[block.holidayCount++] = status.holiday;
        }
    }
    if (!hasDayOff) return std::nullopt;
    addMakeUpDays(block, callerSchedule);
    return block;
}

// Every block of the built-in notices and the regulation, in order, worked
// out once, with the first block that ends on or after the start of each
// 32 days, so that a day's block is a bit test and a read or two.
constexpr std::size_t kBlockCapacity = 2560;
constexpr std::size_t kBucketDays = 32;
constexpr std::size_t kBuckets = static_cast<std::size_t>(kLastDay - kFirstDay) / kBucketDays + 1;

struct BlockTable {
    std::array<HolidayBlock, kBlockCapacity> blocks;
    std::size_t count = 0;
    std::array<std::uint16_t, kBuckets + 1> firstOfBucket;
};

const BlockTable& builtInBlocks() {
    static const BlockTable table = [] {
        BlockTable built{};
        for (std::int64_t day = kFirstDay; day <= kLastDay; ++day) {
            if (!isDayOff(dayStatus(day)->kind)) continue;
            const std::optional<HolidayBlock> block = blockAround(day, nullptr);
            if (built.count == kBlockCapacity) std::abort();  // the capacity is checked by a test
            built.blocks[built.count++] = *block;
            day = block->last;
        }
        std::size_t index = 0;
        for (std::size_t bucket = 0; bucket <= kBuckets; ++bucket) {
            const std::int64_t start = kFirstDay + static_cast<std::int64_t>(bucket * kBucketDays);
            while (index < built.count && built.blocks[index].last < start) ++index;
            built.firstOfBucket[bucket] = static_cast<std::uint16_t>(index);
        }
        return built;
    }();
    return table;
}

// The first built-in block that ends on or after a served day.
std::size_t firstBlockEndingFrom(std::int64_t day) {
    const BlockTable& table = builtInBlocks();
    std::size_t index = table.firstOfBucket[static_cast<std::size_t>(day - kFirstDay) / kBucketDays];
    while (index < table.count && table.blocks[index].last < day) ++index;
    return index;
}

}  // namespace

std::optional<HolidayBlock> blockOf(std::int64_t day, const Schedule* callerSchedule) {
    if (callerSchedule != nullptr) return blockAround(day, callerSchedule);
    if (!isServed(day) || *isWorkingDay(day)) return std::nullopt;
    const BlockTable& table = builtInBlocks();
    const std::size_t index = firstBlockEndingFrom(day);
    if (index < table.count && table.blocks[index].first <= day) return table.blocks[index];
    return std::nullopt;
}

std::optional<HolidayBlock> nextBlock(std::int64_t day, const Schedule* callerSchedule) {
    if (!isServed(day)) return std::nullopt;
    if (callerSchedule == nullptr) {
        const BlockTable& table = builtInBlocks();
        const std::size_t index = firstBlockEndingFrom(day);
        if (index < table.count) return table.blocks[index];
        return std::nullopt;
    }
    if (const auto underWay = blockAround(day, callerSchedule)) return underWay;
    for (; isServed(day); ++day) {
        if (isDayOff(dayStatus(day, callerSchedule)->kind)) return blockAround(day, callerSchedule);
    }
    return std::nullopt;
}

std::size_t blocksOfYear(std::int32_t year, HolidayBlock* out, std::size_t capacity, const Schedule* callerSchedule) {
    if (year < truecal::kFirstYear || year > truecal::kLastYear) return 0;
    const std::int64_t january = std::max(kFirstDay, gregorian::daysFromCivil(year, 1, 1));
    const std::int64_t december = gregorian::daysFromCivil(year, 12, 31);
    std::size_t count = 0;
    const auto add = [&](const HolidayBlock& block) {
        if (count < capacity && out != nullptr) out[count] = block;
        ++count;
    };
    if (callerSchedule == nullptr) {
        const BlockTable& table = builtInBlocks();
        for (std::size_t index = firstBlockEndingFrom(january); index < table.count; ++index) {
            if (table.blocks[index].last > december) break;
            add(table.blocks[index]);
        }
        return count;
    }
    for (std::int64_t day = january; day <= december; ++day) {
        if (!isDayOff(dayStatus(day, callerSchedule)->kind)) continue;
        const HolidayBlock block = *blockAround(day, callerSchedule);
        if (block.last <= december) add(block);
        day = block.last;
    }
    return count;
}

}  // namespace quor::holidays
