// The working-day arithmetic against npm's chinese-days 1.5.7 (findWorkday,
// getWorkdaysInRange) over 2004 .. 2026, its answers kept in
// tests/fixtures/working_days.txt (written by make_working_days.js). They
// differ only on the days listed here, each with the notice's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "gregorian.h"
#include "working_days.h"

using namespace quor;

namespace {

using holidays::WorkCalendar;

std::int64_t parseDay(const std::string& text) {
    return gregorian::daysFromCivil(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                                    std::stoi(text.substr(8, 2)));
}

std::string iso(std::int64_t day) {
    const gregorian::Date date = gregorian::civilFromDays(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year), date.month, date.day);
    return text;
}

// The days chinese-days has otherwise than the notices, each with the
// notice's words. An answer may differ only where its way from the day asked
// to either answer passes one of them.
struct Explained {
    const char* day;
    const char* words;
};
constexpr Explained kExplained[] = {
    {"2005-12-31", "2006年元旦: \"12月31日（星期六）上班\"; chinese-days keeps 2005's days from 2005's notice"},
};

// chinese-days holds 2004 .. 2026 only: answers outside them are not its.
const std::int64_t kOracleFirst = gregorian::daysFromCivil(2004, 1, 1);
const std::int64_t kOracleLast = gregorian::daysFromCivil(2026, 12, 31);

TEST(WorkingDayOracles, ChineseDaysDiffersOnlyWhereExplained) {
    std::ifstream file(CALENDAR_FIXTURE_DIR "/working_days.txt");
    ASSERT_TRUE(file) << "tests/fixtures/working_days.txt";
    std::set<std::int64_t> explainedDays;
    for (const Explained& explained : kExplained) explainedDays.insert(parseDay(explained.day));
    std::set<std::int64_t> differingCauses;
    // An answer that differs: explained when an explained day lies on its way.
    const auto check = [&](const std::string& what, std::int64_t day, std::int64_t theirs) {
        return [&, what, day, theirs](std::optional<std::int64_t> answer) {
            if (theirs < kOracleFirst || theirs > kOracleLast || !answer || *answer < kOracleFirst ||
                *answer > kOracleLast || *answer == theirs) {
                return;
            }
            const std::int64_t low = std::min({day, theirs, *answer}), high = std::max({day, theirs, *answer});
            const auto cause = explainedDays.lower_bound(low);
            if (cause != explainedDays.end() && *cause <= high) {
                differingCauses.insert(*cause);
            } else {
                ADD_FAILURE() << "unexplained: " << what << " " << iso(day) << ": chinese-days " << iso(theirs)
                              << ", the library " << iso(*answer);
            }
        };
    };
    std::set<std::int64_t> listedNext, listedPrevious;
    std::string line;
    std::size_t months = 0, adds = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string what, first;
        fields >> what >> first;
        if (what == "month") {
            int withWeekends = 0, weekdaysOnly = 0;
            fields >> withWeekends >> weekdaysOnly;
            const int year = std::stoi(first.substr(0, 4)), month = std::stoi(first.substr(5, 2));
            const std::int64_t firstDay = gregorian::daysFromCivil(year, month, 1);
            const std::int64_t lastDay = month == 12 ? gregorian::daysFromCivil(year, 12, 31)
                                                     : gregorian::daysFromCivil(year, month + 1, 1) - 1;
            const auto cause = explainedDays.lower_bound(firstDay);
            const bool explained = cause != explainedDays.end() && *cause <= lastDay;
            const auto offices = holidays::countDaysOfMonth(year, month, WorkCalendar::Offices);
            const auto exchanges = holidays::countDaysOfMonth(year, month, WorkCalendar::Exchanges);
            if (offices->workingDays != withWeekends || exchanges->workingDays != weekdaysOnly) {
                if (explained) {
                    differingCauses.insert(*cause);
                } else {
                    ADD_FAILURE() << "unexplained: the working days of " << first << ": chinese-days " << withWeekends
                                  << " and " << weekdaysOnly << " (weekdays), the library " << offices->workingDays
                                  << " and " << exchanges->workingDays << " (trading days)";
                }
            }
            ++months;
        } else if (what == "next" || what == "previous") {
            std::string answer;
            fields >> answer;
            const std::int64_t day = parseDay(first);
            (what == "next" ? listedNext : listedPrevious).insert(day);
            check(what, day, parseDay(answer))(holidays::addWorkingDays(day, what == "next" ? 1 : -1));
        } else if (what == "add") {
            std::int64_t count = 0;
            std::string answer;
            fields >> count >> answer;
            const std::int64_t day = parseDay(first);
            check("add " + std::to_string(count), day, parseDay(answer))(holidays::addWorkingDays(day, count));
            ++adds;
        }
    }
    // The days not listed: the next working day is the day after, the previous the day before.
    for (std::int64_t day = kOracleFirst; day <= kOracleLast; ++day) {
        if (listedNext.count(day) == 0) check("next", day, day + 1)(holidays::addWorkingDays(day, 1));
        if (listedPrevious.count(day) == 0) check("previous", day, day - 1)(holidays::addWorkingDays(day, -1));
    }
    EXPECT_EQ(months, 23u * 12);
    EXPECT_GT(adds, 1000u);
    for (const Explained& explained : kExplained) {
        EXPECT_EQ(differingCauses.count(parseDay(explained.day)), 1u) << "no longer differs: " << explained.day;
    }
}

}  // namespace
