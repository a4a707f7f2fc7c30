// The traditional marks against lunar-javascript on every year 1900..2300
// (tests/fixtures/traditional_marks.txt, written by make_traditional_marks.js):
// 三伏, 数九 and the 72 候 with their names; 社日 and 入梅/出梅 on known days.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gregorian.h"
#include "traditional_marks.h"
#include "quor/true_calendar.h"

using namespace quor;

namespace {

using namespace quor::marks;

std::int64_t dayOf(const std::string& iso) {
    return gregorian::daysFromCivil(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
}

struct Fixture {
    std::map<int, std::vector<std::string>> fu, nine, hou;
};

const Fixture& fixture() {
    static const Fixture rows = [] {
        Fixture read;
        std::ifstream file(std::string(CALENDAR_FIXTURE_DIR) + "/traditional_marks.txt");
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string kind, word;
            int year = 0;
            fields >> kind >> year;
            auto& row = kind == "fu" ? read.fu[year] : kind == "nine" ? read.nine[year] : read.hou[year];
            while (fields >> word) row.push_back(word);
        }
        return read;
    }();
    return rows;
}

// Whether a day lies in the 15 days from the day before a term whose Beijing
// day is uncertain.
bool nearUncertainTerm(std::int64_t day) {
    for (std::int64_t back = -1; back <= 15; ++back) {
        const gregorian::Date date = gregorian::civilFromDays(day - back);
        QuorTrueDayUncertainty u;
        if (QuorTrueDayUncertaintyReport(date.year, date.month, date.day, &u) == QUOR_TRUE_OK && u.solarTerm.mayShiftDays != 0) {
            return true;
        }
    }
    return false;
}

TEST(TraditionalMarks, FuMatchesLunarJavascriptEveryYear) {
    ASSERT_EQ(fixture().fu.size(), 401u);
    for (const auto& [year, row] : fixture().fu) {
        SCOPED_TRACE(year);
        ASSERT_EQ(row.size(), 4u);
        const std::int64_t initial = dayOf(row[0]), middle = dayOf(row[1]), last = dayOf(row[2]), end = dayOf(row[3]);
        EXPECT_EQ(dayMarks(initial - 1)->fu.period, 0);
        for (std::int64_t day = initial; day <= end; ++day) {
            const Fu fu = dayMarks(day)->fu;
            const int period = day < middle ? 1 : day < last ? 2 : 3;
            ASSERT_EQ(fu.period, period) << day;
            ASSERT_EQ(fu.day, day - (period == 1 ? initial : period == 2 ? middle : last) + 1);
        }
        EXPECT_EQ(dayMarks(end + 1)->fu.period, 0);
    }
}

TEST(TraditionalMarks, NinesMatchLunarJavascriptEveryYear) {
    for (const auto& [year, row] : fixture().nine) {
        SCOPED_TRACE(year);
        ASSERT_EQ(row.size(), 2u);
        const std::int64_t start = dayOf(row[1]);  // 一九 of the winter that begins in the year
        if (year < 2300) {
            for (std::int64_t day = start; day < start + 81; ++day) {
                const Nine nine = dayMarks(day)->nine;
                ASSERT_EQ(nine.nine, (day - start) / 9 + 1);
                ASSERT_EQ(nine.day, (day - start) % 9 + 1);
            }
            EXPECT_EQ(dayMarks(start + 81)->nine.nine, 0);
            EXPECT_EQ(dayOf(fixture().nine.at(year + 1)[0]), start + 80);  // its 九九's last day
        }
        EXPECT_EQ(dayMarks(start - 1)->nine.nine, 0);
    }
}

TEST(TraditionalMarks, PentadsAndTheirNamesMatchLunarJavascriptEveryDay) {
    // The names, in order from 小寒's first pentad, as the fixture has them for 2001.
    const std::vector<std::string>& named = fixture().hou.at(2001);
    ASSERT_EQ(named.size(), 2u * 71);  // 水泉动, the 72nd, begins in January 2002
    for (int i = 0; i < 71; ++i) EXPECT_EQ(pentadName(i), named[2 * i + 1]) << i;
    EXPECT_EQ(pentadName(71), "水泉动");
    for (const auto& [year, row] : fixture().hou) {
        SCOPED_TRACE(year);
        std::set<std::int64_t> starts;
        for (std::size_t i = 0; i < row.size(); i += year == 2001 ? 2 : 1) {
            starts.insert(gregorian::daysFromCivil(year, 1, 1) + std::stoi(row[i]) - 1);
        }
        const std::int64_t first = year == 1900 ? gregorian::daysFromCivil(1900, 1, 31) : gregorian::daysFromCivil(year, 1, 1);
        for (std::int64_t day = first; day < gregorian::daysFromCivil(year + 1, 1, 1); ++day) {
            // A term whose instant lies within its uncertainty of Beijing
            // midnight may fall a day apart in lunar-javascript (2084 春分 ...),
            // and its three pentads with it: those days are left out.
            if (nearUncertainTerm(day)) continue;
            const DayMarks today = *dayMarks(day);
            const bool begins = day > first ? dayMarks(day - 1)->pentad != today.pentad
                                            : today.dayOfPentad == 1;
            ASSERT_EQ(begins, starts.count(day) == 1) << day;
            ASSERT_EQ(begins, today.dayOfPentad == 1) << day;
        }
    }
    // And the name of a day: 2023-06-26 is 夏至's second pentad, 蜩始鸣.
    const DayMarks june = *dayMarks(gregorian::daysFromCivil(2023, 6, 26));
    EXPECT_EQ(pentadName(june.pentad), "蜩始鸣");
    EXPECT_EQ(pentadOrdinal(june.pentad), "二候");
}

TEST(TraditionalMarks, SheDaysAndPlumRain) {
    // 2023: 立春 02-04 (癸巳): 戊 days from 02-09 (戊戌), the fifth 03-21; 立秋 08-08 is itself 戊戌,
    // so 秋社 is 40 days later, 09-17. 芒种 06-06 (乙未): 入梅 06-07 (丙申); 小暑 07-07 (丙寅): 出梅
    // on the first 未 day, 07-12 (辛未).
    const struct {
        const char* date;
        SheDay she;
        PlumRain plum;
    } cases[] = {
        {"2023-03-21", SheDay::Spring, PlumRain::None}, {"2023-03-20", SheDay::None, PlumRain::None},
        {"2023-09-17", SheDay::Autumn, PlumRain::None}, {"2023-09-27", SheDay::None, PlumRain::None},
        {"2023-06-07", SheDay::None, PlumRain::Begins}, {"2023-06-06", SheDay::None, PlumRain::None},
        {"2023-07-12", SheDay::None, PlumRain::Ends},   {"2023-07-07", SheDay::None, PlumRain::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const DayMarks marks = *dayMarks(dayOf(c.date));
        EXPECT_EQ(sheName(marks.she), sheName(c.she));
        EXPECT_EQ(plumRainName(marks.plumRain), plumRainName(c.plum));
    }
    EXPECT_FALSE(dayMarks(gregorian::daysFromCivil(1900, 1, 30)).has_value());
}

}  // namespace
