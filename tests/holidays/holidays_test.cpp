// The day kinds of the true calendar: the notices as compiled, the regulation
// for the years without one, the working week of the time, and schedules a
// caller parses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gregorian.h"
#include "holiday_schedule.h"
#include "regulation.h"

using namespace quor;
using namespace std::literals;

namespace {

using namespace quor::holidays;

std::int64_t dayOf(std::int64_t year, std::int32_t month, std::int32_t day) {
    return gregorian::daysFromCivil(year, month, day);
}

// The regulation in force, applied to every year a notice arranges, names the
// very statutory days the notices name: 2001 .. the last notice, under the
// versions of 1999, 2008, 2014 and 2025. (The one-off 2015-09-03 is no
// regulation's.)
TEST(HolidayRegulation, ReproducesTheStatutoryDaysOfEveryNoticeYear) {
    const Schedule& notices = builtInSchedule();
    int years = 0, statutoryDays = 0;
    for (std::int64_t year = 2001; notices.coversYear(year); ++year, ++years) {
        for (std::int64_t day = dayOf(year, 1, 1); day < dayOf(year + 1, 1, 1); ++day) {
            const ScheduledDay* scheduled = notices.find(day);
            const bool noticed = scheduled != nullptr && scheduled->kind == DayKind::StatutoryHoliday &&
                                 scheduled->holiday != Holiday::VictoryDay;
            const Holiday byRule = statutoryHoliday(day);
            const gregorian::Date date = gregorian::civilFromDays(day);
            SCOPED_TRACE(std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day));
            ASSERT_EQ(noticed, byRule != Holiday::None);
            if (noticed) {
                EXPECT_EQ(holidayName(scheduled->holiday), holidayName(byRule));
                ++statutoryDays;
            }
        }
    }
    EXPECT_GE(years, 26);  // 2001 .. 2026 at least
    EXPECT_GT(statutoryDays, 26 * 9);
}

struct KindCase {
    int year, month, day;
    DayKind kind;
    std::string_view holiday;
    Source source;
};

TEST(HolidayDayStatus, KindsOfSampleDays) {
    const KindCase cases[] = {
        // 2026's notice: 春节 2-15 .. 2-23 off, 2-14 and 2-28 worked; 除夕 .. 初三 statutory.
        {2026, 2, 14, DayKind::MakeUpWorkday, "春节", Source::Notice},
        {2026, 2, 15, DayKind::RestDay, "春节", Source::Notice},
        {2026, 2, 16, DayKind::StatutoryHoliday, "春节", Source::Notice},
        {2026, 2, 19, DayKind::StatutoryHoliday, "春节", Source::Notice},
        {2026, 2, 20, DayKind::RestDay, "春节", Source::Notice},
        {2026, 2, 23, DayKind::RestDay, "春节", Source::Notice},
        {2026, 2, 24, DayKind::WorkingDay, "", Source::Notice},
        {2026, 2, 28, DayKind::MakeUpWorkday, "春节", Source::Notice},
        {2026, 4, 5, DayKind::StatutoryHoliday, "清明节", Source::Notice},
        {2026, 9, 25, DayKind::StatutoryHoliday, "中秋节", Source::Notice},
        {2026, 8, 7, DayKind::WorkingDay, "", Source::Notice},  // 火把节 is a regional festival
        {2026, 8, 8, DayKind::Weekend, "", Source::Notice},
        {2026, 11, 20, DayKind::WorkingDay, "", Source::Notice},  // 彝族年 likewise
        // Special notices: 2015's anniversary, 2019's 劳动节, 2020's longer 春节, 2003's shorter 五一.
        {2015, 9, 3, DayKind::StatutoryHoliday, "抗战胜利纪念日", Source::Notice},
        {2015, 9, 6, DayKind::MakeUpWorkday, "抗战胜利纪念日", Source::Notice},
        {2019, 5, 3, DayKind::RestDay, "劳动节", Source::Notice},
        {2019, 5, 5, DayKind::MakeUpWorkday, "劳动节", Source::Notice},
        {2020, 2, 1, DayKind::RestDay, "春节", Source::Notice},
        {2020, 2, 2, DayKind::RestDay, "春节", Source::Notice},
        {2020, 2, 3, DayKind::WorkingDay, "", Source::Notice},
        {2003, 4, 26, DayKind::Weekend, "", Source::Notice},
        {2003, 5, 5, DayKind::RestDay, "劳动节", Source::Notice},
        {2003, 5, 6, DayKind::WorkingDay, "", Source::Notice},
        // A notice's day in the year before: 2023's 元旦 from 2022-12-31.
        {2022, 12, 31, DayKind::RestDay, "元旦", Source::Notice},
        // Provisional years: the regulation of the time on the true calendar.
        {2027, 2, 5, DayKind::StatutoryHoliday, "春节", Source::Regulation},  // 除夕 since 2025
        {2027, 2, 8, DayKind::StatutoryHoliday, "春节", Source::Regulation},  // 初三
        // 初一 and 初二 on Saturday and Sunday, made up on 2-09 and 2-10 (补假, Article 6).
        {2027, 2, 9, DayKind::RestDay, "春节", Source::Regulation},
        {2027, 2, 10, DayKind::RestDay, "春节", Source::Regulation},
        {2027, 2, 11, DayKind::WorkingDay, "", Source::Regulation},
        {2027, 5, 3, DayKind::RestDay, "劳动节", Source::Regulation},  // 5-01, 5-02 on Saturday, Sunday
        {2027, 5, 4, DayKind::RestDay, "劳动节", Source::Regulation},
        {2028, 10, 5, DayKind::RestDay, "中秋节", Source::Regulation},  // 八月十五 on 10-03: made up
        {2028, 10, 4, DayKind::RestDay, "国庆节", Source::Regulation},  // for Sunday 10-01
        {1950, 1, 2, DayKind::RestDay, "元旦", Source::Regulation},  // 1949: a Sunday made up the next day
        {1951, 10, 1, DayKind::StatutoryHoliday, "国庆节", Source::Regulation},  // Monday: nothing made up
        {1951, 10, 3, DayKind::WorkingDay, "", Source::Regulation},
        {1998, 5, 4, DayKind::WorkingDay, "", Source::Regulation},  // 1949: 5-01 a Friday; Saturdays not made up
        {2027, 5, 2, DayKind::StatutoryHoliday, "劳动节", Source::Regulation},
        {2027, 4, 5, DayKind::StatutoryHoliday, "清明节", Source::Regulation},
        {2300, 12, 31, DayKind::WorkingDay, "", Source::Regulation},
        {2000, 5, 3, DayKind::StatutoryHoliday, "劳动节", Source::Regulation},  // 1999: three days
        {1999, 10, 3, DayKind::StatutoryHoliday, "国庆节", Source::Regulation},  // from 1999-09-18
        {1998, 10, 3, DayKind::Weekend, "", Source::Regulation},  // 1949: two days
        {1998, 5, 2, DayKind::Weekend, "", Source::Regulation},
        {1990, 1, 27, DayKind::StatutoryHoliday, "春节", Source::Regulation},  // 初一
        {1990, 1, 26, DayKind::WorkingDay, "", Source::Regulation},          // 除夕: not before 2008
        {1990, 1, 27, DayKind::StatutoryHoliday, "春节", Source::Regulation},
        {1950, 10, 2, DayKind::StatutoryHoliday, "国庆节", Source::Regulation},
        {1949, 12, 23, DayKind::WorkingDay, "", Source::Regulation},
        {1949, 10, 1, DayKind::WorkingDay, "", Source::None},  // a Saturday, before the first regulation
        {1949, 10, 2, DayKind::Weekend, "", Source::None},
        // The working week: Sundays only, then alternate Saturdays from 1994-03-05, then two days.
        {1994, 2, 26, DayKind::WorkingDay, "", Source::Regulation},
        {1994, 3, 5, DayKind::Weekend, "", Source::Regulation},
        {1994, 3, 12, DayKind::WorkingDay, "", Source::Regulation},
        {1994, 3, 19, DayKind::Weekend, "", Source::Regulation},
        {1995, 4, 22, DayKind::WorkingDay, "", Source::Regulation},
        {1995, 5, 6, DayKind::Weekend, "", Source::Regulation},
        {1900, 1, 31, DayKind::WorkingDay, "", Source::None},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const auto status = dayStatus(dayOf(c.year, c.month, c.day));
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(dayKindName(status->kind), dayKindName(c.kind));
        EXPECT_EQ(holidayName(status->holiday), c.holiday);
        EXPECT_EQ(static_cast<int>(status->source), static_cast<int>(c.source));
        const bool moved = status->kind == DayKind::RestDay || status->kind == DayKind::MakeUpWorkday;
        EXPECT_EQ(status->notice != nullptr,
                  c.source == Source::Notice && (moved || status->kind == DayKind::StatutoryHoliday));
    }
    EXPECT_EQ(dayStatus(dayOf(2020, 2, 1))->notice->title, "国务院办公厅关于延长2020年春节假期的通知");
    EXPECT_FALSE(dayStatus(dayOf(1900, 1, 30)).has_value());
    EXPECT_FALSE(dayStatus(dayOf(2301, 1, 1)).has_value());
}

// Every served day outside the notices' years is what the regulation and the
// working week of the time make it.
TEST(HolidayDayStatus, EveryProvisionalDayFollowsTheRegulation) {
    const Schedule& notices = builtInSchedule();
    int statutory = 0;
    for (std::int64_t day = dayOf(1900, 1, 31); day <= dayOf(2300, 12, 31); ++day) {
        const gregorian::Date date = gregorian::civilFromDays(day);
        if (notices.coversYear(date.year) || notices.find(day) != nullptr) continue;
        const DayStatus status = *dayStatus(day);
        const Holiday holiday = statutoryHoliday(day);
        const Holiday madeUp = madeUpHoliday(day, date);
        const DayKind expected = holiday != Holiday::None ? DayKind::StatutoryHoliday
                                 : madeUp != Holiday::None ? DayKind::RestDay
                                 : isWeekend(day)         ? DayKind::Weekend
                                                          : DayKind::WorkingDay;
        ASSERT_EQ(status.kind, expected) << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(status.holiday, holiday != Holiday::None ? holiday : madeUp);
        statutory += holiday != Holiday::None;
    }
    EXPECT_GT(statutory, 250 * 9);
}

// ---- a caller's schedule ----------------------------------------------------

constexpr std::string_view kSchedule2027 =
    "# a newer notice\n"
    "notice 2027 国务院办公厅关于2027年部分节假日安排的通知\n"
    "url https://example.org/2027\n"
    "2027-02-05..2027-02-08 holiday 春节\n"
    "2027-02-09..2027-02-12 rest 春节\n"
    "2027-02-20 work 春节  # a Saturday\n";

struct Parsed {
    std::vector<Notice> notices = std::vector<Notice>(4);
    std::vector<ScheduledDay> days = std::vector<ScheduledDay>(64);
    Schedule schedule;
    std::optional<ParseError> error;

    explicit Parsed(std::string_view text) {
        error = parseSchedule(text, {notices.data(), notices.size(), days.data(), days.size()}, schedule);
    }
};

TEST(HolidaySchedule, ACallersScheduleArrangesItsYears) {
    const Parsed parsed(kSchedule2027);
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->line << ": " << parsed.error->message;
    ASSERT_EQ(parsed.schedule.noticeCount, 1u);
    EXPECT_EQ(parsed.schedule.notices[0].url, "https://example.org/2027");
    EXPECT_EQ(parsed.schedule.dayCount, 9u);

    const auto status = [&](int month, int day) { return *dayStatus(dayOf(2027, month, day), &parsed.schedule); };
    EXPECT_EQ(status(2, 11).kind, DayKind::RestDay);
    EXPECT_EQ(status(2, 20).kind, DayKind::MakeUpWorkday);
    EXPECT_EQ(status(2, 20).source, Source::Notice);
    EXPECT_EQ(status(2, 20).notice, &parsed.schedule.notices[0]);
    EXPECT_EQ(status(4, 5).kind, DayKind::WorkingDay);  // the caller's notice is silent on 清明: an ordinary day
    EXPECT_EQ(status(4, 5).source, Source::Notice);
    // Other years are still the built-in notices' and the regulation's.
    EXPECT_EQ(dayStatus(dayOf(2026, 2, 14), &parsed.schedule)->kind, DayKind::MakeUpWorkday);
    EXPECT_EQ(dayStatus(dayOf(2028, 1, 1), &parsed.schedule)->source, Source::Regulation);
}

TEST(HolidaySchedule, ReplacesVoidsTheEarlierLinesOfItsHoliday) {
    const Parsed parsed(std::string(kSchedule2027) +
                        "notice 2027 延长\nurl https://example.org/longer\nreplaces 春节\n"
                        "2027-02-05..2027-02-08 holiday 春节\n2027-02-09..2027-02-14 rest 春节\n");
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->line << ": " << parsed.error->message;
    EXPECT_EQ(dayStatus(dayOf(2027, 2, 20), &parsed.schedule)->kind, DayKind::Weekend);
    EXPECT_EQ(dayStatus(dayOf(2027, 2, 14), &parsed.schedule)->notice, &parsed.schedule.notices[1]);
}

// A caller's notice for a year takes the place of the built-in notice of
// that year with every day it arranges, those in the year before included;
// the days the built-in notice of the next year lists stay.
TEST(HolidaySchedule, ACallersNoticeReplacesTheBuiltInNoticeOfItsYearWhole) {
    struct Case {
        int year, month, day;
        DayKind kind;
        std::string_view notice;  // the title of the notice that names or moves the day; empty for none
    };
    const auto expectKinds = [](const Parsed& parsed, std::initializer_list<Case> cases) {
        ASSERT_FALSE(parsed.error.has_value()) << parsed.error->line << ": " << parsed.error->message;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
            const DayStatus status = *dayStatus(dayOf(c.year, c.month, c.day), &parsed.schedule);
            EXPECT_EQ(dayKindName(status.kind), dayKindName(c.kind));
            EXPECT_EQ(status.source, Source::Notice);
            EXPECT_EQ(status.notice == nullptr ? std::string_view{} : status.notice->title, c.notice);
        }
    };
    // A corrected 2019 notice that keeps 元旦 to its day: the built-in 2019
    // notice's 2018-12-29 (worked) and 12-30..31 (rest) are void, and those
    // days are 2018's ordinary Saturday, Sunday and Monday.
    expectKinds(Parsed("notice 2019 更正\nurl https://example.org/2019\n2019-01-01 holiday 元旦\n"),
                {{2018, 12, 29, DayKind::Weekend, ""},
                 {2018, 12, 30, DayKind::Weekend, ""},
                 {2018, 12, 31, DayKind::WorkingDay, ""},
                 {2019, 1, 1, DayKind::StatutoryHoliday, "更正"},
                 {2019, 2, 2, DayKind::Weekend, ""},
                 {2018, 12, 28, DayKind::WorkingDay, ""},
                 {2018, 9, 29, DayKind::MakeUpWorkday, "国务院办公厅关于2018年部分节假日安排的通知"}});
    // A corrected 2018 notice: 2018's days that the built-in 2019 notice
    // arranges stay its.
    expectKinds(Parsed("notice 2018 更正\nurl https://example.org/2018\n2018-01-01 holiday 元旦\n"),
                {{2018, 12, 29, DayKind::MakeUpWorkday, "国务院办公厅关于2019年部分节假日安排的通知"},
                 {2018, 12, 31, DayKind::RestDay, "国务院办公厅关于2019年部分节假日安排的通知"},
                 {2018, 9, 29, DayKind::Weekend, ""},
                 {2018, 1, 1, DayKind::StatutoryHoliday, "更正"}});
    // A day the caller lists is the caller's, whichever notice listed it before.
    expectKinds(Parsed("notice 2018 更正\nurl https://example.org/2018\n2018-12-31 work 元旦\n"),
                {{2018, 12, 31, DayKind::MakeUpWorkday, "更正"},
                 {2018, 12, 30, DayKind::RestDay, "国务院办公厅关于2019年部分节假日安排的通知"}});
}

// What editors write: a byte-order mark, CRLF line ends, tabs, and any
// printable UTF-8 (emoji, CJK) in titles and comments.
TEST(HolidaySchedule, ReadsTheTextEditorsWrite) {
    std::string crlf;
    for (const char c : kSchedule2027) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string texts[] = {
        "\xEF\xBB\xBF" + std::string(kSchedule2027),
        "\xEF\xBB\xBF" + crlf,
        "notice\t2027\t国务院办公厅关于2027年部分节假日安排的通知 🏮\nurl\thttps://example.org/2027\r\n"
        "2027-02-05..2027-02-08\tholiday\t春节\n2027-02-09..2027-02-12 rest 春节 # 𠀀\n2027-02-20 work 春节",
        // The longest text read: 1 MiB exactly.
        std::string(kSchedule2027) + "#" + std::string(kLongestScheduleText - kSchedule2027.size() - 1, ' '),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 300));
        const Parsed parsed(text);
        ASSERT_FALSE(parsed.error.has_value()) << parsed.error->line << ": " << parsed.error->message;
        EXPECT_EQ(parsed.schedule.dayCount, 9u);
        EXPECT_EQ(parsed.schedule.notices[0].url, "https://example.org/2027");
        EXPECT_EQ(parsed.schedule.notices[0].title.substr(0, 6), "国务");
        EXPECT_EQ(dayStatus(dayOf(2027, 2, 20), &parsed.schedule)->kind, DayKind::MakeUpWorkday);
    }
}

TEST(HolidaySchedule, RefusesABadLineWithItsNumberAndKeepsNothing) {
    const std::string kTooLong = "notice 2027 T\nurl u\n" + std::string(kLongestScheduleText, '#');
    const struct {
        std::string_view text;
        std::size_t line;
        std::string_view message;
    } cases[] = {
        {"notice 2027 T\nurl u\n2027-02-05 holiday 国际劳动妇女节\n", 3, "an unknown holiday"},
        {"notice 2027 T\nurl u\n2027-02-05..2027-02-07 rest 春节\n\n2027-02-07 work 春节\n", 5, "a date listed twice"},
        {"notice 2027 T\nurl u\n2027-02-05 春节\n", 3, "the kind of a day is holiday, rest or work"},
        {"notice 2027 T\nurl u\n2027-2-5 rest 春节\n", 3, "not a date"},
        {"notice 2027 T\nurl u\n2027-02-30 rest 春节\n", 3, "not a date"},
        {"notice 2027 T\nurl u\n2027-02-09..2027-02-05 rest 春节\n", 3, "a range that ends before it begins"},
        {"notice 2027 T\n2027-02-05 rest 春节\n", 2, "a notice line must be followed by its url line"},
        {"2027-02-05 rest 春节\n", 1, "a line before the first notice line"},
        {"notice 1899 T\nurl u\n", 1, "a notice needs a year"},
        {"notice 2027\n", 1, "a notice needs a title"},
        {"notice 2027 T\nurl u\nreplaces 圣诞节\n", 3, "replaces an unknown holiday"},
        {"notice 2027 T\nurl u\n2027-01-01..2027-03-01 rest 春节\n", 3, "a range longer than a month"},
        {"notice 2027 T\nurl u\n2027-01-01..2027-01-31 rest 春节\n2027-02-01..2027-03-03 rest 春节\n"
         "2027-03-04..2027-04-03 rest 春节\n",
         5,
         "more days than the storage holds"},
        {"# nothing\n\n", 0, "no notice in the text"},
        // The text itself: printable UTF-8, in titles, addresses and comments alike.
        {"notice 2027 T\x1b[2J\nurl u\n", 1, "a control character (such as ESC or BEL)"},
        {"notice 2027 T\nurl https://example.org/\x07\n", 2, "a control character (such as ESC or BEL)"},
        {"notice 2027 T\nurl u\n# \x1b]0;title\x07\n", 3, "a control character (such as ESC or BEL)"},
        {"notice 2027 T\nurl u\x7f\n", 2, "a control character (such as ESC or BEL)"},
        {"notice 2027 T\xc2\x9b" "31m\nurl u\n", 1, "a control character (C1, U+0080..U+009F)"},
        {"notice 2027 T\nurl u\0x\n"sv, 2, "a NUL byte"},
        {"notice 2027 T\rX\nurl u\n", 1, "a carriage return inside a line"},
        {"notice 2027 T\rurl u\r2027-02-05 rest 春节\r", 1, "a carriage return inside a line"},
        {"notice 2027 T\nurl u\n2027-02-05 rest 春\xe8\x8a\n", 3, "bytes that are not UTF-8"},
        {"notice 2027 \xff\xfe\nurl u\n", 1, "bytes that are not UTF-8"},
        {"notice 2027 \xc0\xaf\nurl u\n", 1, "bytes that are not UTF-8"},          // overlong "/"
        {"notice 2027 \xe0\x80\xaf\nurl u\n", 1, "bytes that are not UTF-8"},      // overlong "/"
        {"notice 2027 \xed\xa0\x80\nurl u\n", 1, "bytes that are not UTF-8"},      // a surrogate
        {"notice 2027 \xf4\x90\x80\x80\nurl u\n", 1, "bytes that are not UTF-8"},  // past U+10FFFF
        {"notice 2027 \x80\nurl u\n", 1, "bytes that are not UTF-8"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFnotice 2027 T\nurl u\n", 1, "a line before the first notice line"},
        {std::string_view(kTooLong), 0, "a schedule text longer than 1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        Parsed parsed(kSchedule2027);  // a schedule parsed before stays as it was
        const Schedule before = parsed.schedule;
        const auto error = parseSchedule(
            c.text, {parsed.notices.data(), parsed.notices.size(), parsed.days.data(), parsed.days.size()},
            parsed.schedule);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->message.substr(0, c.message.size()), c.message);
        EXPECT_EQ(parsed.schedule.notices, before.notices);
        EXPECT_EQ(parsed.schedule.noticeCount, before.noticeCount);
        EXPECT_EQ(parsed.schedule.dayCount, before.dayCount);
    }
}

}  // namespace
