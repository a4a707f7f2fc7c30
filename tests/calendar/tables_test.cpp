// The calendar's constant tables and the engine's copy of them.
#include <gtest/gtest.h>

#include <bitset>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "Calendartables.h"
#include "Civildays.h"
#include "Gbk.h"
#include "Report.h"
#include "Unitcalendar.h"

namespace {

using namespace caltables;

std::string slotText(const char* slot) { return std::string(slot); }

// The texts of a table one after another, each followed by `separator`.
template <std::size_t Count, std::size_t Width>
std::string joinedSlots(const char (&table)[Count][Width], const std::string& separator = "") {
    std::string joined;
    for (const auto& slot : table) joined += slotText(slot) + separator;
    return joined;
}

// True when the slot holds its text, the NUL and zero bytes to its end.
bool zeroFilledAfterText(const char* slot, std::size_t width) {
    const std::size_t length = std::strlen(slot);
    if (length >= width) return false;
    for (std::size_t i = length; i < width; ++i) {
        if (slot[i] != '\0') return false;
    }
    return true;
}

TEST(LunarInfoTable, HoldsItsKnownEntriesAndTheThreeMendedYears) {
    EXPECT_EQ(kLunarInfo[0], 0x04bd8u);
    EXPECT_EQ(kLunarInfo[150], 0x14b63u);
    EXPECT_EQ(kLunarInfo[1933 - 1900], 0x16a95u);
    EXPECT_EQ(kLunarInfo[1996 - 1900], 0x05ac0u);
    EXPECT_EQ(kLunarInfo[2033 - 1900], 0x04afbu);
}

TEST(LunarInfoTable, HasFiftySixLeapYearsAndNoStrayBits) {
    int leapYears = 0;
    for (std::uint32_t info : kLunarInfo) {
        EXPECT_EQ(info >> 17, 0u);
        const std::uint32_t leap = info & 0xF;
        EXPECT_LE(leap, 12u);
        if (leap == 0) {
            EXPECT_EQ(info & 0x10000, 0u) << "a year without leap month has a long leap month";
        } else {
            ++leapYears;
        }
    }
    EXPECT_EQ(leapYears, 56);
}

// Each lunar year lasts from its first day to the next year's first day; the
// first days are found by walking the engine over every Gregorian day.
TEST(LunarInfoTable, EachYearLengthIsTheDistanceBetweenFirstDays) {
    std::map<std::int32_t, std::int64_t> firstDay;  // lunar year -> civil day count
    const std::int64_t from = civil::daysFromCivil(1900, 1, 31);
    const std::int64_t to = civil::daysFromCivil(2051, 2, 11);
    for (std::int64_t days = from; days < to; ++days) {
        const civil::Date date = civil::civilFromDays(days);
        SupCalendar engine(static_cast<std::int32_t>(date.year), date.month, date.day);
        engine.solarToLunar();
        const CalElem& lunar = engine.elem();
        if (lunar.lunarMonth == 1 && lunar.lunarDay == 1 && lunar.isLeapMonth == 0) firstDay[lunar.lunarYear] = days;
    }
    firstDay[2051] = to;
    ASSERT_EQ(firstDay.size(), 152u);
    const SupCalendar engine(2000, 1, 1);
    for (std::int32_t year = 1900; year <= 2050; ++year) {
        EXPECT_EQ(engine.lunarYearDays(year), firstDay[year + 1] - firstDay[year]) << year;
    }
    EXPECT_EQ(engine.lunarYearDays(1900), 384);
}

TEST(TextTables, HoldTheirCharactersInGbk) {
    const std::string stems = "甲乙丙丁戊己庚辛壬癸", branches = "子丑寅卯辰巳午未申酉戌亥",
                      animals = "鼠牛虎兔龙蛇马羊猴鸡狗猪", numerals = "日一二三四五六七八九十",
                      tens = "初十廿卅□";
    EXPECT_EQ(joinedSlots(kHeavenlyStems), gbk(stems));
    EXPECT_EQ(joinedSlots(kEarthlyBranches), gbk(branches));
    EXPECT_EQ(joinedSlots(kZodiacAnimals), gbk(animals));
    EXPECT_EQ(joinedSlots(kNumeralChars), gbk(numerals));
    EXPECT_EQ(joinedSlots(kTensPrefixChars), gbk(tens));
    EXPECT_EQ(joinedSlots(kSolarTermNames, " "),
              gbk("小寒 大寒 立春 雨水 惊蛰 春分 清明 谷雨 立夏 小满 芒种 夏至 小暑 大暑 立秋 处暑 白露 秋分 寒露 "
                  "霜降 立冬 小雪 大雪 冬至 "));
    EXPECT_EQ(slotText(kMonthAbbrevs[0]), "JAN");
    EXPECT_EQ(slotText(kMonthAbbrevs[11]), "DEC");
}

TEST(TextTables, SpellKnownGbkBytes) {
    EXPECT_EQ(std::memcmp(kHeavenlyStems[0], "\xBC\xD7\0", 4), 0);
    EXPECT_EQ(std::memcmp(kSolarTermNames[23], "\xB6\xAC\xD6\xC1\0", 6), 0);
    EXPECT_EQ(std::memcmp(kTensPrefixChars[4], "\xA1\xF5\0", 4), 0);
    EXPECT_EQ(std::memcmp(kSolarFestivals[0], "0101*\xD4\xAA\xB5\xA9\xBD\xDA", 12), 0);
    EXPECT_EQ(std::memcmp(kLunarFestivals[14], "0100 \xB3\xFD\xCF\xA6", 10), 0);
    EXPECT_TRUE(zeroFilledAfterText(kSolarFestivals[0], 64));
}

struct FestivalTable {
    const char* name;
    const char* records;  // first slot
    int count;
    std::size_t width;
    std::size_t longestRecord;
    std::set<int> holidayCodes;
};

class FestivalTables : public ::testing::TestWithParam<FestivalTable> {};

TEST_P(FestivalTables, RecordsAreWellFormedAndFitTheirSlots) {
    const FestivalTable& table = GetParam();
    std::size_t longest = 0;
    std::set<int> codes, holidays;
    int previousCode = -1;
    for (int i = 0; i < table.count; ++i) {
        const char* record = table.records + i * table.width;
        SCOPED_TRACE(std::string(record, 4));
        ASSERT_TRUE(zeroFilledAfterText(record, table.width));
        const std::size_t length = std::strlen(record);
        ASSERT_GE(length, 9u);
        longest = std::max(longest, length);
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(record[k] >= '0' && record[k] <= '9');
        EXPECT_TRUE(record[4] == '*' || record[4] == ' ');
        const int code = std::stoi(std::string(record, 4));
        EXPECT_TRUE(codes.insert(code).second) << "duplicate code";
        if (record[4] == '*') holidays.insert(code);
        const bool lastLunarRow = std::string(table.name) == "lunar" && i == table.count - 1;
        if (!lastLunarRow) {
            EXPECT_GT(code, previousCode) << "out of order";
        }
        previousCode = code;
    }
    EXPECT_EQ(longest, table.longestRecord);
    EXPECT_EQ(holidays, table.holidayCodes);
}

INSTANTIATE_TEST_SUITE_P(
    All, FestivalTables,
    ::testing::Values(
        FestivalTable{"solar", kSolarFestivals[0], 101, 64, 53, {101, 501, 502, 503, 1001, 1002, 1003, 1120, 1121, 1122}},
        FestivalTable{"lunar", kLunarFestivals[0], 15, 16, 15, {101, 102, 103, 624, 625, 626}},
        FestivalTable{"weekday", kWeekdayFestivals[0], 11, 64, 31, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitFestivalRecord, DropsTheMarkerAndKeepsTheNameWhole) {
    struct Case {
        const char* record;
        const char* code;
        std::string name;
    };
    const Case cases[] = {
        {kSolarFestivals[0], "0101", gbk("元旦节")},
        {kSolarFestivals[18], "0401", gbk("愚人节 全国爱国卫生运动月(四月) 税收宣传月(四月)")},
        {kSolarFestivals[95], "1213", gbk("南京大屠杀(1937年)纪念日！紧记血泪史！")},
        {kSolarFestivals[56], "0918", gbk("九·一八事变纪念日")},
        {kLunarFestivals[8], "0707", gbk("七夕情人节")},
        {"1234*", "1234", ""},
    };
    for (const Case& c : cases) {
        char code[5];
        char name[64];
        std::memset(name, 'x', sizeof name);
        SupCalendar::splitFestivalRecord(c.record, code, name);
        EXPECT_STREQ(code, c.code);
        EXPECT_EQ(std::string(name), c.name) << c.code;
        EXPECT_EQ(name[c.name.size() + 1], 'x') << "wrote past the name's NUL";
    }
    EXPECT_EQ(gbk("愚人节 全国爱国卫生运动月(四月) 税收宣传月(四月)").size(), 48u);
    EXPECT_EQ(std::strlen(kLunarFestivals[8]), 15u);  // fills its 16-byte slot with the NUL
}

TEST(EngineTables, AreAnExactCopyThatNoOperationChanges) {
    SupCalendar engine(2004, 2, 29);
    engine.solarToLunar();
    static_cast<void>(engine.dayOfYear(2004, 3, 1));
    static_cast<void>(engine.monthLength(2004, 1));
    const CalendarTables& t = engine.tables();
    EXPECT_EQ(std::memcmp(t.lunarInfo, kLunarInfo, sizeof kLunarInfo), 0);
    EXPECT_EQ(std::memcmp(t.solarMonthDays, kSolarMonthDays, sizeof kSolarMonthDays), 0);
    EXPECT_EQ(t.solarMonthDays[1], 28);
    EXPECT_EQ(std::memcmp(t.solarTermMinutes, kSolarTermMinutes, sizeof kSolarTermMinutes), 0);
    EXPECT_EQ(std::memcmp(t.heavenlyStems, kHeavenlyStems, sizeof kHeavenlyStems), 0);
    EXPECT_EQ(std::memcmp(t.earthlyBranches, kEarthlyBranches, sizeof kEarthlyBranches), 0);
    EXPECT_EQ(std::memcmp(t.zodiacAnimals, kZodiacAnimals, sizeof kZodiacAnimals), 0);
    EXPECT_EQ(std::memcmp(t.solarTermNames, kSolarTermNames, sizeof kSolarTermNames), 0);
    EXPECT_EQ(std::memcmp(t.numeralChars, kNumeralChars, sizeof kNumeralChars), 0);
    EXPECT_EQ(std::memcmp(t.tensPrefixChars, kTensPrefixChars, sizeof kTensPrefixChars), 0);
    EXPECT_EQ(std::memcmp(t.monthAbbrevs, kMonthAbbrevs, sizeof kMonthAbbrevs), 0);
    EXPECT_EQ(std::memcmp(t.solarFestivals, kSolarFestivals, sizeof kSolarFestivals), 0);
    EXPECT_EQ(std::memcmp(t.lunarFestivals, kLunarFestivals, sizeof kLunarFestivals), 0);
    EXPECT_EQ(std::memcmp(t.weekdayFestivals, kWeekdayFestivals, sizeof kWeekdayFestivals), 0);
    EXPECT_EQ(t.solarFestivalCount, 101);
    EXPECT_EQ(t.lunarFestivalCount, 15);
    EXPECT_EQ(t.weekdayFestivalCount, 11);
}

TEST(LunarTableReaders, DecodeTheBits) {
    const SupCalendar engine(2000, 1, 1);
    EXPECT_EQ(engine.lunarYearDays(1901), 354);
    EXPECT_EQ(engine.lunarYearDays(2004), 384);
    EXPECT_EQ(engine.lunarYearDays(2050), 384);
    EXPECT_EQ(engine.leapMonth(1900), 8);
    EXPECT_EQ(engine.leapMonthDays(1900), 29);
    EXPECT_EQ(engine.leapMonth(1901), 0);
    EXPECT_EQ(engine.leapMonthDays(1901), 0);
    EXPECT_EQ(engine.leapMonthDays(2050), 30);
    EXPECT_EQ(engine.lunarMonthDays(2004, 2), 30);
    EXPECT_EQ(engine.leapMonthDays(2004), 29);
    EXPECT_EQ(engine.lunarMonthDays(1900, 1), 29);
    EXPECT_EQ(engine.lunarMonthDays(1900, 2), 30);
}

// Arguments outside the table read as a defined answer, never outside it.
TEST(LunarTableReaders, AnswerOutsideTheTableWithoutReadingIt) {
    const SupCalendar engine(2000, 1, 1);
    for (std::int32_t year : {INT32_MIN, 0, 1899, 2051, INT32_MAX}) {
        EXPECT_EQ(engine.leapMonth(year), 0);
        EXPECT_EQ(engine.leapMonthDays(year), 0);
        EXPECT_EQ(engine.lunarYearDays(year), 348);
    }
    for (std::int32_t month : {INT32_MIN, -1, 0, 13, 17, 32, INT32_MAX}) EXPECT_EQ(engine.lunarMonthDays(2000, month), 0);
}

}  // namespace
