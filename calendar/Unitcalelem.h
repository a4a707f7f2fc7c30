// The date element of a calendar engine: the Gregorian date it was built for
// and the lunar date that solarToLunar computes from it.
#ifndef CALENDAR_UNITCALELEM_H
#define CALENDAR_UNITCALELEM_H

#include <cstdint>

class CalElem {
public:
    CalElem(std::int32_t year, std::int32_t month, std::int32_t day);

    // Fixed at construction.
    const std::int32_t solarYear;
    const std::int32_t solarMonth;  // [1, 12]
    const std::int32_t solarDay;    // [1, 31]

    // Written by solarToLunar; 0 before it has run.
    std::int32_t lunarYear = 0;    // numbered by the Gregorian year it begins in
    std::int32_t lunarMonth = 0;   // [1, 12]; a leap month carries the number of the month it follows
    std::int32_t lunarDay = 0;     // [1, 30]
    std::uint8_t isLeapMonth = 0;  // 1 inside the leap month of lunarYear
};

#endif  // CALENDAR_UNITCALELEM_H
