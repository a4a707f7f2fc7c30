// The true calendar's festivals from their data file, while the classic
// export keeps its tables' days; and which festivals are major.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "Calendar.h"
#include "gbk.h"
#include "Quortruecalendar.h"
#include "festival_rules.h"
#include "major_festivals.h"
#include "true_calendar.h"

using namespace quor;

namespace {

struct TrueFestivals {
    std::string lunar, others;
};

TrueFestivals trueFestivals(int year, int month, int day) {
    QuorTrueDay report;
    EXPECT_EQ(QuorTrueDayReport(year, month, day, -1, &report), QUOR_TRUE_OK);
    return {report.lunarFestival, report.festivals};
}

// The true calendar's festivals as the data file states them: each from its
// first year to its last, by its rule, and no day off named a festival.
TEST(FestivalRules, TrueDaysFollowTheDataFile) {
    const struct {
        int year, month, day;
        const char* lunar;
        const char* festivals;
    } cases[] = {
        {2022, 3, 28, "", "全国中小学生安全教育日 "},  // the Monday of March's last week
        {2024, 3, 25, "", "全国中小学生安全教育日 "},  // 03-31 is a Sunday: that week's Monday
        {2022, 3, 25, "", ""},
        {1995, 3, 27, "", ""},  // before 1996
        {2001, 9, 18, "", "九·一八事变纪念日 国际和平日 "},  // the third Tuesday until 2001
        {2024, 9, 17, "中秋节", ""},  // the third Tuesday, no more 国际和平日
        {2025, 9, 21, "", "国际和平日 "},  // September 21 from 2002
        {2005, 10, 12, "", "国际减灾日 "},  // the second Wednesday until 2008
        {2024, 10, 13, "", "国际减灾日 "},  // October 13 from 2009
        {1949, 10, 1, "", ""},  // the decision of 1949-12-02: first kept 1950
        {1950, 10, 1, "", "国庆节 "},
        {1907, 5, 12, "", ""},  // 母亲节 from 1908
        {1908, 5, 10, "", "国际母亲节 "},
        {1990, 5, 20, "", "全国学生营养日 "},  // 全国助残日 from 1991
        {1991, 5, 19, "", "全国助残日 "},
        {1905, 11, 23, "", ""},  // 感恩节: the last Thursday until 1938
        {1905, 11, 30, "", "感恩节 "},
        {1939, 11, 23, "", "感恩节 "},  // 1939: the fourth of five Thursdays
        {1940, 11, 21, "", "感恩节 "},  // 1940, 1941: the third Thursday
        {1940, 11, 28, "", ""},
        {1942, 11, 26, "", "感恩节 "},  // the fourth from 1942
        {2027, 5, 2, "", ""},           // no 劳动节假日
        {2026, 10, 2, "", ""},          // no 国庆节假日
        {2026, 10, 6, "", ""},          // no 老人节
        {2026, 10, 13, "", "国际减灾日 "},  // no 国际教师节, 世界保健日
        {2027, 2, 10, "", ""},          // no 国际气象节
        {2026, 3, 23, "", "世界气象日 "},
        {2026, 4, 4, "寒食节", ""},      // the day before 清明 (04-05)
        {2026, 2, 10, "小年", ""},       // 腊月廿三, the north's
        {2026, 2, 11, "", ""},
        {2026, 2, 16, "除夕", ""},
        {2026, 2, 17, "春节", ""},
        {2026, 2, 18, "", ""},  // 春节 is one day; the days off are the day kinds'
        {2012, 10, 23, "重阳节", ""},  // 老年节 from 2013
        {2026, 10, 18, "重阳节", "老年节 "},
        {2017, 9, 23, "", ""},  // 中国农民丰收节 on 秋分 from 2018
        {2018, 9, 23, "", "中国农民丰收节 "},
        {2020, 1, 10, "", ""},
        {2021, 1, 10, "", "中国人民警察节 "},
        {2014, 9, 30, "", "烈士纪念日 "},
        {2014, 12, 13, "", "南京大屠杀死难者国家公祭日 "},
        {2016, 4, 24, "", "中国航天日 "},
        {2016, 4, 15, "", "全民国家安全教育日 "},
        {2013, 4, 24, "", ""},
        {2026, 1, 13, "", ""},  // a Friday the 13th is no festival
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const TrueFestivals found = trueFestivals(c.year, c.month, c.day);
        EXPECT_EQ(found.lunar, c.lunar);
        EXPECT_EQ(found.others, c.festivals);
    }
}

// 小年 is a choice of custom: 廿三 in the north (the default), 廿四 in the south.
TEST(FestivalRules, LittleNewYearIsAChoice) {
    using namespace festivalrules;
    const auto namesOf = [](std::int32_t lunarDay, LittleNewYear choice) {
        const FestivalDay day{2026, 2, 10, 2, 28, 0, 12, lunarDay, false, false,
                              [](std::int32_t, std::int32_t) -> std::int64_t { return -1; }};
        std::string names;
        for (const Festival* festival : festivalsOf(day, choice).items) {
            if (festival != nullptr) names += std::string(festival->id) + " ";
        }
        return names;
    };
    EXPECT_EQ(namesOf(23, LittleNewYear::North), "xiaonian_north ");
    EXPECT_EQ(namesOf(24, LittleNewYear::North), "");
    EXPECT_EQ(namesOf(23, LittleNewYear::South), "");
    EXPECT_EQ(namesOf(24, LittleNewYear::South), "xiaonian_south ");
    EXPECT_EQ(kDefaultLittleNewYear, LittleNewYear::North);
}

// Every day of the range: its festivals fit the answers (five names of the
// C++ report, the C report's texts) and none falls outside its years; each
// festival of a Gregorian rule falls once in each year it is kept, and a
// lunar one once in each lunar year.
TEST(FestivalRules, EveryDayFitsAndEveryFestivalKeepsItsYears) {
    using namespace festivalrules;
    const Festival* table = festivalTable();
    std::map<std::pair<std::string, std::int32_t>, std::int32_t> perYear;  // (id, year) -> days
    for (std::int32_t year = QUOR_TRUE_FIRST_YEAR; year <= QUOR_TRUE_LAST_YEAR; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            engine::Day days[31];
            const std::int32_t count = truecal::monthReport(year, month, days);
            for (std::int32_t i = 0; i < count; ++i) {
                const engine::Day& day = days[i];
                ASSERT_LE(day.named.count, 5) << year << "-" << month << "-" << day.date.day;
                std::size_t others = 0;
                forEachOtherFestival(day.named, [&](const Festival& f) { others += std::strlen(f.name) + 1; });
                ASSERT_LT(others, sizeof(QuorTrueDay::festivals)) << year << "-" << month << "-" << day.date.day;
                if (const Festival* lunar = lunarFestivalOf(day.named)) {
                    ASSERT_LT(std::strlen(lunar->name), sizeof(QuorTrueDay::lunarFestival));
                }
                for (std::int32_t k = 0; k < day.named.count; ++k) {
                    const Festival& f = *day.named.items[k];
                    const bool lunarRule = f.rule == Rule::Lunar || f.rule == Rule::NewYearsEve;
                    const std::int32_t counted = lunarRule ? day.lunar.year : year;
                    ASSERT_TRUE(f.firstYear == kAlways || year >= f.firstYear) << f.id << " in " << year;
                    ASSERT_TRUE(f.lastYear == kAlways || year <= f.lastYear) << f.id << " in " << year;
                    ++perYear[{f.id, counted}];
                }
            }
        }
    }
    for (std::size_t i = 0; i < festivalCount(); ++i) {
        const Festival& f = table[i];
        const bool lunarRule = f.rule == Rule::Lunar || f.rule == Rule::NewYearsEve;
        // The lunar years wholly served: 1900 .. 2299 (lunar 2300 runs past 2300-12-31).
        const std::int32_t first = std::max<std::int32_t>(f.firstYear == kAlways ? 1900 : f.firstYear, 1901);
        const std::int32_t last = std::min<std::int32_t>(f.lastYear == kAlways ? 2300 : f.lastYear, lunarRule ? 2299 : 2300);
        for (std::int32_t year = first; year <= last; ++year) {
            if (f.region == Region::MainlandSouth) continue;  // not the default choice
            EXPECT_EQ((perYear[{f.id, year}]), 1) << f.id << " in " << year;
        }
    }
}

// No day off is named a festival: the 假日 entries of the old tables are gone.
TEST(FestivalRules, NoDayOffIsAFestival) {
    using namespace festivalrules;
    for (std::size_t i = 0; i < festivalCount(); ++i) {
        EXPECT_EQ(std::string(festivalTable()[i].name).find("假日"), std::string::npos) << festivalTable()[i].name;
    }
}

TEST(FestivalRules, TheClassicExportKeepsItsTables) {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], term[QUOR_SOLAR_TERM_SIZE];
    int32_t lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength;
    unsigned char yearIsLeap, monthIsLeap;
    QuorCalendar(2022, 3, 25, weekday, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName, dayName, animal,
                 lunarFestival, festival, term, &yearIsLeap, &monthIsLeap, &leapMonthOfYear, &lunarMonthLength);
    EXPECT_EQ(festival, gbk("全国中小学生安全教育日 "));
}

TEST(FestivalRules, MajorFestivalsAndObservances) {
    using quor::festivals::isMajorGregorianFestival;
    for (const char* major : {"元旦节", "妇女节", "国际儿童节", "中国教师节", "平安夜", "圣诞节"}) {
        EXPECT_TRUE(isMajorGregorianFestival(major)) << major;
    }
    for (const char* observance : {"世界水日", "国际和平日", "孙中山逝世纪念日", "劳动节假日", "南京大屠杀死难者国家公祭日",
                                   "全国爱国卫生运动月(四月)"}) {
        EXPECT_FALSE(isMajorGregorianFestival(observance)) << observance;
    }
}

}  // namespace

namespace {

// What a month grid's cell shows: one function of the library (QuorTrueDayCell)
// that quorcal, the JS package and the page read.
TEST(DayCell, ShowsTheFirstOfItsKinds) {
    constexpr int kSpringEquinox = 5;
    const struct {
        int year, month, day, festivals;
        int kind;
        const char* text;
        int besideTerm;
    } cases[] = {
        {2026, 3, 20, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_LUNAR_FESTIVAL, "龙抬头", kSpringEquinox},
        {2026, 3, 20, QUOR_TRUE_CELL_NO_FESTIVALS, QUOR_TRUE_CELL_SOLAR_TERM, "春分", QUOR_TRUE_NO_TERM},
        {2026, 2, 17, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_LUNAR_FESTIVAL, "春节", QUOR_TRUE_NO_TERM},
        {2026, 2, 17, QUOR_TRUE_CELL_NO_FESTIVALS, QUOR_TRUE_CELL_LUNAR_MONTH, "正月", QUOR_TRUE_NO_TERM},
        {2026, 6, 1, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_FESTIVAL, "儿童节", QUOR_TRUE_NO_TERM},  // 国际儿童节
        {2026, 5, 10, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_FESTIVAL, "母亲节", QUOR_TRUE_NO_TERM},
        {2026, 9, 10, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_FESTIVAL, "教师节", QUOR_TRUE_NO_TERM},
        {2026, 1, 1, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_FESTIVAL, "元旦", QUOR_TRUE_NO_TERM},
        {2026, 12, 24, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_FESTIVAL, "平安夜", QUOR_TRUE_NO_TERM},
        {2026, 12, 1, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_LUNAR_DAY, "廿三", QUOR_TRUE_NO_TERM},
        {2026, 12, 1, QUOR_TRUE_CELL_ALL_FESTIVALS, QUOR_TRUE_CELL_FESTIVAL, "艾滋病日", QUOR_TRUE_NO_TERM},
        {2026, 12, 1, QUOR_TRUE_CELL_NO_FESTIVALS, QUOR_TRUE_CELL_LUNAR_DAY, "廿三", QUOR_TRUE_NO_TERM},
        {2026, 12, 13, QUOR_TRUE_CELL_ALL_FESTIVALS, QUOR_TRUE_CELL_FESTIVAL, "国家公祭", QUOR_TRUE_NO_TERM},
        {2026, 10, 2, QUOR_TRUE_CELL_MAJOR_FESTIVALS, QUOR_TRUE_CELL_LUNAR_DAY, "廿二", QUOR_TRUE_NO_TERM},
        {2026, 10, 1, QUOR_TRUE_CELL_ALL_FESTIVALS, QUOR_TRUE_CELL_FESTIVAL, "国庆节", QUOR_TRUE_NO_TERM},
        {2026, 10, 1, QUOR_TRUE_CELL_NO_FESTIVALS, QUOR_TRUE_CELL_LUNAR_DAY, "廿一", QUOR_TRUE_NO_TERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) + " choice " +
                     std::to_string(c.festivals));
        QuorTrueCell cell;
        ASSERT_EQ(QuorTrueDayCell(c.year, c.month, c.day, c.festivals, &cell), QUOR_TRUE_OK);
        EXPECT_EQ(cell.kind, c.kind);
        EXPECT_STREQ(cell.text, c.text);
        EXPECT_EQ(cell.besideTerm, c.besideTerm);
    }
}

TEST(DayCell, RefusesBadArgumentsAndWritesNothing) {
    QuorTrueCell cell;
    std::memset(&cell, 0x5A, sizeof cell);
    const QuorTrueCell untouched = cell;
    EXPECT_EQ(QuorTrueDayCell(2026, 1, 1, 3, &cell), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorTrueDayCell(2026, 1, 1, -1, &cell), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorTrueDayCell(1900, 1, 30, QUOR_TRUE_CELL_MAJOR_FESTIVALS, &cell), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueDayCell(2026, 2, 29, QUOR_TRUE_CELL_MAJOR_FESTIVALS, &cell), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(std::memcmp(&cell, &untouched, sizeof cell), 0);
    EXPECT_EQ(QuorTrueDayCell(2026, 1, 1, QUOR_TRUE_CELL_MAJOR_FESTIVALS, nullptr), QUOR_TRUE_BAD_ARGUMENT);
}

// Cells never cut a name: every cell of 1900-2300, whatever the choice, holds
// at most four characters, and shows the day's term beside it only when the
// term does not take the cell itself.
TEST(DayCell, EveryCellFitsWhole) {
    const auto characters = [](const char* text) {
        std::size_t count = 0;
        for (; *text != '\0'; ++text) count += (static_cast<unsigned char>(*text) & 0xC0) != 0x80;
        return count;
    };
    for (std::int32_t year = QUOR_TRUE_FIRST_YEAR; year <= QUOR_TRUE_LAST_YEAR; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            engine::Day days[31];
            const std::int32_t count = truecal::monthReport(year, month, days);
            for (std::int32_t i = 0; i < count; ++i) {
                for (const auto choice : {truecal::CellFestivals::None, truecal::CellFestivals::Major,
                                          truecal::CellFestivals::All}) {
                    const truecal::DayCell cell = truecal::cellOf(days[i], choice);
                    ASSERT_LE(characters(cell.text), 4u) << cell.text << " on " << year << "-" << month << "-" << i;
                    ASSERT_GT(characters(cell.text), 0u);
                    const bool termElsewhere = cell.kind != truecal::CellKind::SolarTerm &&
                                               days[i].solarTerm != engine::kNoSolarTerm;
                    ASSERT_EQ(cell.besideTerm, termElsewhere ? days[i].solarTerm : engine::kNoSolarTerm);
                }
            }
        }
    }
}

}  // namespace

namespace {

// Every cell of 1900-01-31 .. 2300-12-31 (the major festivals' choice), one
// line a day "YYYY-MM-DD KIND TEXT TERM" (KIND as QUOR_TRUE_CELL_..., TERM the
// term beside it or -1), digested by 64-bit FNV-1a. The JS package computes
// the same digest from its cells (web/tests/package.test.mjs): both compare
// with the fixture, so quorcal's grid (which reads QuorTrueDayCell) and the
// package's show the same cell on every day.
TEST(DayCell, EveryCellMatchesTheFixtureThatThePackageChecks) {
    std::uint64_t digest = 0xcbf29ce484222325ull;
    const auto add = [&digest](const std::string& text) {
        for (const unsigned char byte : text) digest = (digest ^ byte) * 0x100000001b3ull;
    };
    for (std::int32_t year = QUOR_TRUE_FIRST_YEAR; year <= QUOR_TRUE_LAST_YEAR; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= 31; ++day) {
                QuorTrueCell cell;
                if (QuorTrueDayCell(year, month, day, QUOR_TRUE_CELL_MAJOR_FESTIVALS, &cell) != QUOR_TRUE_OK) continue;
                char date[16];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
                add(std::string(date) + " " + std::to_string(cell.kind) + " " + cell.text + " " +
                    std::to_string(cell.besideTerm) + "\n");
            }
        }
    }
    std::ifstream fixture(CALENDAR_FIXTURE_DIR "/true_cells_digest.txt");
    std::string line, expected;
    while (std::getline(fixture, line)) {
        if (!line.empty() && line[0] != '#') expected = line;
    }
    char found[17];
    std::snprintf(found, sizeof found, "%016llx", static_cast<unsigned long long>(digest));
    EXPECT_EQ(found, expected) << "if the cells are meant to change, write " << found
                               << " into tests/fixtures/true_cells_digest.txt";
}

}  // namespace

namespace {

// The true calendar's traditional festivals, and 母亲节, 父亲节, 感恩节,
// against lunar-javascript's (tests/fixtures/festival_days.txt) on every
// day of 1900-2300: every difference has a named reason.
TEST(FestivalRules, AgreeWithLunarJavascriptButForNamedReasons) {
    using namespace festivalrules;
    const std::map<std::string, std::string> theirName = {{"龙抬头", "龙头节"}, {"国际母亲节", "母亲节"}};
    const std::set<std::string> compared = {"春节", "元宵节", "龙头节", "上巳节", "寒食节", "端午节", "七夕节", "中元节",
                                            "中秋节", "重阳节", "寒衣节", "下元节", "腊八节", "小年", "除夕",
                                            "母亲节", "父亲节", "感恩节"};
    std::set<std::pair<std::int64_t, std::string>> ours, theirs;  // (day count, name)
    for (std::int32_t year = QUOR_TRUE_FIRST_YEAR; year <= QUOR_TRUE_LAST_YEAR; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            engine::Day days[31];
            const std::int32_t count = truecal::monthReport(year, month, days);
            for (std::int32_t i = 0; i < count; ++i) {
                for (std::int32_t k = 0; k < days[i].named.count; ++k) {
                    const std::string name = days[i].named.items[k]->name;
                    const auto renamed = theirName.find(name);
                    const std::string as = renamed == theirName.end() ? name : renamed->second;
                    if (compared.count(as) != 0) ours.insert({days[i].days, as});
                }
            }
        }
    }
    std::ifstream fixture(CALENDAR_FIXTURE_DIR "/festival_days.txt");
    ASSERT_TRUE(fixture) << "festival_days.txt";
    std::string line;
    while (std::getline(fixture, line)) {
        if (line.empty() || line[0] == '#') continue;
        const int year = std::stoi(line.substr(0, 4)), month = std::stoi(line.substr(5, 2)), day = std::stoi(line.substr(8, 2));
        theirs.insert({gregorian::daysFromCivil(year, month, day), line.substr(11)});
    }
    ASSERT_GT(theirs.size(), 6000u);

    std::map<std::string, int> reasons;
    const auto explain = [&](const std::pair<std::int64_t, std::string>& entry, bool oursOnly) {
        const auto& [days, name] = entry;
        const std::int64_t year = gregorian::civilFromDays(days).year;
        // A month or a term that begins a day later here: a new moon or a
        // term minutes from Beijing midnight (the lunar month comparisons
        // list the months): the festival stands one day apart.
        const auto& other = oursOnly ? theirs : ours;
        if (other.count({days + (oursOnly ? -1 : 1), name}) != 0) return "a month or a term a day apart";
        if (name == "小年" && oursOnly) return "lunar-javascript has no 小年";
        if (!oursOnly && ((name == "母亲节" && year < 1908) || (name == "父亲节" && year < 1910))) {
            return "kept only from its first year";
        }
        if (name == "感恩节" && year <= 1941) return "the last Thursday until 1938, then the dates of 1939-1941";
        return "";
    };
    for (const auto& entry : ours) {
        if (theirs.count(entry) == 0) {
            const std::string reason = explain(entry, true);
            EXPECT_NE(reason, "") << entry.second << " on day " << entry.first << " here only";
            ++reasons[reason];
        }
    }
    for (const auto& entry : theirs) {
        if (ours.count(entry) == 0) {
            const std::string reason = explain(entry, false);
            EXPECT_NE(reason, "") << entry.second << " on day " << entry.first << " in lunar-javascript only";
            ++reasons[reason];
        }
    }
    EXPECT_EQ(reasons["lunar-javascript has no 小年"], 400);
    EXPECT_EQ(reasons["kept only from its first year"], 8 + 10);
    EXPECT_EQ(reasons["the last Thursday until 1938, then the dates of 1939-1941"], 2 * 13);
    EXPECT_EQ(reasons["a month or a term a day apart"], 2 * 10);  // 寒食 thrice (清明), seven lunar festivals
}

}  // namespace

namespace {

// A day's festivals through the C API: identifiers, names, kinds and which
// is the lunar festival; bad arguments write nothing.
TEST(DayFestivals, GiveIdentifiersNamesAndKinds) {
    QuorTrueFestival festivals[QUOR_TRUE_MOST_FESTIVALS];
    std::int32_t count = -1;
    ASSERT_EQ(QuorTrueDayFestivals(2026, 10, 18, festivals, &count), QUOR_TRUE_OK);  // 九月初九
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(festivals[0].id, "double_ninth");
    EXPECT_STREQ(festivals[0].name, "重阳节");
    EXPECT_EQ(festivals[0].kind, QUOR_FESTIVAL_TRADITIONAL);
    EXPECT_EQ(festivals[0].isMajor, 1);
    EXPECT_EQ(festivals[0].isLunarFestival, 1);
    EXPECT_STREQ(festivals[1].id, "seniors_day");
    EXPECT_EQ(festivals[1].kind, QUOR_FESTIVAL_COMMEMORATIVE);
    EXPECT_EQ(festivals[1].isMajor, 0);
    EXPECT_EQ(festivals[1].isLunarFestival, 0);

    ASSERT_EQ(QuorTrueDayFestivals(2026, 6, 1, festivals, &count), QUOR_TRUE_OK);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(festivals[0].id, "childrens_day");
    EXPECT_STREQ(festivals[0].name, "国际儿童节");
    EXPECT_STREQ(festivals[0].shortName, "儿童节");
    EXPECT_EQ(festivals[0].kind, QUOR_FESTIVAL_STATUTORY);
    EXPECT_EQ(festivals[0].isLunarFestival, 0);

    count = -1;
    EXPECT_EQ(QuorTrueDayFestivals(1900, 1, 30, festivals, &count), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueDayFestivals(2026, 6, 1, nullptr, &count), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorTrueDayFestivals(2026, 6, 1, festivals, nullptr), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(count, -1);
}

}  // namespace
