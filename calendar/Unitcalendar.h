// SupCalendar: the calendar engine for one Gregorian date. It holds its own
// copy of every calendar table and its date element, and answers everything a
// perpetual calendar shows for that date.
#ifndef CALENDAR_UNITCALENDAR_H
#define CALENDAR_UNITCALENDAR_H

#include <cstdint>

#include "Unitcalelem.h"

// The dates the engine serves: 1900-01-31 (the first day of lunar year 1900,
// the base of all day counts) to 2050-12-31 (the last day whose Gregorian year
// is a lunar year of the tables).
bool isServedDate(std::int32_t year, std::int32_t month, std::int32_t day);  // a real date in range
bool isServedCountedDate(std::int32_t year, std::int32_t month,
                         std::int32_t day);  // day 1..31 counted on past the month's end, in range

// The engine's copy of the constant tables; text tables keep their slot widths.
struct CalendarTables {
    std::uint32_t lunarInfo[151];
    std::int32_t solarMonthDays[12];
    char heavenlyStems[10][4];
    char earthlyBranches[12][4];
    char zodiacAnimals[12][4];
    char solarTermNames[24][6];
    std::int32_t solarTermMinutes[24];
    char numeralChars[11][4];
    char tensPrefixChars[5][4];
    char monthAbbrevs[12][4];
    // The two large tables start on an 8-byte boundary, so that their copies
    // at construction move whole aligned words. Every allocator of every
    // target gives at least that alignment.
    alignas(std::uint64_t) char solarFestivals[101][64];
    char lunarFestivals[15][16];
    alignas(std::uint64_t) char weekdayFestivals[11][64];
    std::int32_t solarFestivalCount;
    std::int32_t lunarFestivalCount;
    std::int32_t weekdayFestivalCount;
};

// A stem-branch name: two GBK characters and the NUL.
struct CyclicalName {
    char text[5];
};

class SupCalendar {
public:
    SupCalendar(std::int32_t year, std::int32_t month, std::int32_t day);
    SupCalendar(const SupCalendar&) = delete;
    SupCalendar& operator=(const SupCalendar&) = delete;
    ~SupCalendar();

    const CalendarTables& tables() const { return tables_; }
    const CalElem& elem() const { return elem_; }

    // Gregorian arithmetic; valid from year 1 on. Months are 1..12 except for
    // monthLength, which takes a 0-based index.
    std::uint8_t isLeapYear(std::int32_t year) const;
    std::int32_t monthLength(std::int32_t year, std::int32_t monthIndex) const;  // 0 for an index outside 0..11
    std::int32_t dayOfYear(std::int32_t year, std::int32_t month, std::int32_t day) const;
    std::int32_t daysFromBase(std::int32_t year, std::int32_t month, std::int32_t day) const;  // 0 on 1900-01-31
    std::int32_t weekdayOf(std::int32_t year, std::int32_t month, std::int32_t day) const;     // 0 = Sunday

    // Readers of lunarInfo; a year outside 1900..2050 reads as a year of
    // twelve 29-day months and no leap month, a month outside 1..12 as 0 days.
    std::int32_t lunarYearDays(std::int32_t year) const;
    std::int32_t leapMonth(std::int32_t year) const;
    std::int32_t leapMonthDays(std::int32_t year) const;
    std::int32_t lunarMonthDays(std::int32_t year, std::int32_t month) const;

    // Writes the lunar date of the engine's Gregorian date into elem().
    void solarToLunar();
    // Needs solarToLunar first.
    void leapInfo(std::uint8_t* yearIsLeap, std::uint8_t* monthIsLeap, std::int32_t* leapMonthOfYear,
                  std::int32_t* lunarMonthLength) const;

    // The UTC day of month of solar term n (0..23) of a year; 0 for another n.
    std::int32_t solarTermDay(std::int32_t year, std::int32_t n) const;
    // The stem-branch name of cycle number n (period 60).
    CyclicalName cyclicalName(std::int32_t n) const;

    // Splits a festival record into its four code characters (code: 5 bytes)
    // and its name (name: the record's length less 4 bytes).
    static void splitFestivalRecord(const char* record, char* code, char* name);

    // Everything the calendar shows for the engine's date; runs solarToLunar.
    void dayReport(char* weekdayText, std::int32_t* lunarYear, std::int32_t* lunarMonth, std::int32_t* lunarDay,
                   char* yearName, char* monthName, char* dayName, char* animalName, char* lunarFestivalText,
                   char* festivalText, char* solarTermText);

private:
    void loadTables();
    std::uint32_t lunarInfoOf(std::int32_t year) const;
    void writeCyclicalNames(char* yearName, char* monthName, char* dayName) const;
    void writeSolarTerm(char* solarTermText) const;
    void writeGregorianFestivals(char* festivalText) const;
    void writeLunarFestival(char* lunarFestivalText) const;
    std::int32_t lunarFestivalKey() const;

    CalendarTables tables_;
    CalElem elem_;
};

#endif  // CALENDAR_UNITCALENDAR_H
