// Lunar dates both ways over the official table, and the leap facts of the
// day report.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

#include "day_report.h"
#include "gregorian.h"
#include "lunar_date.h"
#include "lunar_fixture.h"
#include "report.h"

using namespace quor;

namespace quor {
void PrintTo(const LunarDate& date, std::ostream* out) {
    *out << date.year << '-' << date.month << '-' << date.day << (date.isLeapMonth ? " leap" : "");
}
std::ostream& operator<<(std::ostream& out, const LunarDate& date) {
    PrintTo(date, &out);
    return out;
}
}  // namespace quor

namespace {

struct LunarCase {
    Date date;
    std::int32_t lunarYear, lunarMonth, lunarDay;
    bool isLeapMonth;
    bool yearIsLeap;
    int leapMonthOfYear, lunarMonthLength;
};

void PrintTo(const LunarCase& c, std::ostream* out) { *out << c.date; }

class LunarDateOfDay : public ::testing::TestWithParam<LunarCase> {};

TEST_P(LunarDateOfDay, GivesTheLunarDateAndLeapFacts) {
    const LunarCase& c = GetParam();
    const std::optional<engine::Day> report = classic::dayReport(c.date.year, c.date.month, c.date.day);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->lunar, (lunar::LunarDate{c.lunarYear, c.lunarMonth, c.lunarDay, c.isLeapMonth}));
    EXPECT_EQ(gregorian::isLeapYear(report->date.year), c.yearIsLeap);
    EXPECT_EQ(report->leapMonthOfYear, c.leapMonthOfYear);
    EXPECT_EQ(report->lunarMonthLength, c.lunarMonthLength);
}

// leapMonthOfYear reads the lunar year numbered like the Gregorian year, also
// in January before the lunar New Year (2004-01-15); lunarMonthLength is the
// regular month's length, also inside a leap month (2004-03-21).
INSTANTIATE_TEST_SUITE_P(
    KnownDates, LunarDateOfDay,
    ::testing::Values(LunarCase{{1900, 1, 31}, 1900, 1, 1, 0, 0, 8, 29}, LunarCase{{1900, 2, 1}, 1900, 1, 2, 0, 0, 8, 29},
                      LunarCase{{1900, 9, 24}, 1900, 8, 1, 1, 0, 8, 30}, LunarCase{{1901, 2, 19}, 1901, 1, 1, 0, 0, 0, 29},
                      LunarCase{{2000, 2, 5}, 2000, 1, 1, 0, 1, 0, 30}, LunarCase{{2004, 1, 15}, 2003, 12, 24, 0, 1, 2, 30},
                      LunarCase{{2004, 3, 20}, 2004, 2, 30, 0, 1, 2, 30}, LunarCase{{2004, 3, 21}, 2004, 2, 1, 1, 1, 2, 30},
                      LunarCase{{2004, 4, 18}, 2004, 2, 29, 1, 1, 2, 30}, LunarCase{{2004, 4, 19}, 2004, 3, 1, 0, 1, 2, 30},
                      LunarCase{{2006, 8, 24}, 2006, 7, 1, 1, 0, 7, 30}, LunarCase{{2020, 5, 23}, 2020, 4, 1, 1, 1, 4, 30},
                      LunarCase{{2020, 6, 21}, 2020, 5, 1, 0, 1, 4, 30}, LunarCase{{2050, 1, 22}, 2049, 12, 29, 0, 0, 3, 29},
                      LunarCase{{2050, 1, 23}, 2050, 1, 1, 0, 0, 3, 29},
                      // The three mended years.
                      LunarCase{{1933, 7, 22}, 1933, 5, 30, 1, 0, 5, 30}, LunarCase{{1996, 7, 15}, 1996, 5, 30, 0, 1, 0, 30},
                      LunarCase{{1996, 9, 27}, 1996, 8, 15, 0, 1, 0, 29}, LunarCase{{2033, 8, 25}, 2033, 8, 1, 0, 0, 11, 29},
                      LunarCase{{2033, 12, 22}, 2033, 11, 1, 1, 0, 11, 30}));

// An independent formulation: count days forward from lunar 1900-01-01
// through the months of each year in the order 1 .. leap, the leap month,
// leap + 1 .. 12, with the lengths decoded from the table here.
class ForwardCount {
public:
    void advance() {
        if (++day_ <= monthLength()) return;
        day_ = 1;
        const std::uint32_t leap = info() & 0xF;
        if (!leap_ && month_ == static_cast<int>(leap)) {
            leap_ = true;
            return;
        }
        leap_ = false;
        if (++month_ > 12) {
            month_ = 1;
            ++year_;
        }
    }
    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    bool leap() const { return leap_; }

private:
    std::uint32_t info() const { return lunar::kOfficialYearWords[year_ - 1900]; }
    int monthLength() const {
        const std::uint32_t bit = leap_ ? 0x10000u : (0x10000u >> month_);
        return (info() & bit) ? 30 : 29;
    }
    int year_ = 1900, month_ = 1, day_ = 1;
    bool leap_ = false;
};

TEST(ToLunar, AgreesWithCountingForwardOnEveryDayOfTheTableAndRoundTrips) {
    ForwardCount counted;
    const std::int64_t from = gregorian::daysFromCivil(1900, 1, 31);
    const std::int64_t to = gregorian::daysFromCivil(2051, 2, 10);
    for (std::int64_t days = from; days <= to; ++days, counted.advance()) {
        const lunar::LunarDate expected{counted.year(), counted.month(), counted.day(), counted.leap()};
        const std::optional<lunar::LunarDate> found = lunar::toLunar(lunar::kOfficialYears, days);
        ASSERT_TRUE(found.has_value()) << days;
        ASSERT_EQ(*found, expected) << gregorian::civilFromDays(days).year << " day " << days << " gives " << *found
                                    << ", counting forward gives " << expected;
        ASSERT_EQ(lunar::fromLunar(lunar::kOfficialYears, expected), days) << expected;
    }
}

// What hosts see, against lunar-javascript, an independent and widely used
// calendar package (tests/fixtures, one row per lunar month): QuorCalendar's
// lunar date and leap flag on every served day.
TEST(QuorCalendarWholeRange, LunarDatesMatchLunarJavascript) {
    int days = 0;
    for (const lunarfixture::MonthStart& month : lunarfixture::monthStarts()) {
        for (std::int32_t d = 0; d < month.days; ++d) {
            const gregorian::Date date = gregorian::civilFromDays(month.firstDay + d);
            if (date.year > kLastServed.year) break;
            const Date served{static_cast<std::int32_t>(date.year), date.month, date.day};
            const CalendarReport report = quorCalendar(served.year, served.month, served.day);
            ASSERT_TRUE(report.lunarYear == month.year && report.lunarMonth == month.month &&
                        report.lunarDay == d + 1 && (report.monthIsLeap == 1) == month.leap)
                << served << " gives " << report.lunarYear << '-' << report.lunarMonth << '-' << report.lunarDay
                << (report.monthIsLeap ? " leap" : "") << ", lunar-javascript " << month.year << '-' << month.month
                << '-' << d + 1 << (month.leap ? " leap" : "");
            ++days;
        }
    }
    EXPECT_EQ(days, kServedDayCount);
}

// Outside the table there is no lunar date, and a lunar date that does not
// exist has no day.
TEST(ToLunar, AnswersNothingOutsideTheTable) {
    for (std::int64_t day : {std::int64_t{INT64_MIN / 4}, lunar::kOfficialYears.firstDay() - 1,
                             lunar::kOfficialYears.lastDay() + 1, std::int64_t{INT64_MAX / 4}}) {
        EXPECT_FALSE(lunar::toLunar(lunar::kOfficialYears, day).has_value()) << day;
    }
}

TEST(FromLunar, RefusesDatesThatDoNotExist) {
    using lunar::LunarDate;
    const LunarDate missing[] = {
        {2006, 6, 1, true},    // 2006 has its leap month after the seventh
        {2006, 7, 30, true},   // the leap seventh month of 2006 has 29 days
        {2006, 8, 31, false},  // no month has 31 days
        {2006, 0, 1, false},   {2006, 13, 1, false},     {2006, 1, 0, false},
        {1899, 1, 1, false},   {2051, 1, 1, false},      {INT32_MIN, 1, 1, false},
        {INT32_MAX, 12, 30, false}, {2006, INT32_MIN, INT32_MIN, false}, {2006, INT32_MAX, INT32_MAX, true},
    };
    for (const LunarDate& date : missing) EXPECT_FALSE(lunar::fromLunar(lunar::kOfficialYears, date)) << date;
    EXPECT_EQ(lunar::fromLunar(lunar::kOfficialYears, {2006, 7, 1, true}), gregorian::daysFromCivil(2006, 8, 24));
    EXPECT_EQ(lunar::fromLunar(lunar::kOfficialYears, {2030, 8, 15, false}), gregorian::daysFromCivil(2030, 9, 12));
}

}  // namespace
