// Calls of the library's two exports with output buffers of the sizes that
// Calendar.h names, and the lunar date read back from a calendar call.
#ifndef BENCH_QUORCALLS_H
#define BENCH_QUORCALLS_H

#include <cstdint>

#include "quor/calendar.h"
#include "gregorian.h"
#include "lunar_date.h"

struct CalendarOutputs {
    char weekdayText[QUOR_WEEKDAY_TEXT_SIZE];
    std::int32_t lunarYear, lunarMonth, lunarDay;
    char yearName[QUOR_CYCLICAL_NAME_SIZE];
    char monthName[QUOR_CYCLICAL_NAME_SIZE];
    char dayName[QUOR_CYCLICAL_NAME_SIZE];
    char animalName[QUOR_ANIMAL_NAME_SIZE];
    char lunarFestivalText[QUOR_LUNAR_FESTIVAL_SIZE];
    char festivalText[QUOR_FESTIVAL_TEXT_SIZE];
    char solarTermText[QUOR_SOLAR_TERM_SIZE];
    unsigned char yearIsLeap, monthIsLeap;
    std::int32_t leapMonthOfYear, lunarMonthLength;
};

struct HoroscopeOutputs {
    char sunSignCn[QUOR_SIGN_CN_SIZE];
    char sunSignEn[QUOR_SIGN_EN_SIZE];
    char moonSignCn[QUOR_SIGN_CN_SIZE];
    char moonSignEn[QUOR_SIGN_EN_SIZE];
};

struct TimeOfDay {
    std::int32_t hour, minute;
};

void callQuorCalendar(const quor::gregorian::Date& date, CalendarOutputs& out);
void callQuorHoroscope(const quor::gregorian::Date& date, TimeOfDay time, HoroscopeOutputs& out);

LunarDate quorLunarDate(const quor::gregorian::Date& date);

#endif  // BENCH_QUORCALLS_H
