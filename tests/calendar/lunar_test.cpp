// The Gregorian-to-lunar walk and the leap information.
#include <gtest/gtest.h>

#include <vector>

#include "Calendartables.h"
#include "Civildays.h"
#include "Report.h"
#include "Unitcalendar.h"

namespace {

struct LunarCase {
    Date date;
    std::int32_t lunarYear, lunarMonth, lunarDay, isLeapMonth;
    int yearIsLeap, leapMonthOfYear, lunarMonthLength;
};

void PrintTo(const LunarCase& c, std::ostream* out) { *out << c.date; }

class SolarToLunar : public ::testing::TestWithParam<LunarCase> {};

TEST_P(SolarToLunar, GivesTheLunarDateAndLeapInformation) {
    const LunarCase& c = GetParam();
    SupCalendar engine(c.date.year, c.date.month, c.date.day);
    engine.solarToLunar();
    EXPECT_EQ(engine.elem().lunarYear, c.lunarYear);
    EXPECT_EQ(engine.elem().lunarMonth, c.lunarMonth);
    EXPECT_EQ(engine.elem().lunarDay, c.lunarDay);
    EXPECT_EQ(engine.elem().isLeapMonth, c.isLeapMonth);
    std::uint8_t yearIsLeap = 9, monthIsLeap = 9;
    std::int32_t leapMonthOfYear = -1, lunarMonthLength = -1;
    engine.leapInfo(&yearIsLeap, &monthIsLeap, &leapMonthOfYear, &lunarMonthLength);
    EXPECT_EQ(yearIsLeap, c.yearIsLeap);
    EXPECT_EQ(monthIsLeap, c.isLeapMonth);
    EXPECT_EQ(leapMonthOfYear, c.leapMonthOfYear);
    EXPECT_EQ(lunarMonthLength, c.lunarMonthLength);
}

// leapMonthOfYear reads the lunar year numbered like the Gregorian year, also
// in January before the lunar New Year (2004-01-15); lunarMonthLength is the
// regular month's length, also inside a leap month (2004-03-21).
INSTANTIATE_TEST_SUITE_P(
    KnownDates, SolarToLunar,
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

// After lunar 2050, the table's last year, the walk counts on in a
// thirteenth month.
TEST(SolarToLunar, CountsOnPastTheLastLunarYear) {
    struct Case {
        Date date;
        std::int32_t month, day;
    };
    for (const Case& c : {Case{{2051, 2, 10}, 12, 29}, Case{{2051, 2, 11}, 13, 1}, Case{{2051, 2, 12}, 13, 2},
                          Case{{2060, 1, 1}, 13, 3247}}) {
        SupCalendar engine(c.date.year, c.date.month, c.date.day);
        engine.solarToLunar();
        EXPECT_EQ(engine.elem().lunarYear, 2050) << c.date;
        EXPECT_EQ(engine.elem().lunarMonth, c.month) << c.date;
        EXPECT_EQ(engine.elem().lunarDay, c.day) << c.date;
        EXPECT_EQ(engine.elem().isLeapMonth, 0) << c.date;
    }
}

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
    std::uint32_t info() const { return caltables::kLunarInfo[year_ - 1900]; }
    int monthLength() const {
        const std::uint32_t bit = leap_ ? 0x10000u : (0x10000u >> month_);
        return (info() & bit) ? 30 : 29;
    }
    int year_ = 1900, month_ = 1, day_ = 1;
    bool leap_ = false;
};

TEST(SolarToLunar, AgreesWithCountingForwardOnEveryDayOfTheTables) {
    ForwardCount lunar;
    const std::int64_t from = civil::daysFromCivil(1900, 1, 31);
    const std::int64_t to = civil::daysFromCivil(2051, 2, 10);
    for (std::int64_t days = from; days <= to; ++days, lunar.advance()) {
        const civil::Date date = civil::civilFromDays(days);
        SupCalendar engine(static_cast<std::int32_t>(date.year), date.month, date.day);
        engine.solarToLunar();
        const CalElem& e = engine.elem();
        ASSERT_TRUE(e.lunarYear == lunar.year() && e.lunarMonth == lunar.month() && e.lunarDay == lunar.day() &&
                    e.isLeapMonth == lunar.leap())
            << Date{static_cast<std::int32_t>(date.year), date.month, date.day} << " gives " << e.lunarYear << '-'
            << e.lunarMonth << '-' << e.lunarDay << (e.isLeapMonth ? " leap" : "") << ", counting forward gives "
            << lunar.year() << '-' << lunar.month() << '-' << lunar.day() << (lunar.leap() ? " leap" : "");
    }
}

// Dates before the base have no lunar year in the tables: the walk gives a
// defined answer without reading outside them.
TEST(SolarToLunar, DatesBeforeTheBaseReadNothingOutsideTheTable) {
    for (const Date& d : {Date{1900, 1, 30}, Date{1899, 12, 31}, Date{1, 1, 1}}) {
        SupCalendar engine(d.year, d.month, d.day);
        engine.solarToLunar();
        EXPECT_LT(engine.elem().lunarYear, 1900) << d;
        std::uint8_t yearIsLeap, monthIsLeap;
        std::int32_t leapMonthOfYear, lunarMonthLength;
        engine.leapInfo(&yearIsLeap, &monthIsLeap, &leapMonthOfYear, &lunarMonthLength);
        EXPECT_EQ(leapMonthOfYear, d.year == 1900 ? 8 : 0) << d;  // the leap month of the Gregorian year
    }
}

}  // namespace
