// The library's C boundary: it checks the domain, catches everything, writes
// every output, and lets the engines compute.
#include <atomic>
#include <initializer_list>
#include <memory>

#include "Calendar.h"
#include "Unitcalendar.h"
#include "Unithoroscope.h"
#include "Unitlifecycle.h"

namespace {

// The one defined answer for input the calendar does not serve.
void writeEmptyCalendar(char* weekdayText, std::int32_t* lunarYear, std::int32_t* lunarMonth,
                        std::int32_t* lunarDay, char* yearName, char* monthName, char* dayName, char* animalName,
                        char* lunarFestivalText, char* festivalText, char* solarTermText,
                        unsigned char* yearIsLeap, unsigned char* monthIsLeap, std::int32_t* leapMonthOfYear,
                        std::int32_t* lunarMonthLength) {
    for (char* text : {weekdayText, yearName, monthName, dayName, animalName, lunarFestivalText, festivalText,
                       solarTermText}) {
        text[0] = '\0';
    }
    for (std::int32_t* number : {lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength}) *number = 0;
    *yearIsLeap = 0;
    *monthIsLeap = 0;
}

}  // namespace

extern "C" QUOR_API void QUOR_CALL QuorCalendar(std::int32_t year, std::int32_t month, std::int32_t day,
                                                char* weekdayText, std::int32_t* lunarYear,
                                                std::int32_t* lunarMonth, std::int32_t* lunarDay, char* yearName,
                                                char* monthName, char* dayName, char* animalName,
                                                char* lunarFestivalText, char* festivalText, char* solarTermText,
                                                unsigned char* yearIsLeap, unsigned char* monthIsLeap,
                                                std::int32_t* leapMonthOfYear, std::int32_t* lunarMonthLength) {
    if (isServedDate(year, month, day)) {
        try {
            const auto engine = std::make_unique<SupCalendar>(year, month, day);
            engine->dayReport(weekdayText, lunarYear, lunarMonth, lunarDay, yearName, monthName, dayName,
                              animalName, lunarFestivalText, festivalText, solarTermText);
            engine->leapInfo(yearIsLeap, monthIsLeap, leapMonthOfYear, lunarMonthLength);
            return;
        } catch (...) {
            // Out of memory: no exception crosses the C boundary.
        }
    }
    writeEmptyCalendar(weekdayText, lunarYear, lunarMonth, lunarDay, yearName, monthName, dayName, animalName,
                       lunarFestivalText, festivalText, solarTermText, yearIsLeap, monthIsLeap, leapMonthOfYear,
                       lunarMonthLength);
}

// --- Unit lifecycle ---------------------------------------------------------

namespace {
std::atomic<std::int32_t> unitdllfuncCounter{0};  // moved only by the two functions below
}  // namespace

extern "C" void Unitdllfunc_Initialize(void) { --unitdllfuncCounter; }
extern "C" void Unitdllfunc_Finalize(void) { ++unitdllfuncCounter; }

extern "C" QUOR_API void QUOR_CALL QuorHoroscope(std::int32_t year, std::int32_t month, std::int32_t day,
                                                 std::int32_t hour, std::int32_t minute, char* sunSignCn,
                                                 char* sunSignEn, char* moonSignCn, char* moonSignEn) {
    // A day past the month's end counts on (February 30 is March 2) and is
    // served when the date it lands on is.
    if (isServedCountedDate(year, month, day)) {
        try {
            const auto horoscope = std::make_unique<SupHoroscope>(year, month, day, hour, minute);
            horoscope->sunSign(sunSignCn, sunSignEn);
            horoscope->moonSign(moonSignCn, moonSignEn);
            return;
        } catch (...) {
            // Out of memory: no exception crosses the C boundary.
        }
    }
    for (char* name : {sunSignCn, sunSignEn, moonSignCn, moonSignEn}) name[0] = '\0';
}
