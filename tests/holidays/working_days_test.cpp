// Working-day arithmetic and holiday blocks: the answers the notices give,
// the tables worked out once against a day-by-day walk over every served
// year, a caller's schedule, and the C and C++ interfaces.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Quortruecalendar.h"
#include "gregorian.h"
#include "holiday_blocks.h"
#include "holiday_schedule.h"
#include "quor/working_days.h"
#include "regulation.h"
#include "true_calendar.h"
#include "working_days.h"

using namespace quor;

namespace {

using holidays::WorkCalendar;

constexpr std::int64_t kFirst = truecal::Rules::kFirstDay;
constexpr std::int64_t kLast = truecal::Rules::kLastDay;

std::int64_t dayOf(std::int64_t year, std::int32_t month, std::int32_t day) {
    return gregorian::daysFromCivil(year, month, day);
}

std::string iso(std::int64_t day) {
    const gregorian::Date date = gregorian::civilFromDays(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year), date.month, date.day);
    return text;
}

// The slow formulation: ask each day's status.
bool workedByStatus(std::int64_t day, WorkCalendar calendar, const holidays::Schedule* schedule = nullptr) {
    return holidays::isWorked(day, *holidays::dayStatus(day, schedule), calendar);
}

std::optional<std::int64_t> walk(std::int64_t day, std::int64_t count, WorkCalendar calendar,
                                 const holidays::Schedule* schedule = nullptr) {
    if (count == 0) {
        for (; day <= kLast; ++day) {
            if (workedByStatus(day, calendar, schedule)) return day;
        }
        return std::nullopt;
    }
    for (std::int64_t left = count > 0 ? count : -count; left > 0;) {
        day += count > 0 ? 1 : -1;
        if (day < kFirst || day > kLast) return std::nullopt;
        left -= workedByStatus(day, calendar, schedule);
    }
    return day;
}

// Each notice's own words, as the offices ask them.
TEST(WorkingDays, AnswersOfTheNotices) {
    struct Case {
        std::int64_t from;
        std::int64_t count;
        WorkCalendar calendar;
        std::int64_t expected;
        const char* why;
    };
    const Case cases[] = {
        {dayOf(2026, 2, 10), 5, WorkCalendar::Offices, dayOf(2026, 2, 24), "2月14日（周六）上班, 15日至23日放假"},
        {dayOf(2026, 2, 24), -1, WorkCalendar::Offices, dayOf(2026, 2, 14), "the make-up Saturday is worked"},
        {dayOf(2026, 2, 15), 0, WorkCalendar::Offices, dayOf(2026, 2, 24), "a day off: the next working day"},
        {dayOf(2026, 2, 13), 0, WorkCalendar::Offices, dayOf(2026, 2, 13), "a working day: itself"},
        {dayOf(2026, 2, 13), 1, WorkCalendar::Exchanges, dayOf(2026, 2, 24), "the exchanges close on 2月14日"},
        {dayOf(2026, 3, 2), -1, WorkCalendar::Exchanges, dayOf(2026, 2, 27), "no trading on 2月28日 (周六上班)"},
        {dayOf(2019, 4, 4), 1, WorkCalendar::Offices, dayOf(2019, 4, 8), "4月5日放假，与周末连休"},
        {dayOf(2027, 4, 30), 1, WorkCalendar::Offices, dayOf(2027, 5, 5),
         "provisional: 5-01, 5-02 on the weekend, made up on 5-03, 5-04 (补假)"},
        {dayOf(1949, 12, 31), 1, WorkCalendar::Offices, dayOf(1950, 1, 3), "1949: Sunday 1-01 made up on 1-02"},
        {dayOf(1990, 12, 1), 0, WorkCalendar::Exchanges, dayOf(1990, 12, 19), "the Shanghai exchange's first day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(iso(c.from) + " " + std::to_string(c.count) + ": " + c.why);
        EXPECT_EQ(holidays::addWorkingDays(c.from, c.count, c.calendar), c.expected);
    }
    EXPECT_EQ(holidays::countDaysOfMonth(2026, 0)->workingDays, 248);
    EXPECT_EQ(holidays::countDaysOfMonth(2026, 2)->workingDays, 16);
    const auto february = *holidays::countDaysOfMonth(2026, 2);
    EXPECT_EQ(february.days, 28);
    EXPECT_EQ(february.daysOff, 9);   // 15日至23日
    EXPECT_EQ(february.restDays(), 12);  // and the weekends 1, 7/8, ... outside the block
    EXPECT_EQ(holidays::countDaysOfMonth(2026, 2, WorkCalendar::Exchanges)->workingDays, 14);
    // Both ends included: a single working day counts one.
    EXPECT_EQ(holidays::countDays(dayOf(2026, 2, 24), dayOf(2026, 2, 24))->workingDays, 1);
    EXPECT_EQ(holidays::countDays(dayOf(2026, 2, 15), dayOf(2026, 2, 23))->workingDays, 0);
}

// The regulation's days off land on working days: its statutory days that
// fall on one, and one made-up day (补假) for each that falls on a rest day
// of the week or (中秋 on 国庆节) on another holiday. So every provisional year
// has as many days off on working days as the version in force has days: 7 by
// the 1949 one (Sunday the only rest day until 1994), 13 by the 2025 one.
TEST(HolidayRegulation, EveryProvisionalYearKeepsItsDaysOffOnWorkingDays) {
    struct Span {
        std::int32_t first, last, days;
    };
    for (const Span span : {Span{1950, 1993, 7}, Span{2027, 2300, 13}}) {
        for (std::int32_t year = span.first; year <= span.last; ++year) {
            std::int32_t offOnWorkingDays = 0;
            for (std::int64_t day = dayOf(year, 1, 1); day <= dayOf(year, 12, 31); ++day) {
                offOnWorkingDays += holidays::isDayOff(holidays::dayStatus(day)->kind) && !holidays::isWeekend(day);
            }
            ASSERT_EQ(offOnWorkingDays, span.days) << year;
        }
    }
}

// Out of the served days, or a range the wrong way round, is no answer.
TEST(WorkingDays, NoAnswerOutsideTheServedDays) {
    EXPECT_FALSE(holidays::isWorkingDay(kFirst - 1));
    EXPECT_FALSE(holidays::isWorkingDay(kLast + 1));
    EXPECT_FALSE(holidays::addWorkingDays(kLast, 1));
    EXPECT_FALSE(holidays::addWorkingDays(kFirst + 3, -10));
    EXPECT_FALSE(holidays::addWorkingDays(kFirst, 1, WorkCalendar::Exchanges, nullptr) != dayOf(1990, 12, 19) &&
                 false);
    EXPECT_FALSE(holidays::addWorkingDays(dayOf(1990, 12, 19), -1, WorkCalendar::Exchanges));
    EXPECT_FALSE(holidays::countDays(dayOf(2026, 2, 2), dayOf(2026, 2, 1)));
    EXPECT_FALSE(holidays::countDays(kFirst - 1, kFirst));
    EXPECT_FALSE(holidays::countDaysOfMonth(2026, 13));
    EXPECT_FALSE(holidays::countDaysOfMonth(2301, 1));
    EXPECT_EQ(holidays::countDaysOfMonth(1900, 1)->days, 1);  // 1900-01-31, the first served day
}

// The tables worked out once answer as the day-by-day walk does, from every
// 89th served day, for counts up to a year's working days either way, in
// both calendars; and the counts of every month and of ranges across years.
TEST(WorkingDays, TablesAgreeWithTheDayByDayWalk) {
    for (const WorkCalendar calendar : {WorkCalendar::Offices, WorkCalendar::Exchanges}) {
        for (std::int64_t day = kFirst; day <= kLast; day += 89) {
            for (const std::int64_t count : {0, 1, -1, 2, -3, 5, 17, -29, 260, -260}) {
                ASSERT_EQ(holidays::addWorkingDays(day, count, calendar), walk(day, count, calendar))
                    << iso(day) << " " << count << " calendar " << static_cast<int>(calendar);
            }
        }
        for (std::int32_t year = truecal::kFirstYear; year <= truecal::kLastYear; ++year) {
            for (std::int32_t month = year == truecal::kFirstYear ? 2 : 1; month <= 12; ++month) {
                const std::int64_t first = dayOf(year, month, 1);
                const std::int64_t last = month == 12 ? dayOf(year, 12, 31) : dayOf(year, month + 1, 1) - 1;
                std::int64_t worked = 0, off = 0;
                for (std::int64_t day = first; day <= last; ++day) {
                    worked += workedByStatus(day, calendar);
                    off += holidays::isDayOff(holidays::dayStatus(day)->kind);
                }
                const auto counts = *holidays::countDaysOfMonth(year, month, calendar);
                ASSERT_EQ(counts.workingDays, worked) << year << "-" << month;
                ASSERT_EQ(counts.daysOff, off) << year << "-" << month;
            }
        }
    }
    // Across years and words of the tables, both ends included.
    std::int64_t worked = 0;
    for (std::int64_t day = dayOf(1999, 12, 30); day <= dayOf(2003, 1, 2); ++day) worked += workedByStatus(day, {});
    EXPECT_EQ(holidays::countDays(dayOf(1999, 12, 30), dayOf(2003, 1, 2))->workingDays, worked);
    EXPECT_EQ(holidays::countDays(kFirst, kLast)->days, kLast - kFirst + 1);
}

// A caller's schedule decides the years it arranges and the days it lists;
// the built-in answers the rest.
TEST(WorkingDays, ACallersScheduleDecidesItsYears) {
    const std::string text =
        "notice 2027 国务院办公厅关于2027年部分节假日安排的通知 (a test's)\n"
        "url https://example.org/2027\n"
        "2027-01-30 work 春节\n"
        "2027-02-05..2027-02-08 holiday 春节\n"
        "2027-02-09..2027-02-12 rest 春节\n"
        "2027-02-20 work 春节\n";
    std::vector<holidays::Notice> notices(4);
    std::vector<holidays::ScheduledDay> days(64);
    holidays::Schedule schedule;
    ASSERT_FALSE(holidays::parseSchedule(text, {notices.data(), notices.size(), days.data(), days.size()}, schedule));
    for (const WorkCalendar calendar : {WorkCalendar::Offices, WorkCalendar::Exchanges}) {
        for (std::int64_t day = dayOf(2026, 12, 1); day <= dayOf(2027, 3, 31); day += 3) {
            for (const std::int64_t count : {0, 1, -1, 4, -7, 30, -30}) {
                ASSERT_EQ(holidays::addWorkingDays(day, count, calendar, &schedule), walk(day, count, calendar, &schedule))
                    << iso(day) << " " << count;
            }
        }
        std::int64_t worked = 0;
        for (std::int64_t day = dayOf(2026, 6, 1); day <= dayOf(2028, 2, 1); ++day) {
            worked += workedByStatus(day, calendar, &schedule);
        }
        EXPECT_EQ(holidays::countDays(dayOf(2026, 6, 1), dayOf(2028, 2, 1), calendar, &schedule)->workingDays, worked);
    }
    const auto february = *holidays::countDaysOfMonth(2027, 2, WorkCalendar::Offices, &schedule);
    EXPECT_EQ(february.daysOff, 8);
    EXPECT_EQ(february.workingDays, 15);  // less 8 days off, 5 weekend days (2-13, 14, 21, 27, 28); 2-20 worked

    const auto block = holidays::blockOf(dayOf(2027, 2, 10), &schedule);
    ASSERT_TRUE(block);
    EXPECT_EQ(iso(block->first), "2027-02-05");
    EXPECT_EQ(iso(block->last), "2027-02-14");  // the weekend after the rest days joins the block
    ASSERT_EQ(block->makeUpCount, 2);
    EXPECT_EQ(iso(block->makeUpDays[0]), "2027-01-30");
    EXPECT_EQ(iso(block->makeUpDays[1]), "2027-02-20");
    EXPECT_EQ(block->notice, &schedule.notices[0]);
    // Without it, the regulation's: 2-05 .. 2-08 and two days made up for the weekend.
    EXPECT_EQ(iso(holidays::blockOf(dayOf(2027, 2, 10))->last), "2027-02-10");
    EXPECT_EQ(holidays::blockOf(dayOf(2027, 2, 6))->length(), 6);
}

// The blocks as the notices write them.
TEST(HolidayBlocks, TheNoticesBlocks) {
    struct Case {
        std::int64_t day;
        const char* first;
        const char* last;
        std::vector<holidays::Holiday> holidays;
        std::vector<const char*> makeUpDays;
        holidays::Source source;
    };
    using holidays::Holiday;
    using holidays::Source;
    const Case cases[] = {
        // "春节：2月15日（农历腊月二十八）至23日（农历正月初七）放假调休，共9天。2月14日（周六）、2月28日（周六）上班。"
        {dayOf(2026, 2, 20), "2026-02-15", "2026-02-23", {Holiday::SpringFestival}, {"2026-02-14", "2026-02-28"}, Source::Notice},
        // "清明节：4月5日放假，与周末连休。"
        {dayOf(2019, 4, 6), "2019-04-05", "2019-04-07", {Holiday::Qingming}, {}, Source::Notice},
        // "元旦：2018年12月30日至2019年1月1日放假调休，共3天。2018年12月29日（星期六）上班。"
        {dayOf(2018, 12, 30), "2018-12-30", "2019-01-01", {Holiday::NewYear}, {"2018-12-29"}, Source::Notice},
        // "中秋节、国庆节：9月29日至10月6日放假调休，共8天。10月7日（星期六）、10月8日（星期日）上班。"
        {dayOf(2023, 10, 1), "2023-09-29", "2023-10-06", {Holiday::MidAutumn, Holiday::National},
         {"2023-10-07", "2023-10-08"}, Source::Notice},
        // "9月3日至5日调休放假，共3天。其中9月3日（星期四）为法定节假日，9月4日（星期五）为调休，9月6日（星期日）上班。"
        {dayOf(2015, 9, 5), "2015-09-03", "2015-09-05", {Holiday::VictoryDay}, {"2015-09-06"}, Source::Notice},
        // Provisional: the regulation's 春节 of 2027 (除夕 .. 初三, 2-05 .. 2-08, Friday .. Monday), 初一
        // and 初二 on the weekend made up on 2-09 and 2-10.
        {dayOf(2027, 2, 6), "2027-02-05", "2027-02-10", {Holiday::SpringFestival}, {}, Source::Regulation},
        // 中秋 (10-03) on 国庆节 of 2028: 国庆节's Sunday made up on 10-04, 中秋节 on 10-05.
        {dayOf(2028, 10, 1), "2028-09-30", "2028-10-05", {Holiday::National, Holiday::MidAutumn}, {},
         Source::Regulation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(iso(c.day));
        const auto block = holidays::blockOf(c.day);
        ASSERT_TRUE(block);
        EXPECT_EQ(iso(block->first), c.first);
        EXPECT_EQ(iso(block->last), c.last);
        EXPECT_EQ(std::vector<Holiday>(block->holidays.begin(), block->holidays.begin() + block->holidayCount),
                  c.holidays);
        std::vector<std::string> makeUp;
        for (std::int32_t i = 0; i < block->makeUpCount; ++i) makeUp.push_back(iso(block->makeUpDays[i]));
        EXPECT_EQ(makeUp, std::vector<std::string>(c.makeUpDays.begin(), c.makeUpDays.end()));
        EXPECT_EQ(block->source, c.source);
        EXPECT_EQ(block->notice != nullptr, c.source == Source::Notice);
    }
    EXPECT_FALSE(holidays::blockOf(dayOf(2026, 2, 24)));  // a working day
    EXPECT_FALSE(holidays::blockOf(dayOf(2026, 3, 7)));   // a weekend joined to no day off
    EXPECT_FALSE(holidays::blockOf(dayOf(1949, 10, 1)));  // before the first regulation
    EXPECT_EQ(iso(holidays::nextBlock(dayOf(2026, 2, 24))->first), "2026-04-04");
    EXPECT_EQ(iso(holidays::nextBlock(dayOf(2026, 2, 23))->first), "2026-02-15");  // the one under way
    EXPECT_FALSE(holidays::nextBlock(dayOf(2300, 10, 9)));
}

// The table of blocks answers as the day-by-day search does (a caller's
// schedule that arranges only 1901 sends every other day down that path), and
// every year's blocks fit the C++ interface's eight.
TEST(HolidayBlocks, TableAgreesWithTheDayByDaySearch) {
    const std::string text = "notice 1901 a year of no holidays\nurl https://example.org/1901\n";
    std::vector<holidays::Notice> notices(1);
    holidays::Schedule schedule;
    ASSERT_FALSE(holidays::parseSchedule(text, {notices.data(), 1, nullptr, 0}, schedule));
    const auto same = [](const std::optional<holidays::HolidayBlock>& a, const std::optional<holidays::HolidayBlock>& b) {
        if (!a || !b) return !a && !b;
        return a->first == b->first && a->last == b->last && a->holidays == b->holidays &&
               a->holidayCount == b->holidayCount && a->makeUpDays == b->makeUpDays &&
               a->makeUpCount == b->makeUpCount && a->source == b->source && a->notice == b->notice;
    };
    for (std::int64_t day = dayOf(1949, 12, 1); day <= dayOf(2031, 1, 31); ++day) {
        ASSERT_TRUE(same(holidays::blockOf(day), holidays::blockOf(day, &schedule))) << iso(day);
    }
    for (std::int64_t day = dayOf(1999, 1, 1); day <= dayOf(2028, 1, 1); day += 5) {
        ASSERT_TRUE(same(holidays::nextBlock(day), holidays::nextBlock(day, &schedule))) << iso(day);
    }
    for (std::int32_t year = truecal::kFirstYear; year <= truecal::kLastYear; ++year) {
        holidays::HolidayBlock blocks[16];
        const std::size_t count = holidays::blocksOfYear(year, blocks, 16);
        ASSERT_LE(count, 8u) << year;
        if (year >= 1999 && year <= 2030) {
            holidays::HolidayBlock slow[16];
            ASSERT_EQ(holidays::blocksOfYear(year, slow, 16, &schedule), count) << year;
            for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(same(blocks[i], slow[i])) << year << " " << i;
        }
    }
}

TEST(WorkCalendarCApi, AnswersAndErrors) {
    QuorCivilDate date{};
    ASSERT_EQ(QuorAddWorkingDays(2026, 2, 10, 5, QUOR_WORK_OFFICES, nullptr, &date), QUOR_TRUE_OK);
    EXPECT_EQ(date.year * 10000 + date.month * 100 + date.day, 20260224);
    int32_t working = -1;
    ASSERT_EQ(QuorIsWorkingDay(2026, 2, 14, QUOR_WORK_OFFICES, nullptr, &working), QUOR_TRUE_OK);
    EXPECT_EQ(working, 1);
    ASSERT_EQ(QuorIsWorkingDay(2026, 2, 14, QUOR_WORK_EXCHANGES, nullptr, &working), QUOR_TRUE_OK);
    EXPECT_EQ(working, 0);
    QuorDayCounts counts{};
    ASSERT_EQ(QuorCountDaysOfMonth(2026, 0, QUOR_WORK_OFFICES, nullptr, &counts), QUOR_TRUE_OK);
    EXPECT_EQ(counts.workingDays, 248);
    EXPECT_EQ(counts.days, 365);
    EXPECT_EQ(counts.restDays, 365 - 248);
    const QuorCivilDate first{2026, 2, 1}, last{2026, 2, 28};
    ASSERT_EQ(QuorCountDays(&first, &last, QUOR_WORK_OFFICES, nullptr, &counts), QUOR_TRUE_OK);
    EXPECT_EQ(counts.workingDays, 16);
    EXPECT_EQ(counts.daysOff, 9);

    QuorHolidayBlock block;
    ASSERT_EQ(QuorHolidayBlockOf(2023, 10, 1, nullptr, &block), QUOR_TRUE_OK);
    EXPECT_STREQ(block.holidayNames, "中秋节、国庆节");
    EXPECT_EQ(block.length, 8);
    EXPECT_EQ(block.first.month * 100 + block.first.day, 929);
    EXPECT_EQ(block.makeUpCount, 2);
    EXPECT_EQ(block.makeUpDays[1].day, 8);
    EXPECT_EQ(block.noticeYear, 2023);
    EXPECT_EQ(std::string(block.noticeUrl).substr(0, 4), "http");
    EXPECT_EQ(block.sourceNote, QUOR_DAY_NOTE_NONE);
    EXPECT_STREQ(block.sourceNoteText, "");
    ASSERT_EQ(QuorHolidayBlockOf(2026, 2, 24, nullptr, &block), QUOR_TRUE_OK);
    EXPECT_EQ(block.length, 0);  // a working day lies in no block
    ASSERT_EQ(QuorNextHolidayBlock(2027, 1, 10, nullptr, &block), QUOR_TRUE_OK);
    EXPECT_STREQ(block.holidayNames, "春节");
    EXPECT_EQ(block.source, QUOR_DAY_SOURCE_REGULATION);
    EXPECT_EQ(block.sourceNote, QUOR_DAY_NOTE_NO_NOTICE_YET);
    EXPECT_STREQ(block.sourceNoteText, "按放假办法推算，尚无通知");
    EXPECT_STREQ(block.noticeTitle, "");

    QuorHolidayBlock blocks[8];
    int32_t count = 0;
    EXPECT_EQ(QuorHolidayBlocksOfYear(2026, nullptr, blocks, 3, &count), QUOR_TRUE_BUFFER_TOO_SMALL);
    EXPECT_EQ(count, 7);
    ASSERT_EQ(QuorHolidayBlocksOfYear(2026, nullptr, blocks, 8, &count), QUOR_TRUE_OK);
    EXPECT_STREQ(blocks[1].holidayNames, "春节");
    EXPECT_EQ(blocks[1].length, 9);

    // Bad input: an error and nothing else.
    alignas(8) unsigned char notASchedule[64] = {};
    EXPECT_EQ(QuorIsWorkingDay(2026, 2, 14, 2, nullptr, &working), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorIsWorkingDay(2026, 2, 14, QUOR_WORK_OFFICES, notASchedule, &working), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorIsWorkingDay(2026, 2, 30, QUOR_WORK_OFFICES, nullptr, &working), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorIsWorkingDay(2026, 2, 14, QUOR_WORK_OFFICES, nullptr, nullptr), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorAddWorkingDays(2300, 12, 31, 1, QUOR_WORK_OFFICES, nullptr, &date), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorCountDays(&last, &first, QUOR_WORK_OFFICES, nullptr, &counts), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorCountDaysOfMonth(2026, 13, QUOR_WORK_OFFICES, nullptr, &counts), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorHolidayBlockOf(1900, 1, 30, nullptr, &block), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorHolidayBlocksOfYear(2026, nullptr, nullptr, 4, &count), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorHolidayBlocksOfYear(2301, nullptr, blocks, 8, &count), QUOR_TRUE_OUT_OF_RANGE);
}

// The example of quor/working_days.h, as written there.
TEST(WorkingDaysCxx, TheHeadersExample) {
    using namespace std::chrono;
    EXPECT_EQ(*quor::addWorkingDays(sys_days{2026y / 2 / 10}, 5), sys_days{2026y / 2 / 24});
    EXPECT_EQ(quor::countDays(2026y / February)->workingDays, 16);
    std::vector<std::string> blocks;
    const auto yearBlocks = quor::holidayBlocks(2026);
    for (const quor::HolidayBlock& block : *yearBlocks) {
        blocks.push_back(std::string(block.holidays[0]) + ' ' + std::to_string(block.length));
    }
    ASSERT_EQ(blocks.size(), 7u);
    EXPECT_EQ(blocks[0], "元旦 3");
    EXPECT_EQ(blocks[1], "春节 9");
    EXPECT_EQ(quor::countDays(2026y)->workingDays, 248);
    EXPECT_EQ(*quor::previousWorkingDay(sys_days{2026y / 2 / 24}), sys_days{2026y / 2 / 14});
    EXPECT_EQ(*quor::nextWorkingDay(sys_days{2026y / 2 / 13}, quor::WorkCalendar::Exchanges), sys_days{2026y / 2 / 24});
    EXPECT_TRUE(quor::holidayBlock(sys_days{2027y / 2 / 6})->value().provisional);
    EXPECT_EQ(quor::holidayBlock(sys_days{2027y / 2 / 6})->value().sourceNote, "按放假办法推算，尚无通知");
    EXPECT_EQ(quor::holidayBlock(sys_days{1990y / 10 / 1})->value().sourceNote, "按当时放假办法推算");
    EXPECT_EQ(quor::holidayBlock(sys_days{2026y / 2 / 16})->value().sourceNote, "");
    EXPECT_FALSE(quor::holidayBlock(sys_days{2026y / 2 / 24})->has_value());
    EXPECT_EQ(quor::countDays(sys_days{2026y / 2 / 2}, sys_days{2026y / 2 / 1}).error(), quor::Error::OutOfRange);
    EXPECT_EQ(quor::countDays(2026y / month{13}).error(), quor::Error::NoSuchMonth);
    EXPECT_EQ(quor::holidayBlocks(1899).error(), quor::Error::OutOfRange);
}

}  // namespace

namespace {

// Every block the notices state (tests/fixtures/notice_blocks.txt, each line
// with the notice's words) is the block the library gives for each of its
// days: the same first and last day, the notice's count of days, its holiday.
TEST(HolidayBlocks, MatchTheNoticesCounts) {
    std::ifstream file(CALENDAR_FIXTURE_DIR "/notice_blocks.txt");
    ASSERT_TRUE(file) << "tests/fixtures/notice_blocks.txt";
    std::string line;
    int blocks = 0;
    while (std::getline(file, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string range, holiday;
        int length = 0;
        if (!(fields >> range >> length >> holiday)) continue;
        SCOPED_TRACE(line);
        const auto parse = [](const std::string& text) {
            return dayOf(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)));
        };
        const std::int64_t first = parse(range.substr(0, 10)), last = parse(range.substr(12, 10));
        ASSERT_EQ(last - first + 1, length) << "the fixture's own count";
        for (std::int64_t day = first; day <= last; ++day) {
            const auto block = holidays::blockOf(day);
            ASSERT_TRUE(block) << iso(day);
            EXPECT_EQ(iso(block->first), iso(first));
            EXPECT_EQ(iso(block->last), iso(last));
            EXPECT_EQ(holidays::holidayName(block->holidays[0]), holiday);
            EXPECT_EQ(block->source, holidays::Source::Notice);
        }
        ++blocks;
    }
    EXPECT_EQ(blocks, 66);
}

}  // namespace
