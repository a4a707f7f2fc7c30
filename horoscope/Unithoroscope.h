// SupHoroscope: the Western sun sign and moon sign of one birth date and time.
// It holds its own copy of the horoscope tables.
#ifndef HOROSCOPE_UNITHOROSCOPE_H
#define HOROSCOPE_UNITHOROSCOPE_H

#include <cstdint>

// The engine's copy of the constant horoscope tables, slot widths kept.
struct HoroscopeTables {
    char signNamesCn[12][8];
    char signNamesEn[12][12];
    char signDateRanges[12][14];
    char moonRanges[12][20];
    std::int32_t moonSignMatrix[12][12];
    std::int32_t signMonthDays[13];
};

// A sign's date range: both ends inclusive, the year playing no part.
struct SignDateRange {
    std::int32_t startMonth, startDay, endMonth, endDay;
};

// A moon range row: from (lunar day, hour, minute) to (lunar day, hour, minute), both inclusive.
struct MoonRange {
    std::int32_t startDay, startHour, startMinute, endDay, endHour, endMinute;
};

class SupHoroscope {
public:
    // Stores the birth data as given: no check, no normalisation.
    SupHoroscope(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute);

    const HoroscopeTables& tables() const { return tables_; }
    std::int32_t sunSignNumber() const { return sunSignNumber_; }  // 1..12 after sunSign, 0 before or without one

    // Writes the sun sign's names (7 and at most 12 bytes with the NUL) and
    // sets sunSignNumber. A month outside 1..12 has no sign: both names empty.
    void sunSign(char* signNameCn, char* signNameEn);
    // Needs sunSign first. Learns the lunar day of the birth date from a
    // calendar engine of its own; the time of birth picks the moon range row.
    void moonSign(char* signNameCn, char* signNameEn) const;

    SignDateRange signDateRange(std::int32_t signIndex) const;  // signIndex 0..11
    MoonRange moonRange(std::int32_t row) const;                // row 0..11
    // The first row holding lunar day L at hour:minute; days 30 and 1 (and any
    // L outside 2..29) belong to row 0.
    std::int32_t moonRangeRow(std::int32_t lunarDay, std::int32_t hour, std::int32_t minute) const;

private:
    void loadTables();
    bool inDateRange(std::int32_t signIndex) const;
    std::int32_t lunarDayOfBirth() const;
    void writeSignNames(std::int32_t signNumber, char* signNameCn, char* signNameEn) const;

    HoroscopeTables tables_;
    const std::int32_t year_;
    const std::int32_t month_;
    const std::int32_t day_;
    const std::int32_t hour_;
    const std::int32_t minute_;
    std::int32_t sunSignNumber_ = 0;
};

#endif  // HOROSCOPE_UNITHOROSCOPE_H
