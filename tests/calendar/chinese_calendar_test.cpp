// The C++ model (quor/chinese_calendar.h) and the C answers built on it:
// lunar years and months against the day reports, their errors, the terms
// and the sun sign.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <iterator>
#include <ranges>
#include <string>
#include <tuple>
#include <vector>

#include "quor/chinese_calendar.h"
#include "quor/true_calendar.h"

namespace {

using namespace std::chrono;
using quor::Error;
using quor::Rules;

constexpr Rules kBothRules[] = {Rules::True, Rules::Classic};

std::string text(std::string_view view) { return std::string(view); }

sys_days day(int y, unsigned m, unsigned d) { return sys_days(year{y} / m / d); }

// Every lunar year of both rule sets: its months follow one another without
// a gap from its New Year to the next, each numbered as the leap month
// says, and next() of its last month is the next year's first.
TEST(LunarYears, MonthsTileEveryYearAndLeadIntoTheNext) {
    for (const Rules rules : kBothRules) {
        const quor::ServedRange range = quor::servedRange(rules);
        for (int number = range.firstLunarYear; number <= range.lastLunarYear; ++number) {
            const auto year = quor::lunarYear(number, rules);
            ASSERT_TRUE(year) << number;
            sys_days expected = year->newYear();
            int index = 0;
            for (const quor::LunarMonth month : year->months()) {
                ASSERT_EQ(month.firstDay(), expected) << number << " month " << index;
                ASSERT_EQ(month.index(), index);
                const int regular = year->leapMonth() != 0 && index >= year->leapMonth() ? index : index + 1;
                ASSERT_EQ(month.number(), regular) << number << " month " << index;
                ASSERT_EQ(month.isLeap(), year->leapMonth() != 0 && index == year->leapMonth());
                ASSERT_TRUE(month.length() == 29 || month.length() == 30);
                expected += days(month.length());
                ++index;
            }
            ASSERT_EQ(index, year->monthCount());
            ASSERT_EQ(expected - year->newYear(), days(year->length())) << number;
            const auto following = year->next();
            if (number == range.lastLunarYear) {
                EXPECT_EQ(following.error(), Error::OutOfRange);
                continue;
            }
            ASSERT_TRUE(following);
            EXPECT_EQ(following->newYear(), expected) << number;
            const auto lastMonth = year->month(year->monthCount() - 1);
            ASSERT_TRUE(lastMonth.next());
            EXPECT_EQ(lastMonth.next()->firstDay(), expected);
            EXPECT_EQ(following->month(0).previous()->firstDay(), lastMonth.firstDay());
        }
    }
}

// 2033 as the mended table has it: the leap month follows the eleventh.
TEST(LunarYears, NamesAndLeapMonthOf2033) {
    const auto year = quor::lunarYear(2033);
    ASSERT_TRUE(year);
    EXPECT_EQ(text(year->name()), "癸丑");
    EXPECT_EQ(text(year->animal()), "牛");
    EXPECT_EQ(year->cycle(), 49);
    EXPECT_EQ(year->newYear(), day(2033, 1, 31));
    EXPECT_EQ(year->leapMonth(), 11);
    EXPECT_EQ(text(year->month(0).name()), "正月");
    EXPECT_EQ(text(year->month(10).name()), "冬月");
    EXPECT_EQ(text(year->month(11).name()), "闰冬月");
    EXPECT_EQ(text(year->month(12).name()), "腊月");
    EXPECT_EQ(year->month(11, true)->firstDay(), day(2033, 12, 22));
    EXPECT_EQ(year->month(13).length(), 0);  // no fourteenth month: an empty one
}

TEST(LunarYears, SayWhichPartOfTheQuestionIsWrong) {
    struct Case {
        int year, month;
        bool leap;
        int day;
        Rules rules;
        Error error;
    };
    const Case cases[] = {
        {2030, 8, false, 15, Rules::True, Error::None},
        {1899, 12, false, 1, Rules::True, Error::OutOfRange},
        {2301, 1, false, 1, Rules::True, Error::OutOfRange},
        {2051, 1, false, 1, Rules::Classic, Error::OutOfRange},
        {2051, 1, false, 1, Rules::True, Error::None},
        {2030, 8, true, 1, Rules::True, Error::NoSuchMonth},  // 2030 has no leap month
        {2006, 8, true, 1, Rules::True, Error::NoSuchMonth},  // 2006's leap month follows the seventh
        {2030, 13, false, 1, Rules::True, Error::NoSuchMonth},
        {2030, 0, false, 1, Rules::True, Error::NoSuchMonth},
        {2006, 7, true, 30, Rules::True, Error::NoSuchDay},  // the leap seventh month of 2006 has 29 days
        {2006, 7, true, 0, Rules::True, Error::NoSuchDay},
        {2300, 11, false, 21, Rules::True, Error::OutOfRange},  // 2301-01-01
        {2050, 12, false, 1, Rules::Classic, Error::OutOfRange},  // 2051-01-13
        {INT_MIN, INT_MIN, false, INT_MIN, Rules::True, Error::OutOfRange},
        {2030, INT_MAX, false, INT_MAX, Rules::True, Error::NoSuchMonth},
    };
    for (const Case& c : cases) {
        const auto found = quor::fromLunar({c.year, c.month, c.day, c.leap}, c.rules);
        EXPECT_EQ(found.error(), c.error) << c.year << '-' << c.month << (c.leap ? " leap " : " ") << c.day;
    }
    EXPECT_EQ(quor::describe(Error::NoSuchMonth), "no such month");
    EXPECT_EQ(quor::dayReport(year{2023} / 2 / 29).error(), Error::NoSuchDay);
    EXPECT_EQ(quor::dayReport(year{2023} / 13 / 1).error(), Error::NoSuchDay);
    EXPECT_EQ(quor::dayReport(year{1900} / 1 / 30).error(), Error::OutOfRange);
    EXPECT_EQ(quor::dayReport(year{2051} / 1 / 1, Rules::Classic).error(), Error::OutOfRange);
    EXPECT_EQ(quor::toLunar(day(2301, 1, 1)).error(), Error::OutOfRange);
    EXPECT_EQ(quor::monthReport(year{2301} / 1).error(), Error::OutOfRange);
    EXPECT_EQ(quor::monthReport(year{2006} / 13).error(), Error::NoSuchMonth);
    EXPECT_EQ(quor::solarTerms(1899).error(), Error::OutOfRange);
}

// A range taken from a temporary answer must hold its values for the whole
// loop, as the documents write it: a view into the answer would read a dead
// object (AddressSanitizer: stack-use-after-scope) or the next call's values.
TEST(Temporaries, RangesOverATemporaryAnswerHoldTheirValues) {
    const auto year2033 = quor::lunarYear(2033);
    ASSERT_TRUE(year2033);
    std::vector<quor::LunarMonth> expected;
    for (std::int32_t index = 0; index < year2033->monthCount(); ++index) expected.push_back(year2033->month(index));
    const auto sameMonth = [](const quor::LunarMonth& a, const quor::LunarMonth& b) {
        return a.firstDay() == b.firstDay() && a.length() == b.length() && a.name() == b.name() && a.index() == b.index();
    };
    std::size_t at = 0;
    for (const quor::LunarMonth& month : quor::lunarYear(2033)->months()) {
        ASSERT_LT(at, expected.size());
        EXPECT_TRUE(sameMonth(month, expected[at])) << text(month.name()) << " at " << at;
        ++at;
    }
    EXPECT_EQ(at, expected.size());
    EXPECT_EQ(quor::lunarYear(2033)->months().size(), 13);

    static_assert(std::ranges::forward_range<quor::LunarYear::Months>);
    EXPECT_EQ(std::ranges::distance(quor::lunarYear(2033)->months()), 13);

    // The range and its iterators outlive the year they came from.
    auto months = year2033->months();
    auto it = quor::lunarYear(2034)->months().begin();
    EXPECT_EQ(text(it->name()), "正月");
    EXPECT_EQ(text((++it)->name()), "二月");
    EXPECT_EQ(text(std::next(months.begin(), 11)->name()), "闰冬月");

    const auto terms = quor::solarTerms(2026);
    ASSERT_TRUE(terms);
    std::size_t term = 0;
    for (const quor::SolarTerm& found : *quor::solarTerms(2026)) {
        EXPECT_EQ(found.instant, (*terms)[term].instant) << term;
        EXPECT_EQ(found.index, int(term));
        ++term;
    }
    EXPECT_EQ(term, terms->size());

    unsigned dayOfMonth = 1;
    for (const quor::DayReport& report : *quor::monthReport(year{2026} / 2)) {
        EXPECT_EQ(report.date, year{2026} / 2 / dayOfMonth) << dayOfMonth;
        ++dayOfMonth;
    }
    EXPECT_EQ(dayOfMonth, 29u);
}

// Dereferencing an answer that holds an error is a caller's fault: a debug
// build stops at it. (A release build reads a default value.)
TEST(AnswersDeathTest, DereferencingAnErrorStopsADebugBuild) {
    const auto none = quor::lunarYear(1800);
    ASSERT_EQ(none.error(), Error::OutOfRange);
    EXPECT_DEBUG_DEATH((void)none->number(), "holds an error");
    EXPECT_DEBUG_DEATH((void)(*quor::dayReport(year{2023} / 2 / 29)).weekday, "holds an error");
    EXPECT_DEBUG_DEATH((void)*quor::solarTerms(2301), "holds an error");
}

// Every name read from a table checks its index: a field set out of its
// range (by a caller building a report, or a value read back from storage)
// names nothing rather than reading past the table.
TEST(DayReports, FieldsOutsideTheirRangeHaveEmptyNames) {
    const auto valid = quor::dayReport(year{2006} / 10 / 6);
    ASSERT_TRUE(valid);
    EXPECT_EQ(text(valid->weekdayName()), "五");
    struct Case {
        const char* field;
        void (*set)(quor::DayReport&);
        std::string_view (*name)(const quor::DayReport&);
    };
    const Case cases[] = {
        {"weekday 7", [](quor::DayReport& r) { r.weekday = 7; }, [](const quor::DayReport& r) { return r.weekdayName(); }},
        {"weekday -1", [](quor::DayReport& r) { r.weekday = -1; }, [](const quor::DayReport& r) { return r.weekdayName(); }},
        {"weekday INT_MAX", [](quor::DayReport& r) { r.weekday = INT_MAX; },
         [](const quor::DayReport& r) { return r.weekdayName(); }},
        {"lunar month 13", [](quor::DayReport& r) { r.lunar.month = 13; },
         [](const quor::DayReport& r) { return r.lunarMonthName(); }},
        {"lunar month 0, leap", [](quor::DayReport& r) { r.lunar = {2006, 0, 1, true}; },
         [](const quor::DayReport& r) { return r.lunarMonthName(); }},
        {"lunar day 31", [](quor::DayReport& r) { r.lunar.day = 31; }, [](const quor::DayReport& r) { return r.lunarDayName(); }},
        {"lunar day 0", [](quor::DayReport& r) { r.lunar.day = 0; }, [](const quor::DayReport& r) { return r.lunarDayName(); }},
        {"hour 24", [](quor::DayReport&) {}, [](const quor::DayReport& r) { return r.hourName(24); }},
        {"hour -1", [](quor::DayReport&) {}, [](const quor::DayReport& r) { return r.hourName(-1); }},
        {"term 24", [](quor::DayReport& r) { r.solarTerm.index = 24; },
         [](const quor::DayReport& r) { return r.solarTerm.name(); }},
        {"term -2", [](quor::DayReport& r) { r.solarTerm.index = -2; },
         [](const quor::DayReport& r) { return r.solarTerm.name(); }},
    };
    for (const Case& c : cases) {
        quor::DayReport report = *valid;
        c.set(report);
        EXPECT_EQ(text(c.name(report)), "") << c.field;
    }
    // Cycle numbers and years count on without end: any of them has a name.
    quor::DayReport far = *valid;
    far.yearCycle = -1;
    far.dayCycle = INT64_MAX;
    far.lunar.year = INT32_MIN;
    EXPECT_EQ(text(far.yearName()), "癸亥");
    EXPECT_EQ(text(far.dayName()), "辛未");  // INT64_MAX mod 60 = 7
    EXPECT_EQ(text(far.animal()), "鼠");
    for (const int number : {0, 13, -1, INT_MIN}) {
        EXPECT_EQ(text(quor::Sign{number}.chinese()), "") << number;
        EXPECT_EQ(text(quor::Sign{number}.english()), "") << number;
    }
    EXPECT_EQ(text(quor::describe(static_cast<Error>(200))), "");
    EXPECT_EQ(quor::LunarYear{}.month(-1).length(), 0);
}

// Every served day of both rule sets: the lunar date goes back to the day,
// and the day report gives the same lunar date.
TEST(LunarDates, RoundTripOnEveryServedDay) {
    for (const Rules rules : kBothRules) {
        const quor::ServedRange range = quor::servedRange(rules);
        for (sys_days d = range.first; d <= sys_days(range.last); d += days(1)) {
            const auto lunar = quor::toLunar(d, rules);
            ASSERT_TRUE(lunar);
            const auto back = quor::fromLunar(*lunar, rules);
            ASSERT_TRUE(back);
            ASSERT_EQ(*back, d);
        }
    }
}

// The C++ day report of the true rules says what QuorTrueDayReport says.
TEST(DayReports, AgreeWithTheTrueCalendarsCAnswer) {
    for (sys_days d = day(1900, 1, 31); d <= day(2300, 12, 31); d += days(11)) {
        const year_month_day date{d};
        const auto ours = quor::dayReport(date);
        ASSERT_TRUE(ours);
        QuorTrueDay c;
        ASSERT_EQ(QuorTrueDayReport(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), 13, &c),
                  QUOR_TRUE_OK);
        EXPECT_EQ(ours->weekday, c.weekday);
        EXPECT_EQ(ours->lunar, (quor::LunarDate{c.lunarYear, c.lunarMonth, c.lunarDay, c.isLeapMonth != 0}));
        EXPECT_EQ(ours->lunarMonthLength, c.lunarMonthDays);
        EXPECT_EQ(ours->leapMonthOfYear, c.leapMonthOfYear);
        EXPECT_EQ(ours->isHoliday, c.isHoliday != 0);
        EXPECT_EQ(ours->solarTerm.index, c.solarTerm.index);
        if (c.solarTerm.index != QUOR_TRUE_NO_TERM) {
            EXPECT_EQ(ours->solarTerm.instant.time_since_epoch().count(), c.solarTerm.utcSeconds);
            EXPECT_EQ(text(ours->solarTerm.name()), c.solarTerm.name);
            EXPECT_EQ(ours->solarTerm.day(), d);
        }
        EXPECT_EQ(text(ours->weekdayName()), c.weekdayName);
        EXPECT_EQ(text(ours->lunarMonthName()), c.lunarMonthName);
        EXPECT_EQ(text(ours->lunarDayName()), c.lunarDayName);
        EXPECT_EQ(text(ours->yearName()), c.yearName);
        EXPECT_EQ(text(ours->monthName()), c.monthName);
        EXPECT_EQ(text(ours->dayName()), c.dayName);
        EXPECT_EQ(text(ours->hourName(13)), c.hourName);
        EXPECT_EQ(text(ours->animal()), c.animal);
        EXPECT_EQ(text(ours->lunarFestival), c.lunarFestival);
        std::string festivals;
        for (int i = 0; i < ours->festivalCount; ++i) festivals += text(ours->festivals[i]) + " ";
        EXPECT_EQ(festivals, c.festivals) << int(date.year()) << '-' << unsigned(date.month());
    }
}

// The classic rules: the leap facts as QuorCalendar gives them.
TEST(DayReports, ClassicRulesGiveTheOldLeapFacts) {
    const auto inLeapMonth = quor::dayReport(year{2004} / 3 / 21, Rules::Classic);  // 闰二月初一
    ASSERT_TRUE(inLeapMonth);
    EXPECT_EQ(inLeapMonth->lunar, (quor::LunarDate{2004, 2, 1, true}));
    EXPECT_EQ(inLeapMonth->lunarMonthLength, 30);  // the regular second month's
    const auto january = quor::dayReport(year{2004} / 1 / 15, Rules::Classic);
    ASSERT_TRUE(january);
    EXPECT_EQ(january->leapMonthOfYear, 2);  // of lunar year 2004, though the day lies in 2003's
    EXPECT_EQ(quor::dayReport(year{2004} / 1 / 15)->leapMonthOfYear, 0);  // true rules: the day's own year
}

TEST(MonthReports, HoldEveryServedDayInOrder) {
    const auto august = quor::monthReport(year{2006} / 8);
    ASSERT_TRUE(august);
    ASSERT_EQ(august->count, 31);
    unsigned expected = 1;
    for (const quor::DayReport& report : *august) {
        EXPECT_EQ(report.date, year{2006} / 8 / expected);
        EXPECT_EQ(report.lunar, quor::dayReport(report.date)->lunar);
        ++expected;
    }
    EXPECT_EQ(text(august->days[23].lunarMonthName()), "闰七月");  // 2006-08-24
    EXPECT_EQ(quor::monthReport(year{1900} / 1, Rules::Classic)->count, 1);  // from 1900-01-31
}

// A month's reports are made a day at a time from one lunar conversion: each
// must be the report of its day on its own, in every month of both rule sets.
TEST(MonthReports, AreTheirDaysOwnReportsInEveryMonth) {
    for (const Rules rules : {Rules::True, Rules::Classic}) {
        const quor::ServedRange range = quor::servedRange(rules);
        for (int y = int(range.first.year()); y <= int(range.last.year()); ++y) {
            for (unsigned m = 1; m <= 12; ++m) {
                const auto month = quor::monthReport(year{y} / m, rules);
                ASSERT_TRUE(month) << y << "-" << m;
                int served = 0;
                for (unsigned d = 1; d <= unsigned((year{y} / m / last).day()); ++d) served += quor::dayReport(year{y} / m / d, rules) ? 1 : 0;
                ASSERT_EQ(month->count, served) << y << "-" << m;
                for (const quor::DayReport& got : *month) {
                    const auto one = quor::dayReport(got.date, rules);
                    ASSERT_TRUE(one);
                    const auto fields = [](const quor::DayReport& r) {
                        return std::tuple(r.weekday, r.lunar.year, r.lunar.month, r.lunar.day, r.lunar.isLeapMonth,
                                          r.lunarMonthLength, r.leapMonthOfYear, r.yearCycle, r.monthCycle, r.dayCycle,
                                          r.solarTerm.index, r.solarTerm.instant, r.lunarFestival, r.festivals,
                                          r.festivalCount, r.isHoliday);
                    };
                    ASSERT_EQ(fields(got), fields(*one)) << int(got.date.year()) << "-" << unsigned(got.date.month()) << "-"
                                                         << unsigned(got.date.day()) << (rules == Rules::True ? " true" : " classic");
                }
            }
        }
    }
    QuorTrueDay days[31], one;
    int32_t count = 0;
    for (int y = QUOR_TRUE_FIRST_YEAR; y <= QUOR_TRUE_LAST_YEAR; ++y) {
        for (int m = 1; m <= 12; ++m) {
            ASSERT_EQ(QuorTrueMonth(y, m, days, &count), QUOR_TRUE_OK);
            for (int32_t i = 0; i < count; ++i) {
                ASSERT_EQ(QuorTrueDayReport(y, m, days[i].day, -1, &one), QUOR_TRUE_OK);
                ASSERT_EQ(std::memcmp(&one, &days[i], sizeof one), 0) << y << "-" << m << "-" << days[i].day;
            }
        }
    }
}

// The C answer of a lunar year reads the tables itself: it must give what the
// model's year and months give, in every year.
TEST(LunarYears, TheCAnswerIsTheModelsInEveryYear) {
    QuorLunarYear c;
    for (int y = QUOR_TRUE_FIRST_YEAR; y <= QUOR_TRUE_LAST_YEAR; ++y) {
        ASSERT_EQ(QuorTrueLunarYear(y, &c), QUOR_TRUE_OK);
        const auto model = quor::lunarYear(y);
        ASSERT_TRUE(model);
        const year_month_day newYear{model->newYear()};
        EXPECT_EQ(std::tuple(c.lunarYear, c.newYearYear, c.newYearMonth, c.newYearDay, c.days, c.leapMonth, c.monthCount,
                             c.cycle, std::string(c.name), std::string(c.animal)),
                  std::tuple(y, int(newYear.year()), int(unsigned(newYear.month())), int(unsigned(newYear.day())),
                             model->length(), model->leapMonth(), model->monthCount(), model->cycle(),
                             std::string(model->name()), std::string(model->animal())))
            << y;
        for (const quor::LunarMonth& month : model->months()) {
            const QuorLunarMonth& out = c.months[month.index()];
            const year_month_day first{month.firstDay()};
            EXPECT_EQ(std::tuple(out.month, out.isLeapMonth != 0, out.days, out.firstYear, out.firstMonth, out.firstDay,
                                 std::string(out.name)),
                      std::tuple(month.number(), month.isLeap(), month.length(), int(first.year()),
                                 int(unsigned(first.month())), int(unsigned(first.day())), std::string(month.name())))
                << y << " month " << month.index();
        }
    }
}

TEST(SolarTerms, AreTheCAnswersAsSysSeconds) {
    const auto terms = quor::solarTerms(2026);
    ASSERT_TRUE(terms);
    QuorSolarTerm c[24];
    ASSERT_EQ(QuorSolarTerms(2026, c), QUOR_TRUE_OK);
    for (int n = 0; n < 24; ++n) {
        EXPECT_EQ((*terms)[n].index, n);
        EXPECT_EQ((*terms)[n].instant.time_since_epoch().count(), c[n].utcSeconds);
        EXPECT_EQ(text((*terms)[n].name()), c[n].name);
    }
}

// The Sun enters each sign at a major term: the second before it is still
// in the sign before, for every major term of the served days.
TEST(SunSigns, ChangeAtEveryMajorTerm) {
    for (int y = 1900; y <= 2300; ++y) {
        const auto terms = quor::solarTerms(y);
        ASSERT_TRUE(terms);
        for (int n = 1; n < 24; n += 2) {
            const sys_seconds at = (*terms)[n].instant;
            if (at < sys_days(year{1900} / 1 / 31)) continue;
            const int sign = (n - 5 + 24) % 24 / 2 + 1;  // 春分 (5) begins Aries
            ASSERT_EQ(quor::sunSign(at)->number, sign) << y << " term " << n;
            ASSERT_EQ(quor::sunSign(at - seconds(1))->number, (sign + 10) % 12 + 1) << y << " term " << n;
        }
    }
    const auto aries = quor::sunSign(sys_days(year{2000} / 3 / 20) + hours(10));  // 18:00 in Beijing
    ASSERT_TRUE(aries);
    EXPECT_EQ(text(aries->chinese()), "白羊座");
    EXPECT_EQ(text(aries->english()), "Aries");
    EXPECT_EQ(quor::sunSign(sys_days(year{1900} / 1 / 31) - hours(8) - seconds(1)).error(), Error::OutOfRange);
    EXPECT_EQ(quor::sunSign(sys_days(year{2301} / 1 / 1) - hours(8)).error(), Error::OutOfRange);
    EXPECT_TRUE(quor::sunSign(sys_days(year{2301} / 1 / 1) - hours(8) - seconds(1)));
}

// The C answers of years, months and signs, and what they refuse.
TEST(TrueCalendarC, YearsMonthsAndSigns) {
    QuorLunarYear year2033;
    ASSERT_EQ(QuorTrueLunarYear(2033, &year2033), QUOR_TRUE_OK);
    EXPECT_EQ(year2033.monthCount, 13);
    EXPECT_EQ(year2033.leapMonth, 11);
    EXPECT_EQ(year2033.cycle, 49);
    EXPECT_STREQ(year2033.name, "癸丑");
    EXPECT_STREQ(year2033.animal, "牛");
    EXPECT_TRUE(year2033.newYearYear == 2033 && year2033.newYearMonth == 1 && year2033.newYearDay == 31);
    EXPECT_STREQ(year2033.months[11].name, "闰冬月");
    EXPECT_TRUE(year2033.months[11].month == 11 && year2033.months[11].isLeapMonth == 1);
    EXPECT_TRUE(year2033.months[12].firstYear == 2034 && year2033.months[12].firstMonth == 1 &&
                year2033.months[12].firstDay == 20);
    QuorLunarYear year2030;
    ASSERT_EQ(QuorTrueLunarYear(2030, &year2030), QUOR_TRUE_OK);
    EXPECT_EQ(year2030.months[12].days, 0);  // twelve months: the thirteenth left empty
    EXPECT_EQ(QuorTrueLunarYear(1899, &year2030), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueLunarYear(2033, nullptr), QUOR_TRUE_BAD_ARGUMENT);

    QuorTrueDay month[31];
    int32_t count = -1;
    ASSERT_EQ(QuorTrueMonth(2006, 8, month, &count), QUOR_TRUE_OK);
    ASSERT_EQ(count, 31);
    for (int d = 1; d <= 31; ++d) {
        QuorTrueDay one;
        ASSERT_EQ(QuorTrueDayReport(2006, 8, d, -1, &one), QUOR_TRUE_OK);
        EXPECT_EQ(std::memcmp(&one, &month[d - 1], sizeof one), 0) << d;
    }
    ASSERT_EQ(QuorTrueMonth(1900, 1, month, &count), QUOR_TRUE_OK);
    EXPECT_EQ(count, 1);
    count = -1;
    EXPECT_EQ(QuorTrueMonth(2301, 1, month, &count), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueMonth(2006, 13, month, &count), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueMonth(INT_MIN, INT_MIN, month, &count), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(QuorTrueMonth(2006, 8, nullptr, &count), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorTrueMonth(2006, 8, month, nullptr), QUOR_TRUE_BAD_ARGUMENT);

    QuorSign sign;
    ASSERT_EQ(QuorTrueSunSign(953546400, &sign), QUOR_TRUE_OK);  // 2000-03-20 18:00 Beijing
    EXPECT_EQ(sign.number, 1);
    EXPECT_STREQ(sign.chinese, "白羊座");
    EXPECT_STREQ(sign.english, "Aries");
    EXPECT_EQ(QuorTrueSunSign(INT64_MIN, &sign), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueSunSign(INT64_MAX, &sign), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorTrueSunSign(0, nullptr), QUOR_TRUE_BAD_ARGUMENT);
}

}  // namespace
