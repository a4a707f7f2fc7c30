// The C boundary of the working days and the holiday blocks: checks, asks
// quor::holidays, writes.
#include <cstddef>
#include <cstring>

#include "Quortruecalendar.h"
#include "holiday_blocks.h"
#include "holiday_schedule.h"
#include "schedule_buffer.h"
#include "true_calendar.h"
#include "working_days.h"

using namespace quor;

namespace {

using namespace quor::holidays;

// The layout hosts declare the structures by (ctypes, the JS package).
static_assert(sizeof(QuorCivilDate) == 12 && alignof(QuorCivilDate) == 4);
static_assert(sizeof(QuorDayCounts) == 16);
static_assert(offsetof(QuorHolidayBlock, length) == 24 && offsetof(QuorHolidayBlock, holidays) == 32 &&
              offsetof(QuorHolidayBlock, makeUpDays) == 52 && offsetof(QuorHolidayBlock, holidayNames) == 100 &&
              offsetof(QuorHolidayBlock, noticeTitle) == 148 && offsetof(QuorHolidayBlock, noticeUrl) == 340 &&
              offsetof(QuorHolidayBlock, sourceNote) == 596 && sizeof(QuorHolidayBlock) == 648);
static_assert(kMostMakeUpDays == std::size(QuorHolidayBlock{}.makeUpDays) &&
              kMostBlockHolidays == std::size(QuorHolidayBlock{}.holidays));
static_assert(kLongestTitle < sizeof(QuorHolidayBlock::noticeTitle) && kLongestUrl < sizeof(QuorHolidayBlock::noticeUrl));
static_assert(QUOR_WORK_OFFICES == static_cast<int>(WorkCalendar::Offices) &&
              QUOR_WORK_EXCHANGES == static_cast<int>(WorkCalendar::Exchanges));

// The caller's schedule, read where its buffer lies, or the reason there is
// none to use. Held for the call: the schedule views the reader's notices.
struct ScheduleArgument {
    explicit ScheduleArgument(const void* buffer)
        : inBuffer(buffer), schedule(inBuffer.schedule()), bad(buffer != nullptr && schedule == nullptr) {}
    const ScheduleInBuffer inBuffer;
    const Schedule* const schedule;
    const bool bad;
};

bool isCalendar(int32_t calendar) { return calendar == QUOR_WORK_OFFICES || calendar == QUOR_WORK_EXCHANGES; }

std::optional<std::int64_t> servedDay(int32_t year, int32_t month, int32_t day) {
    if (!truecal::isServedDate(year, month, day)) return std::nullopt;
    return gregorian::daysFromCivil(year, month, day);
}

QuorCivilDate civilDate(std::int64_t day) {
    const gregorian::Date date = gregorian::civilFromDays(day);
    return {static_cast<int32_t>(date.year), date.month, date.day};
}

QuorDayCounts civilCounts(const DayCounts& counts) {
    return {static_cast<int32_t>(counts.days), static_cast<int32_t>(counts.workingDays),
            static_cast<int32_t>(counts.daysOff), static_cast<int32_t>(counts.restDays())};
}

template <std::size_t Size>
void writeText(char (&buffer)[Size], std::string_view text) {
    const std::size_t size = text.size() < Size ? text.size() : Size - 1;  // every text the library writes fits
    std::memcpy(buffer, text.data(), size);
    buffer[size] = '\0';
}

void writeBlock(const HolidayBlock& block, QuorHolidayBlock* out) {
    std::memset(out, 0, sizeof *out);
    out->first = civilDate(block.first);
    out->last = civilDate(block.last);
    out->length = block.length();
    out->holidayCount = block.holidayCount;
    std::string_view names[kMostBlockHolidays];
    for (std::int32_t i = 0; i < block.holidayCount; ++i) {
        out->holidays[i] = static_cast<int32_t>(block.holidays[i]);
        names[i] = holidayName(block.holidays[i]);
    }
    char joined[sizeof out->holidayNames] = {};
    std::size_t used = 0;
    for (std::int32_t i = 0; i < block.holidayCount; ++i) {  // the longest, 中秋节、国庆节, is 21 bytes
        const std::string_view part = i == 0 ? names[i] : std::string_view("、");
        std::memcpy(joined + used, part.data(), part.size());
        used += part.size();
        if (i > 0) {
            std::memcpy(joined + used, names[i].data(), names[i].size());
            used += names[i].size();
        }
    }
    writeText(out->holidayNames, std::string_view(joined, used));
    out->source = static_cast<int32_t>(block.source);
    out->makeUpCount = block.makeUpCount;
    for (std::int32_t i = 0; i < block.makeUpCount; ++i) out->makeUpDays[i] = civilDate(block.makeUpDays[i]);
    if (block.notice != nullptr) {
        out->noticeYear = block.notice->year;
        writeText(out->noticeTitle, block.notice->title);
        writeText(out->noticeUrl, block.notice->url);
    }
    const SourceNote note = sourceNote(block.source, gregorian::civilFromDays(block.first).year);
    out->sourceNote = static_cast<int32_t>(note);
    writeText(out->sourceNoteText, sourceNoteText(note));
}

}  // namespace

extern "C" QUOR_API int32_t QUOR_CALL QuorIsWorkingDay(int32_t year, int32_t month, int32_t day, int32_t calendar,
                                                       const void* schedule, int32_t* isWorking) QUOR_NOEXCEPT {
    const ScheduleArgument caller(schedule);
    if (isWorking == nullptr || caller.bad || !isCalendar(calendar)) return QUOR_TRUE_BAD_ARGUMENT;
    const auto served = servedDay(year, month, day);
    if (!served) return QUOR_TRUE_OUT_OF_RANGE;
    *isWorking = *isWorkingDay(*served, static_cast<WorkCalendar>(calendar), caller.schedule) ? 1 : 0;
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorAddWorkingDays(int32_t year, int32_t month, int32_t day, int32_t count,
                                                         int32_t calendar, const void* schedule,
                                                         QuorCivilDate* out) QUOR_NOEXCEPT {
    const ScheduleArgument caller(schedule);
    if (out == nullptr || caller.bad || !isCalendar(calendar)) return QUOR_TRUE_BAD_ARGUMENT;
    const auto served = servedDay(year, month, day);
    if (!served) return QUOR_TRUE_OUT_OF_RANGE;
    const auto answer = addWorkingDays(*served, count, static_cast<WorkCalendar>(calendar), caller.schedule);
    if (!answer) return QUOR_TRUE_OUT_OF_RANGE;
    *out = civilDate(*answer);
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorCountDays(const QuorCivilDate* first, const QuorCivilDate* last,
                                                    int32_t calendar, const void* schedule,
                                                    QuorDayCounts* out) QUOR_NOEXCEPT {
    const ScheduleArgument caller(schedule);
    if (first == nullptr || last == nullptr || out == nullptr || caller.bad || !isCalendar(calendar)) {
        return QUOR_TRUE_BAD_ARGUMENT;
    }
    const auto from = servedDay(first->year, first->month, first->day);
    const auto to = servedDay(last->year, last->month, last->day);
    if (!from || !to) return QUOR_TRUE_OUT_OF_RANGE;
    if (*to < *from) return QUOR_TRUE_BAD_ARGUMENT;
    *out = civilCounts(*countDays(*from, *to, static_cast<WorkCalendar>(calendar), caller.schedule));
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorCountDaysOfMonth(int32_t year, int32_t month, int32_t calendar,
                                                           const void* schedule, QuorDayCounts* out) QUOR_NOEXCEPT {
    const ScheduleArgument caller(schedule);
    if (out == nullptr || caller.bad || !isCalendar(calendar)) return QUOR_TRUE_BAD_ARGUMENT;
    const auto counts = countDaysOfMonth(year, month, static_cast<WorkCalendar>(calendar), caller.schedule);
    if (!counts) return QUOR_TRUE_OUT_OF_RANGE;
    *out = civilCounts(*counts);
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorHolidayBlockOf(int32_t year, int32_t month, int32_t day,
                                                         const void* schedule, QuorHolidayBlock* out) QUOR_NOEXCEPT {
    const ScheduleArgument caller(schedule);
    if (out == nullptr || caller.bad) return QUOR_TRUE_BAD_ARGUMENT;
    const auto served = servedDay(year, month, day);
    if (!served) return QUOR_TRUE_OUT_OF_RANGE;
    const auto block = blockOf(*served, caller.schedule);
    if (block) {
        writeBlock(*block, out);
    } else {
        std::memset(out, 0, sizeof *out);
    }
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorNextHolidayBlock(int32_t year, int32_t month, int32_t day,
                                                           const void* schedule,
                                                           QuorHolidayBlock* out) QUOR_NOEXCEPT {
    const ScheduleArgument caller(schedule);
    if (out == nullptr || caller.bad) return QUOR_TRUE_BAD_ARGUMENT;
    const auto served = servedDay(year, month, day);
    if (!served) return QUOR_TRUE_OUT_OF_RANGE;
    const auto block = nextBlock(*served, caller.schedule);
    if (block) {
        writeBlock(*block, out);
    } else {
        std::memset(out, 0, sizeof *out);
    }
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorHolidayBlocksOfYear(int32_t year, const void* schedule,
                                                              QuorHolidayBlock* out, int32_t capacity,
                                                              int32_t* count) QUOR_NOEXCEPT {
    const ScheduleArgument caller(schedule);
    if (count == nullptr || caller.bad || capacity < 0 || (out == nullptr && capacity > 0)) {
        return QUOR_TRUE_BAD_ARGUMENT;
    }
    if (year < QUOR_TRUE_FIRST_YEAR || year > QUOR_TRUE_LAST_YEAR) return QUOR_TRUE_OUT_OF_RANGE;
    constexpr std::size_t kMostBlocksOfYear = 183;  // a day off and a working day between any two
    HolidayBlock blocks[kMostBlocksOfYear];
    const std::size_t found = blocksOfYear(year, blocks, kMostBlocksOfYear, caller.schedule);
    *count = static_cast<int32_t>(found);
    if (found > static_cast<std::size_t>(capacity)) return QUOR_TRUE_BUFFER_TOO_SMALL;
    for (std::size_t i = 0; i < found && i < kMostBlocksOfYear; ++i) writeBlock(blocks[i], &out[i]);
    return QUOR_TRUE_OK;
}
