// The horoscope: its string layer, its tables, the sun sign, the moon range
// rows and QuorHoroscope at the C boundary.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include "Ansiview.h"
#include "Calendar.h"
#include "Gbk.h"
#include "Horoscopetables.h"
#include "Report.h"
#include "Unitcalendar.h"
#include "Unithoroscope.h"

namespace {

using namespace horotables;

TEST(AnsiView, CountsPositionsFromOne) {
    const AnsiView text("12/22 - 1/19");
    EXPECT_EQ(text.pos("-"), 7);
    EXPECT_EQ(text.pos("/"), 3);
    EXPECT_EQ(text.pos("x"), 0);
    EXPECT_EQ(AnsiView("").pos("-"), 0);
    EXPECT_EQ(text.subString(1, 5).text(), "12/22");
    EXPECT_EQ(text.subString(9, 100).text(), "1/19");  // a count past the end stops there
    EXPECT_EQ(text.subString(13, 1).text(), "");       // a start past the end
    EXPECT_EQ(text.subString(3, 0).text(), "");
    EXPECT_EQ(text.subString(3, -4).text(), "");
    EXPECT_EQ(text.subString(0, 2).text(), "12");  // a start before 1 is taken as 1
    EXPECT_EQ(AnsiView("").subString(1, 1).text(), "");
}

TEST(AnsiView, TrimsBytesBelow33AndReadsDecimals) {
    EXPECT_EQ(AnsiView(" \t 3/21\r\n ").trim().text(), "3/21");
    EXPECT_EQ(AnsiView("  ").trim().text(), "");
    EXPECT_EQ(AnsiView("").trim().text(), "");
    EXPECT_EQ(AnsiView("\xB0 x \xB0").trim().text(), "\xB0 x \xB0");  // GBK bytes are above 127
    EXPECT_EQ(AnsiView("02").toInt(), 2);
    EXPECT_EQ(AnsiView("29").toInt(), 29);
    EXPECT_EQ(AnsiView("-7").toInt(), -7);
    EXPECT_EQ(AnsiView("").toInt(), 0);
    EXPECT_EQ(AnsiView("99999999999999").toInt() > 0, true);  // capped, never overflowing
}

TEST(HoroscopeTables, NamesAndTextsFillTheirSlots) {
    std::string names;
    for (const auto& slot : kSignNamesCn) {
        EXPECT_EQ(std::strlen(slot), 6u);
        names += slot;
    }
    EXPECT_EQ(names, gbk("牡羊座金牛座双子座巨蟹座狮子座处女座天秤座天蝎座射手座魔羯座水瓶座双鱼座"));
    EXPECT_EQ(std::strlen(kSignNamesEn[8]) + 1, sizeof kSignNamesEn[8]);  // "Sagittarius"
    EXPECT_EQ(std::strlen(kSignDateRanges[7]) + 1, sizeof kSignDateRanges[7]);  // "10/23 - 11/21"
    for (const auto& slot : kMoonRanges) EXPECT_EQ(std::strlen(slot) + 1, sizeof slot);
    for (int row = 0; row < kSignCount; ++row) {
        for (int column = 0; column < kSignCount; ++column) {
            EXPECT_EQ(kMoonSignMatrix[row][column], (row + column) % 12 + 1) << row << ',' << column;
        }
    }
}

// The ranges follow one another without a gap, across the end of the year.
TEST(HoroscopeTables, DateRangesAndMoonRangesJoinUp) {
    const SupHoroscope horoscope(2000, 1, 1, 0, 0);
    const SupCalendar calendar(2001, 1, 1);  // 2001: a common year, ranges never hold February 29 at an edge
    for (int s = 0; s < kSignCount; ++s) {
        const SignDateRange range = horoscope.signDateRange(s);
        const SignDateRange next = horoscope.signDateRange((s + 1) % kSignCount);
        const int endLength = calendar.monthLength(2001, range.endMonth - 1);
        const bool nextDay = range.endDay == endLength ? next.startMonth == range.endMonth % 12 + 1 && next.startDay == 1
                                                       : next.startMonth == range.endMonth && next.startDay == range.endDay + 1;
        EXPECT_TRUE(nextDay) << kSignDateRanges[s];
        EXPECT_EQ((range.endMonth + 8) % 12, s) << "the sign whose range ends in a month";
    }
    for (int row = 0; row < kSignCount; ++row) {
        const MoonRange range = horoscope.moonRange(row);
        const MoonRange next = horoscope.moonRange((row + 1) % kSignCount);
        const std::array<int, 3> nextStart{next.startDay, next.startHour, next.startMinute};
        const std::array<int, 3> end{range.endDay, range.endHour, range.endMinute};
        EXPECT_EQ(nextStart, end) << kMoonRanges[row];
    }
    const SignDateRange capricorn = horoscope.signDateRange(9);
    const std::array<int, 4> read{capricorn.startMonth, capricorn.startDay, capricorn.endMonth, capricorn.endDay};
    const std::array<int, 4> expected{12, 22, 1, 19};
    EXPECT_EQ(read, expected);
}

struct SunCase {
    int month, day;
    int signNumber;
};

TEST(SunSign, ChangesAtEachRangesEdge) {
    const SunCase cases[] = {
        {3, 20, 12}, {3, 21, 1},  {4, 1, 1},   {6, 21, 3},  {6, 22, 4},  {12, 21, 9}, {12, 22, 10}, {1, 19, 10},
        {1, 20, 11}, {2, 18, 11}, {2, 19, 12}, {2, 29, 12}, {3, 1, 12},  {2, 30, 12}, {4, 31, 2},   {1, 0, 10},
        {11, 21, 8}, {11, 22, 9}, {10, 22, 7}, {10, 23, 8}, {7, 22, 4},  {7, 23, 5},  {8, 22, 5},   {8, 23, 6},
    };
    for (const SunCase& c : cases) {
        SupHoroscope horoscope(2001, c.month, c.day, 12, 0);
        char cn[8], en[12];
        horoscope.sunSign(cn, en);
        EXPECT_EQ(horoscope.sunSignNumber(), c.signNumber) << c.month << '/' << c.day;
        EXPECT_STREQ(en, kSignNamesEn[c.signNumber - 1]);
        EXPECT_STREQ(cn, kSignNamesCn[c.signNumber - 1]);
    }
}

TEST(SunSign, AMonthOutsideTheYearHasNoSign) {
    for (int month : {INT_MIN, -1, 0, 13, INT_MAX}) {
        SupHoroscope horoscope(2001, month, 10, 12, 0);
        char cn[8] = "x", en[12] = "x", moonCn[8] = "x", moonEn[12] = "x";
        horoscope.sunSign(cn, en);
        horoscope.moonSign(moonCn, moonEn);
        EXPECT_EQ(horoscope.sunSignNumber(), 0);
        EXPECT_STREQ(cn, "");
        EXPECT_STREQ(en, "");
        EXPECT_STREQ(moonCn, "");
        EXPECT_STREQ(moonEn, "");
    }
}

// At the minute where one row ends and the next begins, the first of the two
// holds the instant: the minute before and the boundary itself belong to the
// earlier row, the minute after to the later one.
TEST(MoonRangeRow, TakesTheFirstRowAtEachBoundaryMinute) {
    struct Boundary {
        int lunarDay, hour, minute, rowBefore, rowAfter;
    };
    const Boundary boundaries[] = {
        {2, 17, 30, 0, 1},   {5, 4, 30, 1, 2},    {7, 15, 30, 2, 3},  {10, 2, 30, 3, 4},
        {12, 13, 30, 4, 5},  {15, 0, 30, 5, 6},   {17, 11, 30, 6, 7}, {19, 22, 30, 7, 8},
        {22, 9, 30, 8, 9},   {24, 20, 30, 9, 10}, {27, 7, 30, 10, 11}, {29, 18, 30, 11, 0},
    };
    const SupHoroscope horoscope(2000, 1, 1, 0, 0);
    for (const Boundary& b : boundaries) {
        SCOPED_TRACE(::testing::Message() << "day " << b.lunarDay << ' ' << b.hour << ':' << b.minute);
        EXPECT_EQ(horoscope.moonRangeRow(b.lunarDay, b.hour, b.minute - 1), b.rowBefore);
        // Row 0 takes day 29 from 18:30 on, so the boundary minute itself goes to it.
        EXPECT_EQ(horoscope.moonRangeRow(b.lunarDay, b.hour, b.minute), b.rowAfter == 0 ? 0 : b.rowBefore);
        EXPECT_EQ(horoscope.moonRangeRow(b.lunarDay, b.hour, b.minute + 1), b.rowAfter);
    }
}

TEST(MoonRangeRow, GivesRowZeroAroundTheNewMoonAndComparesTimesAsTheyStand) {
    struct Case {
        int lunarDay, hour, minute, row;
    };
    const Case cases[] = {
        {30, 0, 0, 0}, {30, 23, 59, 0}, {1, 12, 0, 0},   {0, 12, 0, 0},  {31, 12, 0, 0}, {INT_MIN, 0, 0, 0},
        {INT_MAX, 0, 0, 0}, {23, 0, 0, 9}, {10, 25, 0, 4}, {10, -1, 0, 3}, {2, INT_MAX, 0, 1}, {2, INT_MIN, 0, 0},
    };
    const SupHoroscope horoscope(2000, 1, 1, 0, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(horoscope.moonRangeRow(c.lunarDay, c.hour, c.minute), c.row)
            << "day " << c.lunarDay << ' ' << c.hour << ':' << c.minute;
    }
}

struct HoroscopeCase {
    int year, month, day, hour, minute;
    const char* sunCn;
    const char* sunEn;
    const char* moonCn;
    const char* moonEn;
};

TEST(QuorHoroscope, GivesTheSunSignAndTheMoonSign) {
    const HoroscopeCase cases[] = {
        {1990, 6, 15, 14, 20, "双子座", "Gemini", "双鱼座", "Pisces"},
        {2000, 1, 1, 0, 10, "魔羯座", "Capricorn", "天蝎座", "Scorpio"},
        {2001, 3, 21, 12, 0, "牡羊座", "Aries", "双鱼座", "Pisces"},
        {1976, 12, 22, 23, 59, "魔羯座", "Capricorn", "水瓶座", "Aquarius"},
        {2000, 2, 5, 9, 0, "水瓶座", "Aquarius", "水瓶座", "Aquarius"},
        {2006, 8, 24, 3, 0, "处女座", "Virgo", "处女座", "Virgo"},  // lunar day 1: row 0 gives the sun sign itself
        {1996, 9, 27, 12, 0, "天秤座", "Libra", "牡羊座", "Aries"},
    };
    for (const HoroscopeCase& c : cases) {
        const HoroscopeReport r = quorHoroscope(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_EQ(r, (HoroscopeReport{gbk(c.sunCn), c.sunEn, gbk(c.moonCn), c.moonEn}))
            << c.year << '-' << c.month << '-' << c.day;
    }
}

// A day past the month's end is placed like any other and served when the
// date it counts on to is served; everything else gives four empty names.
TEST(QuorHoroscope, AnswersInputOutsideTheServedDatesWithEmptyNames) {
    const HoroscopeReport empty{};
    const Date outside[] = {{1900, 1, 30}, {2051, 1, 1}, {2050, 12, 32}, {2006, 0, 10}, {2006, 13, 10},
                            {2006, 5, 0},  {2006, 5, 32}, {INT_MIN, 1, 1}, {INT_MAX, 1, 1}, {2006, INT_MIN, 1},
                            {2006, 1, INT_MAX}};
    for (const Date& d : outside) EXPECT_EQ(quorHoroscope(d.year, d.month, d.day, 12, 0), empty) << d;
    EXPECT_EQ(quorHoroscope(2005, 2, 30, 12, 0).sunEn, "Pisces");
    EXPECT_EQ(quorHoroscope(2005, 4, 31, 12, 0).sunEn, "Taurus");
    EXPECT_EQ(quorHoroscope(1900, 1, 31, 0, 0).sunEn, "Aquarius");
    EXPECT_EQ(quorHoroscope(2050, 12, 31, 23, 59).sunEn, "Capricorn");
    EXPECT_EQ(quorHoroscope(2006, 6, 1, INT_MAX, INT_MIN).sunEn, "Gemini");
}

TEST(QuorHoroscope, WritesExactlyTheNameAndItsNul) {
    std::array<char, 32> sunCn, sunEn, moonCn, moonEn;
    for (auto* buffer : {&sunCn, &sunEn, &moonCn, &moonEn}) buffer->fill('\xA5');
    QuorHoroscope(2000, 12, 1, 12, 0, sunCn.data(), sunEn.data(), moonCn.data(), moonEn.data());
    EXPECT_STREQ(sunEn.data(), "Sagittarius");
    const std::pair<std::array<char, 32>*, std::size_t> written[] = {
        {&sunCn, 7}, {&sunEn, 12}, {&moonCn, 7}, {&moonEn, std::strlen(moonEn.data()) + 1}};
    for (const auto& [buffer, size] : written) {
        EXPECT_EQ(std::strlen(buffer->data()) + 1, size);
        for (std::size_t i = size; i < buffer->size(); ++i) ASSERT_EQ((*buffer)[i], '\xA5') << "byte " << i;
    }
}

// The moon sign is the sun sign advanced by the row that the lunar day and
// the time of birth pick, on every served day.
TEST(QuorHoroscopeWholeRange, MoonSignIsTheSunSignAdvancedByTheMoonRangeRow) {
    const SupHoroscope rows(2000, 1, 1, 0, 0);
    const int times[][2] = {{0, 0}, {4, 30}, {12, 0}, {17, 31}, {23, 59}};
    forEachDate(kFirstServed, kLastServed, [&](const Date& d) {
        const int lunarDay = quorCalendar(d.year, d.month, d.day).lunarDay;
        for (const auto& time : times) {
            const HoroscopeReport r = quorHoroscope(d.year, d.month, d.day, time[0], time[1]);
            int sun = 0, moon = 0;
            for (int s = 0; s < kSignCount; ++s) {
                if (r.sunEn == kSignNamesEn[s]) sun = s + 1;
                if (r.moonEn == kSignNamesEn[s]) moon = s + 1;
            }
            ASSERT_TRUE(sun > 0 && moon > 0) << d;
            ASSERT_EQ(r.sunCn, kSignNamesCn[sun - 1]) << d;
            ASSERT_EQ(r.moonCn, kSignNamesCn[moon - 1]) << d;
            const int row = rows.moonRangeRow(lunarDay, time[0], time[1]);
            ASSERT_EQ(moon, (sun - 1 + row) % 12 + 1) << d << ' ' << time[0] << ':' << time[1];
        }
    });
}

TEST(QuorHoroscopeWholeRange, AgreesAcrossThreads) {
    std::vector<Date> dates;
    forEachDate(Date{1995, 1, 1}, Date{2005, 12, 31}, [&](const Date& d) { dates.push_back(d); });
    std::vector<HoroscopeReport> expected;
    for (const Date& d : dates) expected.push_back(quorHoroscope(d.year, d.month, d.day, d.day % 24, d.month * 4));
    const int disagreements = disagreementsAcrossThreads(4, dates.size(), [&](std::size_t k) {
        const Date& d = dates[k];
        return quorHoroscope(d.year, d.month, d.day, d.day % 24, d.month * 4) == expected[k];
    });
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
