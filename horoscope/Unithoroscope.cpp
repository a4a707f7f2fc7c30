#include "Unithoroscope.h"

#include <atomic>
#include <cstring>

#include "Ansiview.h"
#include "Calendar.h"
#include "Civildays.h"
#include "Horoscopetables.h"
#include "Unitcalendar.h"
#include "Unitlifecycle.h"

namespace {

using civil::floorMod;
using horotables::kSignCount;

// The six two-digit fields of a moon range "DD HH:MM - DD HH:MM", and the
// characters, counted from 1, where they start.
enum MoonField { kStartDay, kStartHour, kStartMinute, kEndDay, kEndHour, kEndMinute };
constexpr std::int32_t kMoonFieldPositions[6] = {1, 4, 7, 12, 15, 18};
constexpr std::int32_t kMoonFieldWidth = 2;

std::int32_t moonField(const AnsiView& range, MoonField field) {
    return range.subString(kMoonFieldPositions[field], kMoonFieldWidth).toInt();
}

// Lunar days outside 2..29 (1 and 30, the days around the new moon) belong
// to row 0 without a scan.
constexpr std::int32_t kFirstScannedLunarDay = 2;
constexpr std::int32_t kLastScannedLunarDay = 29;

// (hour, minute) at or after (fromHour, fromMinute).
bool atOrAfter(std::int32_t hour, std::int32_t minute, std::int32_t fromHour, std::int32_t fromMinute) {
    return hour > fromHour || (hour == fromHour && minute >= fromMinute);
}

// "month/day" with blanks around it.
void readMonthDay(AnsiView part, std::int32_t& month, std::int32_t& day) {
    const std::int32_t slash = part.pos("/");
    month = part.subString(1, slash - 1).toInt();
    day = part.subString(slash + 1, part.length() - slash).toInt();
}

}  // namespace

SupHoroscope::SupHoroscope(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                           std::int32_t minute)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute) {
    loadTables();
}

void SupHoroscope::loadTables() {
    using namespace horotables;
    std::memcpy(tables_.signMonthDays, kSignMonthDays, sizeof kSignMonthDays);
    std::memcpy(tables_.signNamesCn, kSignNamesCn, sizeof kSignNamesCn);
    std::memcpy(tables_.signNamesEn, kSignNamesEn, sizeof kSignNamesEn);
    std::memcpy(tables_.signDateRanges, kSignDateRanges, sizeof kSignDateRanges);
    std::memcpy(tables_.moonRanges, kMoonRanges, sizeof kMoonRanges);
    std::memcpy(tables_.moonSignMatrix, kMoonSignMatrix, sizeof kMoonSignMatrix);
}

SignDateRange SupHoroscope::signDateRange(std::int32_t signIndex) const {
    const AnsiView text(tables_.signDateRanges[floorMod(signIndex, kSignCount)]);
    const std::int32_t dash = text.pos("-");
    SignDateRange range{};
    readMonthDay(text.subString(1, dash - 1).trim(), range.startMonth, range.startDay);
    readMonthDay(text.subString(dash + 1, text.length() - dash).trim(), range.endMonth, range.endDay);
    return range;
}

MoonRange SupHoroscope::moonRange(std::int32_t row) const {
    const AnsiView text(tables_.moonRanges[floorMod(row, kSignCount)]);
    return MoonRange{moonField(text, kStartDay), moonField(text, kStartHour), moonField(text, kStartMinute),
                     moonField(text, kEndDay),   moonField(text, kEndHour),   moonField(text, kEndMinute)};
}

bool SupHoroscope::inDateRange(std::int32_t signIndex) const {
    const SignDateRange range = signDateRange(signIndex);
    return (month_ == range.startMonth && day_ >= range.startDay) ||
           (month_ == range.endMonth && day_ <= range.endDay);
}

// Of the two signs that share the birth month, the one whose range ends in it
// is tried first and the one whose range starts in it second.
void SupHoroscope::sunSign(char* signNameCn, char* signNameEn) {
    const std::int32_t endingHere = (floorMod(month_, kSignCount) + 8) % kSignCount;  // month 1: Capricorn (9)
    const std::int32_t startingHere = (endingHere + 1) % kSignCount;
    sunSignNumber_ = 0;
    if (inDateRange(endingHere)) sunSignNumber_ = endingHere + 1;
    if (inDateRange(startingHere)) sunSignNumber_ = startingHere + 1;
    writeSignNames(sunSignNumber_, signNameCn, signNameEn);
}

std::int32_t SupHoroscope::moonRangeRow(std::int32_t lunarDay, std::int32_t hour, std::int32_t minute) const {
    if (lunarDay < kFirstScannedLunarDay || lunarDay > kLastScannedLunarDay) return 0;
    // The two day fields settle most rows; a row's times are read only on
    // its first or its last day.
    for (std::int32_t row = 0; row < kSignCount; ++row) {
        const AnsiView range(tables_.moonRanges[row]);
        const std::int32_t startDay = moonField(range, kStartDay);
        const std::int32_t endDay = moonField(range, kEndDay);
        if (startDay < lunarDay && lunarDay < endDay) return row;
        if (lunarDay == startDay &&
            atOrAfter(hour, minute, moonField(range, kStartHour), moonField(range, kStartMinute))) {
            return row;
        }
        if (lunarDay == endDay && atOrAfter(moonField(range, kEndHour), moonField(range, kEndMinute), hour, minute)) {
            return row;
        }
    }
    return 0;  // not reached: rows 0..11 hold every instant of days 2..29
}

void SupHoroscope::moonSign(char* signNameCn, char* signNameEn) const {
    if (sunSignNumber_ < 1 || sunSignNumber_ > kSignCount) {
        writeSignNames(0, signNameCn, signNameEn);
        return;
    }
    const std::int32_t row = moonRangeRow(lunarDayOfBirth(), hour_, minute_);
    writeSignNames(tables_.moonSignMatrix[row][sunSignNumber_ - 1], signNameCn, signNameEn);
}

// The lunar day of the birth date, as a calendar engine's day report gives
// it; the other outputs of the report are not needed. The time of birth plays
// no part.
std::int32_t SupHoroscope::lunarDayOfBirth() const {
    char weekdayText[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animalName[QUOR_ANIMAL_NAME_SIZE], lunarFestivalText[QUOR_LUNAR_FESTIVAL_SIZE],
        festivalText[QUOR_FESTIVAL_TEXT_SIZE], solarTermText[QUOR_SOLAR_TERM_SIZE];
    std::int32_t lunarYear = 0, lunarMonth = 0, lunarDay = 0;
    SupCalendar calendar(year_, month_, day_);
    calendar.dayReport(weekdayText, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName, dayName, animalName,
                       lunarFestivalText, festivalText, solarTermText);
    return lunarDay;
}

// Sign number 1..12; any other number writes two empty names.
void SupHoroscope::writeSignNames(std::int32_t signNumber, char* signNameCn, char* signNameEn) const {
    if (signNumber < 1 || signNumber > kSignCount) {
        signNameCn[0] = '\0';
        signNameEn[0] = '\0';
        return;
    }
    std::memcpy(signNameCn, tables_.signNamesCn[signNumber - 1], std::strlen(tables_.signNamesCn[signNumber - 1]) + 1);
    std::memcpy(signNameEn, tables_.signNamesEn[signNumber - 1], std::strlen(tables_.signNamesEn[signNumber - 1]) + 1);
}

// --- Unit lifecycle ---------------------------------------------------------

namespace {
std::atomic<std::int32_t> unithoroscopeCounter{0};  // moved only by the two functions below
}  // namespace

extern "C" void Unithoroscope_Initialize(void) { --unithoroscopeCounter; }
extern "C" void Unithoroscope_Finalize(void) { ++unithoroscopeCounter; }
