// The notices against two independent packages' holiday data, every day of
// the years they hold (tests/fixtures/holiday_days.txt, written by
// make_holiday_days.js): chinese-days from 2004, lunar-javascript from 2002.
// Both mark a day "off" (a day of a holiday block) or "work" (a make-up
// working day); neither tells statutory from moved rest days, so a day off
// here is a statutory holiday or a moved rest day. Every day on which one of
// them says otherwise is listed below with the reason; nothing else may differ.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "gregorian.h"
#include "holiday_schedule.h"

using namespace quor;

namespace {

using namespace quor::holidays;

std::string isoDate(std::int64_t day) {
    const gregorian::Date date = gregorian::civilFromDays(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year), date.month, date.day);
    return text;
}

std::string ours(std::int64_t day) {
    switch (dayStatus(day)->kind) {
        case DayKind::StatutoryHoliday:
        case DayKind::RestDay: return "off";
        case DayKind::MakeUpWorkday: return "work";
        default: return "-";
    }
}

struct Explained {
    const char* date;
    const char* oracleSays;
    const char* reason;
};

// chinese-days 1.5.7.
constexpr Explained kChineseDays[] = {
    {"2005-12-31", "-", "2006's notice: 12-31 (a Saturday) worked for 元旦; the peer keeps 2005's own days only"},
    // Weekends inside a block the notice gives as one range ("放假调休/公休，共3天"):
    // the peer leaves the weekend days of some blocks of 2011-2015 unmarked,
    // 端午 2012-06-23 itself (a Saturday) among them.
    {"2011-06-05", "-", "weekend inside 端午 6-04..06"},
    {"2012-06-23", "-", "端午 itself, a Saturday inside 6-22..24"},
    {"2015-06-21", "-", "weekend between 端午 6-20 and its 补休 6-22"},
    {"2015-09-05", "-", "weekend inside the anniversary's 9-03..05"},
    // "放假，与周末连休": the notice names one day off; the peer adds the
    // weekend next to it in 2019 (and in no other year).
    {"2019-04-06", "off", "weekend next to 清明 4-05"},
    {"2019-04-07", "off", "weekend next to 清明 4-05"},
    {"2019-06-08", "off", "weekend next to 端午 6-07"},
    {"2019-06-09", "off", "weekend next to 端午 6-07"},
    {"2019-09-14", "off", "weekend next to 中秋 9-13"},
    {"2019-09-15", "off", "weekend next to 中秋 9-13"},
};

// lunar-javascript 1.7.7.
constexpr Explained kLunarJavascript[] = {
    // 2003: the peer keeps the first notice's long 五一; the State Council
    // replaced it on 2003-04-21 (SARS) by the statutory days and 5-05.
    {"2003-04-26", "work", "2003's 五一 as first arranged"},
    {"2003-04-27", "work", "2003's 五一 as first arranged"},
    {"2003-05-04", "off", "2003's 五一 as first arranged (a Sunday: an ordinary weekend after the change)"},
    {"2003-05-06", "off", "2003's 五一 as first arranged"},
    {"2003-05-07", "off", "2003's 五一 as first arranged"},
    // Make-up days the peer lacks.
    {"2013-04-07", "-", "2013's notice: 4-07 (a Sunday) worked for 清明"},
    {"2013-10-12", "-", "2013's notice: 10-12 (a Saturday) worked for 国庆节"},
    // "放假，与周末连休" (or 中秋 2015 on a Sunday): the peer adds the weekend next to the day.
    {"2014-05-31", "off", "weekend next to 端午 6-02"},
    {"2014-06-01", "off", "weekend next to 端午 6-02"},
    {"2014-09-06", "off", "weekend next to 中秋 9-08"},
    {"2014-09-07", "off", "weekend next to 中秋 9-08"},
    {"2015-04-04", "off", "weekend next to 清明 4-05 (补休 4-06)"},
    {"2015-05-02", "off", "weekend next to 劳动节 5-01"},
    {"2015-05-03", "off", "weekend next to 劳动节 5-01"},
    {"2015-09-26", "off", "weekend next to 中秋 9-27"},
    {"2016-01-02", "off", "weekend next to 元旦 1-01"},
    {"2016-01-03", "off", "weekend next to 元旦 1-01"},
    {"2016-04-02", "off", "weekend next to 清明 4-04"},
    {"2016-04-03", "off", "weekend next to 清明 4-04"},
    {"2016-04-30", "off", "weekend next to 劳动节 5-01 (补休 5-02)"},
    {"2016-12-31", "off", "weekend next to 元旦 2017-01-01..02"},
    {"2017-04-29", "off", "weekend next to 劳动节 5-01"},
    {"2017-04-30", "off", "weekend next to 劳动节 5-01"},
    {"2017-12-30", "off", "weekend next to 元旦 2018-01-01"},
    {"2017-12-31", "off", "weekend next to 元旦 2018-01-01"},
    {"2018-06-16", "off", "weekend next to 端午 6-18"},
    {"2018-06-17", "off", "weekend next to 端午 6-18"},
    {"2018-09-22", "off", "weekend next to 中秋 9-24"},
    {"2018-09-23", "off", "weekend next to 中秋 9-24"},
    {"2019-04-06", "off", "weekend next to 清明 4-05"},
    {"2019-04-07", "off", "weekend next to 清明 4-05"},
    {"2019-06-08", "off", "weekend next to 端午 6-07"},
    {"2019-06-09", "off", "weekend next to 端午 6-07"},
    {"2019-09-14", "off", "weekend next to 中秋 9-13"},
    {"2019-09-15", "off", "weekend next to 中秋 9-13"},
    {"2023-12-30", "off", "weekend next to 元旦 2024-01-01"},
    {"2023-12-31", "off", "weekend next to 元旦 2024-01-01"},
    {"2024-06-08", "off", "weekend next to 端午 6-10"},
    {"2024-06-09", "off", "weekend next to 端午 6-10"},
};

// date -> what each oracle says.
std::map<std::string, std::pair<std::string, std::string>> readFixture() {
    std::ifstream file(std::string(CALENDAR_FIXTURE_DIR) + "/holiday_days.txt");
    std::map<std::string, std::pair<std::string, std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string date, chineseDays, lunarJavascript;
        fields >> date >> chineseDays >> lunarJavascript;
        rows[date] = {chineseDays, lunarJavascript};
    }
    return rows;
}

template <std::size_t Count>
void expectOnlyExplainedDifferences(int firstYear, bool chineseDays, const Explained (&explained)[Count]) {
    const auto rows = readFixture();
    ASSERT_GT(rows.size(), 800u) << "tests/fixtures/holiday_days.txt is missing or short";
    std::map<std::string, std::string> differences;  // date -> the oracle's word
    for (std::int64_t day = gregorian::daysFromCivil(firstYear, 1, 1); day <= gregorian::daysFromCivil(2026, 12, 31); ++day) {
        const std::string date = isoDate(day);
        const auto row = rows.find(date);
        std::string oracle = row == rows.end() ? "-" : (chineseDays ? row->second.first : row->second.second);
        // A "work" mark on a Monday .. Friday is an ordinary working day.
        const std::int32_t weekday = gregorian::weekdayOfDays(day);
        if (oracle == "work" && weekday >= 1 && weekday <= 5) oracle = "-";
        if (oracle != ours(day)) differences[date] = oracle;
    }
    std::map<std::string, std::string> expected;
    for (const Explained& entry : explained) expected[entry.date] = entry.oracleSays;
    EXPECT_EQ(differences, expected);
}

TEST(HolidayOracles, ChineseDaysDiffersOnlyWhereExplained) {
    expectOnlyExplainedDifferences(2004, true, kChineseDays);
}

TEST(HolidayOracles, LunarJavascriptDiffersOnlyWhereExplained) {
    expectOnlyExplainedDifferences(2002, false, kLunarJavascript);
}

}  // namespace
