// Working-day arithmetic over the days off (holiday_schedule.h): whether a
// day is worked, a date plus or minus N working days, the working days and
// days off between two dates, for the offices' working week and for the
// trading days of the mainland stock exchanges.
//
// Days are counts from 1970-01-01 within the served days (1900-01-31 ..
// 2300-12-31). Without a caller's schedule every answer reads tables worked
// out once from the built-in notices and the regulation (a bit a day, with the
// count of the days before each 64); with one, the days of the years it
// arranges or lists are asked one by one.
#ifndef CALENDAR_HOLIDAYS_WORKING_DAYS_H
#define CALENDAR_HOLIDAYS_WORKING_DAYS_H

#include <cstdint>
#include <optional>

#include "gregorian.h"
#include "holiday_schedule.h"

namespace quor::holidays {

// Whose working days:
//   Offices    the working week of the time with the days off and the make-up
//              working days (调休上班日) of the notices or the regulation;
//   Exchanges  the trading days of the Shanghai and Shenzhen stock exchanges:
//              Monday to Friday except every day off; closed on every
//              Saturday and Sunday, make-up working days included; no trading
//              day before the Shanghai exchange's first, 1990-12-19.
enum class WorkCalendar : std::uint8_t { Offices, Exchanges };

inline constexpr std::int64_t kFirstTradingDay = gregorian::daysFromCivil(1990, 12, 19);

// Whether a day of a status is worked in the calendar.
bool isWorked(std::int64_t day, const DayStatus& status, WorkCalendar calendar);

// Whether a served day is a working (trading) day; nothing outside the served days.
std::optional<bool> isWorkingDay(std::int64_t day, WorkCalendar calendar = WorkCalendar::Offices,
                                 const Schedule* callerSchedule = nullptr);

// The working day `count` working days after the day (before it for a
// negative count), the day itself not counted: +1 is the next working day,
// -1 the previous one; 0 is the day itself when it is worked, else the next
// working day. Nothing when the answer or the day lies outside the served
// days.
std::optional<std::int64_t> addWorkingDays(std::int64_t day, std::int64_t count,
                                           WorkCalendar calendar = WorkCalendar::Offices,
                                           const Schedule* callerSchedule = nullptr);

// The days from `first` to `last`, both included.
struct DayCounts {
    std::int64_t days;         // last - first + 1
    std::int64_t workingDays;  // worked (traded) in the calendar
    std::int64_t daysOff;      // off for a holiday: statutory days and rest days a notice moved (isDayOff)
    std::int64_t restDays() const { return days - workingDays; }  // not worked: days off and weekends
};

// Nothing when either day is not served or `last` is before `first`.
std::optional<DayCounts> countDays(std::int64_t first, std::int64_t last,
                                   WorkCalendar calendar = WorkCalendar::Offices,
                                   const Schedule* callerSchedule = nullptr);

// The counts of a Gregorian month (1 .. 12) or, for month 0, of the whole
// year, over its served days; nothing for a year or month not served.
std::optional<DayCounts> countDaysOfMonth(std::int32_t year, std::int32_t month,
                                          WorkCalendar calendar = WorkCalendar::Offices,
                                          const Schedule* callerSchedule = nullptr);

}  // namespace quor::holidays

#endif  // CALENDAR_HOLIDAYS_WORKING_DAYS_H
