// Gregorian dates as the program reads and shows them, and the ranges of
// dates the library's two calendars serve: the true calendar
// (quor/true_calendar.h) and the classic one of QuorCalendar (Calendar.h).
#ifndef CLI_DATES_H
#define CLI_DATES_H

#include <cstdint>
#include <string>

#include "gregorian.h"

namespace quor::cli {

using gregorian::Date;  // the library's own

struct YearMonth {
    int year, month;
};

// The true calendar, the default, or what the library's QuorCalendar exports.
enum class CalendarKind { True, Classic };

int daysInMonth(YearMonth month);
bool isRealDate(Date date);
int weekdayOf(Date date);  // 0 = Sunday .. 6 = Saturday
bool isServedDate(Date date, CalendarKind calendar);
bool isServedMonth(YearMonth month, CalendarKind calendar);  // has at least one served day
bool isServedYear(int year, CalendarKind calendar);

Date firstServedDate(CalendarKind calendar);
Date lastServedDate(CalendarKind calendar);

std::string isoText(Date date);        // 2006-10-06
std::string isoText(YearMonth month);  // 2006-10

// Clock times are read and shown in a zone so many minutes east of UTC;
// Beijing time (UTC+08:00) unless the user names another.
constexpr int kBeijingOffsetMinutes = static_cast<int>(gregorian::kBeijingOffsetSeconds / 60);

struct ZonedTime {
    Date date;
    int hour, minute;  // the second is dropped: 22:57:47 is 22:57, on its own day
};

std::int64_t utcSecondsOf(Date date, int hour, int minute, int offsetMinutes);
ZonedTime zonedTimeOf(std::int64_t utcSeconds, int offsetMinutes);
std::string clockText(int hour, int minute);  // 09:05
std::string zoneText(int offsetMinutes);      // UTC+08:00, UTC-05:30, UTC

// The current month of the system clock, in local time.
YearMonth currentMonth();
// Today, in local time.
Date today();

}  // namespace quor::cli

#endif  // CLI_DATES_H
