// The buffer QuorParseHolidaySchedule fills: a caller's schedule parsed into
// storage the caller owns (holiday_exports.cpp lays it out).
#ifndef CALENDAR_LIBRARY_SCHEDULE_BUFFER_H
#define CALENDAR_LIBRARY_SCHEDULE_BUFFER_H

#include "holiday_schedule.h"

namespace quor::holidays {

// The schedule a buffer holds; nullptr for a null buffer, a buffer that holds
// no schedule (never filled, or its text refused) or one not aligned to 8.
const Schedule* scheduleInBuffer(const void* buffer);

}  // namespace quor::holidays

#endif  // CALENDAR_LIBRARY_SCHEDULE_BUFFER_H
