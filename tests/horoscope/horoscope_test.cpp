// The horoscope: its tables, the sun sign, the moon range rows and
// QuorHoroscope at the C boundary.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include "quor/calendar.h"
#include "gbk.h"
#include "gregorian.h"
#include "report.h"
#include "signs.h"

using namespace quor;

namespace {

using signs::kSignCount;
using signs::kSigns;

// Read back as date ranges, the signs cover the year without a gap: each
// ends the day before the next one starts.
TEST(SignTables, DateRangesFollowOneAnotherAcrossTheYear) {
    std::string names;
    for (const signs::Sign& sign : kSigns) names += sign.chinese.utf8;
    EXPECT_EQ(names, "牡羊座金牛座双子座巨蟹座狮子座处女座天秤座天蝎座射手座魔羯座水瓶座双鱼座");
    int days = 0;
    for (int s = 0; s < kSignCount; ++s) {
        const signs::Sign& sign = kSigns[s];
        const signs::Sign& next = kSigns[(s + 1) % kSignCount];
        const std::int64_t start = gregorian::daysFromCivil(2001, sign.startMonth, sign.startDay);
        std::int64_t nextStart = gregorian::daysFromCivil(2001, next.startMonth, next.startDay);
        if (nextStart < start) nextStart += 365;
        days += static_cast<int>(nextStart - start);
    }
    EXPECT_EQ(days, 365);
    EXPECT_EQ(kSigns[9].startMonth * 100 + kSigns[9].startDay, 1222);  // Capricorn 12/22 - 1/19
    EXPECT_EQ(kSigns[10].startMonth * 100 + kSigns[10].startDay, 120);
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
    for (const SunCase& c : cases) EXPECT_EQ(signs::sunSign(c.month, c.day), c.signNumber) << c.month << '/' << c.day;
}

TEST(SunSign, AMonthOutsideTheYearHasNoSignAndNoMoonSign) {
    for (int month : {INT_MIN, -1, 0, 13, INT_MAX}) {
        for (int day : {INT_MIN, 1, 31, INT_MAX}) EXPECT_EQ(signs::sunSign(month, day), signs::kNoSign) << month;
    }
    for (int sun : {INT_MIN, 0, 13, INT_MAX}) EXPECT_EQ(signs::moonSign(sun, 3), signs::kNoSign) << sun;
    EXPECT_EQ(signs::moonSign(12, 1), 1);
    EXPECT_EQ(signs::moonSign(1, INT_MIN), signs::moonSign(1, INT_MIN + 12 * 100));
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
    using signs::moonRangeRow;
    for (const Boundary& b : boundaries) {
        SCOPED_TRACE(::testing::Message() << "day " << b.lunarDay << ' ' << b.hour << ':' << b.minute);
        EXPECT_EQ(moonRangeRow(b.lunarDay, b.hour, b.minute - 1), b.rowBefore);
        // Row 0 takes day 29 from 18:30 on, so the boundary minute itself goes to it.
        EXPECT_EQ(moonRangeRow(b.lunarDay, b.hour, b.minute), b.rowAfter == 0 ? 0 : b.rowBefore);
        EXPECT_EQ(moonRangeRow(b.lunarDay, b.hour, b.minute + 1), b.rowAfter);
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
    using signs::moonRangeRow;
    for (const Case& c : cases) {
        EXPECT_EQ(moonRangeRow(c.lunarDay, c.hour, c.minute), c.row)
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
    const int times[][2] = {{0, 0}, {4, 30}, {12, 0}, {17, 31}, {23, 59}};
    forEachDate(kFirstServed, kLastServed, [&](const Date& d) {
        const int lunarDay = quorCalendar(d.year, d.month, d.day).lunarDay;
        for (const auto& time : times) {
            const HoroscopeReport r = quorHoroscope(d.year, d.month, d.day, time[0], time[1]);
            int sun = 0, moon = 0;
            for (int s = 0; s < kSignCount; ++s) {
                if (r.sunEn == kSigns[s].english) sun = s + 1;
                if (r.moonEn == kSigns[s].english) moon = s + 1;
            }
            ASSERT_TRUE(sun > 0 && moon > 0) << d;
            ASSERT_EQ(r.sunCn, kSigns[sun - 1].chinese.gbk) << d;
            ASSERT_EQ(r.moonCn, kSigns[moon - 1].chinese.gbk) << d;
            const int row = signs::moonRangeRow(lunarDay, time[0], time[1]);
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
