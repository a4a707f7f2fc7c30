#include "quor_calls.h"

using namespace quor;

void callQuorCalendar(const gregorian::Date& date, CalendarOutputs& out) {
    QuorCalendar(static_cast<std::int32_t>(date.year), date.month, date.day, out.weekdayText, &out.lunarYear,
                 &out.lunarMonth, &out.lunarDay, out.yearName, out.monthName, out.dayName, out.animalName,
                 out.lunarFestivalText, out.festivalText, out.solarTermText, &out.yearIsLeap, &out.monthIsLeap,
                 &out.leapMonthOfYear, &out.lunarMonthLength);
}

void callQuorHoroscope(const gregorian::Date& date, TimeOfDay time, HoroscopeOutputs& out) {
    QuorHoroscope(static_cast<std::int32_t>(date.year), date.month, date.day, time.hour, time.minute, out.sunSignCn,
                  out.sunSignEn, out.moonSignCn, out.moonSignEn);
}

LunarDate quorLunarDate(const gregorian::Date& date) {
    CalendarOutputs out{};
    callQuorCalendar(date, out);
    return LunarDate{out.lunarYear, out.lunarMonth, out.lunarDay, out.monthIsLeap != 0};
}
