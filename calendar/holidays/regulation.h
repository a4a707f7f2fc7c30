// The 全国年节及纪念日放假办法 (the national regulation of holidays) in each of
// its versions, and the working week of the time: what a day is when no
// notice arranges its year.
#ifndef CALENDAR_HOLIDAYS_REGULATION_H
#define CALENDAR_HOLIDAYS_REGULATION_H

#include <array>
#include <cstdint>

#include "gregorian.h"
#include "holiday_schedule.h"

namespace quor::holidays {

// The first regulation, of the Government Administration Council, took effect
// on 1949-12-23; before it no day is a holiday by rule.
inline constexpr std::int64_t kFirstRegulationDay = gregorian::daysFromCivil(1949, 12, 23);

// The statutory holidays of a served Gregorian year by the regulation in
// force on each day: at most 14 (元旦, 4 of 春节, 3 each of 劳动节 and 国庆节,
// 清明, 端午, 中秋).
// With them the days the regulation makes up (补假) for those that fall on a
// rest day of the week, and for 中秋节 when it falls on a day of 国庆节.
struct YearHolidays {
    std::array<std::int32_t, 14> days;  // days from 1970-01-01
    std::array<Holiday, 14> holidays;
    std::int32_t count;
    std::array<std::int32_t, 14> madeUpDays;  // ascending
    std::array<Holiday, 14> madeUpHolidays;   // the holiday each makes up
    std::int32_t madeUpCount;
    // bit d of [month - 1]: day d of the month is a statutory or a made-up day
    std::array<std::uint32_t, 12> monthDays;
};
const YearHolidays& statutoryHolidays(std::int32_t year);

// The statutory holiday a day is by the regulation in force that day; None
// for other days. On a day two holidays share (中秋 on 国庆节, 2009-10-03,
// 2020-10-01) 国庆节 names it.
Holiday statutoryHoliday(std::int64_t day);
// The same for a served day whose date the caller has at hand.
Holiday statutoryHoliday(std::int64_t day, const gregorian::Date& date);

// The holiday a day makes up by the regulation in force (a rest day, 补假);
// None for other days. Only for a served day whose date the caller has at hand.
Holiday madeUpHoliday(std::int64_t day, const gregorian::Date& date);

// Whether a day is a rest day of the working week in force: Sunday always;
// Saturday every other week from 1994-03-01 and every week from 1995-05-01.
bool isWeekend(std::int64_t day);

}  // namespace quor::holidays

#endif  // CALENDAR_HOLIDAYS_REGULATION_H
