// QuorCalendar as a host sees it: caller buffers, the served range, the empty
// state outside it, whole-range properties and concurrent calls.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <map>
#include <vector>

#include "quor/calendar.h"
#include "gbk.h"
#include "report.h"
#include "unit_lifecycle.h"

namespace {

constexpr unsigned char kCanary = 0xA5;
constexpr std::size_t kGuard = 16;  // canary bytes behind every destination

// The eighteen destinations of one call, each followed by canary bytes.
struct GuardedCall {
    struct Text {
        const char* name;
        std::size_t size;  // documented buffer size, NUL included
        std::array<char, 64 + kGuard> bytes;
    };
    std::array<Text, 8> texts{{{"weekdayText", QUOR_WEEKDAY_TEXT_SIZE, {}},
                               {"yearName", QUOR_CYCLICAL_NAME_SIZE, {}},
                               {"monthName", QUOR_CYCLICAL_NAME_SIZE, {}},
                               {"dayName", QUOR_CYCLICAL_NAME_SIZE, {}},
                               {"animalName", QUOR_ANIMAL_NAME_SIZE, {}},
                               {"lunarFestivalText", QUOR_LUNAR_FESTIVAL_SIZE, {}},
                               {"festivalText", QUOR_FESTIVAL_TEXT_SIZE, {}},
                               {"solarTermText", QUOR_SOLAR_TERM_SIZE, {}}}};
    std::array<std::int32_t, 5> numbers{};  // lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength
    std::array<unsigned char, 4> yearIsLeap{};
    std::array<unsigned char, 4> monthIsLeap{};

    GuardedCall() {
        for (Text& t : texts) std::memset(t.bytes.data(), kCanary, t.bytes.size());
        numbers.fill(-12345);
        yearIsLeap.fill(kCanary);
        monthIsLeap.fill(kCanary);
    }

    void call(std::int32_t year, std::int32_t month, std::int32_t day) {
        QuorCalendar(year, month, day, text(0), &numbers[0], &numbers[1], &numbers[2], text(1), text(2), text(3),
                     text(4), text(5), text(6), text(7), &yearIsLeap[0], &monthIsLeap[0], &numbers[3], &numbers[4]);
    }

    char* text(int i) { return texts[i].bytes.data(); }

    // Every text ends within its buffer and nothing past its NUL was
    // written; each flag wrote one byte, 0 or 1; every number was written.
    ::testing::AssertionResult wroteOnlyItsOwnBytes() const {
        for (const Text& t : texts) {
            const void* nul = std::memchr(t.bytes.data(), '\0', t.size);
            if (nul == nullptr) return ::testing::AssertionFailure() << t.name << " has no NUL within its size";
            const std::size_t end = static_cast<const char*>(nul) - t.bytes.data() + 1;
            for (std::size_t i = end; i < t.bytes.size(); ++i) {
                if (static_cast<unsigned char>(t.bytes[i]) != kCanary)
                    return ::testing::AssertionFailure() << t.name << " wrote byte " << i << " past its NUL";
            }
        }
        for (const auto* flag : {&yearIsLeap, &monthIsLeap}) {
            if ((*flag)[0] > 1) return ::testing::AssertionFailure() << "a flag is neither 0 nor 1";
            for (std::size_t i = 1; i < flag->size(); ++i) {
                if ((*flag)[i] != kCanary) return ::testing::AssertionFailure() << "a flag wrote more than one byte";
            }
        }
        for (std::int32_t number : numbers) {
            if (number == -12345) return ::testing::AssertionFailure() << "a number was not written";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST(QuorCalendar, WritesEachOutputWithinItsBufferAndNothingBeyond) {
    for (const Date& d : {Date{1901, 10, 2}, Date{2006, 10, 13}, Date{2006, 8, 24}, Date{1900, 1, 31}}) {
        GuardedCall call;
        call.call(d.year, d.month, d.day);
        EXPECT_TRUE(call.wroteOnlyItsOwnBytes()) << d;
    }
}

TEST(QuorCalendar, ClearsTextsThatHeldSomethingBeforeTheCall) {
    GuardedCall call;
    for (auto& t : call.texts) std::memset(t.bytes.data(), 'x', t.size - 1);
    call.call(2006, 3, 16);  // no term, no festival of either kind
    EXPECT_EQ(call.texts[5].bytes[0], '\0');
    EXPECT_EQ(call.texts[6].bytes[0], '\0');
    EXPECT_EQ(call.texts[7].bytes[0], '\0');
}

TEST(QuorCalendar, GivesTheLeapInformation) {
    const CalendarReport r = quorCalendar(2006, 10, 6);
    EXPECT_EQ(r.yearIsLeap, 0);
    EXPECT_EQ(r.monthIsLeap, 0);
    EXPECT_EQ(r.leapMonthOfYear, 7);
    EXPECT_EQ(r.lunarMonthLength, 30);
    EXPECT_EQ(quorCalendar(2000, 6, 1).yearIsLeap, 1);
    EXPECT_EQ(quorCalendar(1900, 6, 1).yearIsLeap, 0);
    const CalendarReport leap = quorCalendar(2006, 8, 24);
    EXPECT_EQ(leap.monthIsLeap, 1);
    EXPECT_EQ(leap.lunarMonth, 7);
    EXPECT_EQ(leap.lunarDay, 1);
    EXPECT_EQ(leap.leapMonthOfYear, 7);
    EXPECT_EQ(quorCalendar(2006, 4, 2).weekday, "\xC8\xD5");  // a Sunday
}

// Anything that is not a real date from 1900-01-31 to 2050-12-31 gives the
// empty state at once, whatever the size of the numbers.
TEST(QuorCalendar, AnswersInputOutsideTheServedDatesWithTheEmptyState) {
    const Date outside[] = {
        {1900, 1, 30}, {2051, 1, 1},   {1899, 12, 31}, {2006, 2, 29},     {2004, 2, 30},         {2006, 4, 31},
        {2006, 0, 1},  {2006, 13, 1},  {2006, 1, 0},   {2006, 1, 32},     {2006, -1, 5},         {2006, 5, -3},
        {0, 1, 1},     {-2006, 1, 1},  {10000, 1, 1},  {INT_MIN, 1, 1},   {INT_MAX, 12, 31},     {2006, INT_MIN, 1},
        {2006, INT_MAX, 1}, {2006, 1, INT_MIN}, {2006, 1, INT_MAX}, {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Date& d : outside) {
        GuardedCall call;
        call.call(d.year, d.month, d.day);
        EXPECT_TRUE(call.wroteOnlyItsOwnBytes()) << d;
        EXPECT_TRUE(quorCalendar(d.year, d.month, d.day).isEmpty()) << d;
    }
    EXPECT_FALSE(quorCalendar(2004, 2, 29).isEmpty());
    EXPECT_FALSE(quorCalendar(2050, 12, 31).isEmpty());
}

TEST(QuorCalendar, RepeatsItselfWhateverCameBefore) {
    const CalendarReport first = quorCalendar(2006, 10, 6);
    static_cast<void>(quorCalendar(1901, 10, 2));
    static_cast<void>(quorCalendar(INT_MAX, 1, 1));
    Unitcalelem_Initialize();
    Unitcalendar_Initialize();
    Unitdllfunc_Initialize();
    Unithoroscope_Initialize();
    Unitcalelem_Finalize();
    Unitcalendar_Finalize();
    Unitdllfunc_Finalize();
    Unithoroscope_Finalize();
    EXPECT_EQ(quorCalendar(2006, 10, 6), first);
}

// One sweep over the served range checks what must hold on every day.
TEST(QuorCalendarWholeRange, HoldsOnEveryServedDay) {
    const std::string newYearsEve = gbk("除夕");
    std::map<std::pair<int, std::string>, int> termsSeen;  // (year, term) -> month, once
    CalendarReport previous;
    Date previousDate{};
    int days = 0;
    forEachDate(kFirstServed, kLastServed, [&](const Date& d) {
        GuardedCall call;
        call.call(d.year, d.month, d.day);
        ASSERT_TRUE(call.wroteOnlyItsOwnBytes()) << d;
        const CalendarReport r = quorCalendar(d.year, d.month, d.day);
        ASSERT_FALSE(r.weekday.empty() || r.yearName.size() != 4 || r.monthName.size() != 4 ||
                     r.dayName.size() != 4 || r.animal.size() != 2)
            << d;
        ASSERT_TRUE(r.lunarMonth >= 1 && r.lunarMonth <= 12 && r.lunarDay >= 1 && r.lunarDay <= 30) << d;
        ASSERT_TRUE(r.lunarMonthLength == 29 || r.lunarMonthLength == 30) << d;
        ASSERT_TRUE(r.festival.empty() || r.festival.back() == ' ') << d;

        if (!r.solarTerm.empty()) {
            auto [where, fresh] = termsSeen.emplace(std::make_pair(d.year, r.solarTerm), d.month);
            EXPECT_TRUE(fresh) << d << ": a term falls twice in a year";
        }
        if (days > 0) {
            // The lunar day runs on by one, or a new month starts on day 1.
            const bool nextDay = r.lunarDay == previous.lunarDay + 1 && r.lunarMonth == previous.lunarMonth &&
                                 r.monthIsLeap == previous.monthIsLeap;
            const bool newMonth = r.lunarDay == 1 && (previous.lunarDay == 29 || previous.lunarDay == 30);
            ASSERT_TRUE(nextDay || newMonth) << previousDate << " -> " << d;
            // New Year's Eve is exactly the day before each lunar New Year.
            const bool newYear = r.lunarMonth == 1 && r.lunarDay == 1 && r.monthIsLeap == 0;
            ASSERT_EQ(previous.lunarFestival == newYearsEve, newYear) << previousDate;
        }
        previous = r;
        previousDate = d;
        ++days;
    });
    EXPECT_EQ(days, kServedDayCount);

    // All 24 terms in every year, term n in month n / 2 + 1.
    const char* const terms[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                 "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                 "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
    for (int year = 1900; year <= 2050; ++year) {
        for (int n = 0; n < 24; ++n) {
            if (year == 1900 && n < 2) continue;  // 1900-01-06 and 1900-01-21 precede the served range
            const auto found = termsSeen.find({year, gbk(terms[n])});
            ASSERT_NE(found, termsSeen.end()) << year << " lacks term " << n;
            EXPECT_EQ(found->second, n / 2 + 1) << year << " term " << n;
        }
    }
    EXPECT_EQ(termsSeen.size(), 151u * 24 - 2);
}

TEST(QuorCalendarWholeRange, AgreesAcrossThreads) {
    std::vector<Date> dates;
    forEachDate(Date{1990, 1, 1}, Date{2010, 12, 31}, [&](const Date& d) { dates.push_back(d); });
    std::vector<CalendarReport> expected;
    for (const Date& d : dates) expected.push_back(quorCalendar(d.year, d.month, d.day));

    const int disagreements = disagreementsAcrossThreads(4, dates.size(), [&](std::size_t k) {
        return quorCalendar(dates[k].year, dates[k].month, dates[k].day) == expected[k];
    });
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
