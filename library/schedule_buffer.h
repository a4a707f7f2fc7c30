// The buffer QuorParseHolidaySchedule fills: a caller's schedule parsed into
// storage the caller owns (holiday_exports.cpp lays it out). The buffer holds
// offsets from its own start, never a pointer, and a copy of the notices'
// texts: a copy made with memcpy reads as the original did, wherever it lies
// and whether or not the original and the parsed text still exist.
#ifndef CALENDAR_LIBRARY_SCHEDULE_BUFFER_H
#define CALENDAR_LIBRARY_SCHEDULE_BUFFER_H

#include "holiday_schedule.h"

namespace quor::holidays {

// The most notices a buffer holds.
inline constexpr std::size_t kBufferNoticeCapacity = 64;

// The schedule a buffer holds, read where the buffer lies now: views of its
// days and texts, valid while the buffer stays where it is, unchanged. Not
// copied (its schedule views its own notices).
class ScheduleInBuffer {
public:
    explicit ScheduleInBuffer(const void* buffer);
    ScheduleInBuffer(const ScheduleInBuffer&) = delete;
    ScheduleInBuffer& operator=(const ScheduleInBuffer&) = delete;

    // The schedule; nullptr for a null buffer, one not aligned to 8, or one
    // that holds no schedule (never filled, its text refused, or damaged).
    const Schedule* schedule() const { return held_ ? &schedule_ : nullptr; }

private:
    union {  // left unset but for the schedule's notices: a call without a schedule pays nothing for it
        Notice notices_[kBufferNoticeCapacity];
    };
    Schedule schedule_;
    bool held_ = false;
};

}  // namespace quor::holidays

#endif  // CALENDAR_LIBRARY_SCHEDULE_BUFFER_H
