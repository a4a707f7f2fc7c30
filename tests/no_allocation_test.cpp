// Neither export allocates: over the whole served range, and at several times
// of day for the horoscope, no call reaches operator new or malloc. The
// library's objects are linked with malloc, calloc and realloc wrapped, so a
// call of any of them from the engine is counted too.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "almanac.h"
#include "quor/almanac.h"
#include "quor/calendar.h"
#include "quor/chinese_calendar.h"
#include "quor/true_calendar.h"
#include "report.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void countOne() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* memory, std::size_t size);
void* __wrap_malloc(std::size_t size) {
    countOne();
    return __real_malloc(size);
}
void* __wrap_calloc(std::size_t count, std::size_t size) {
    countOne();
    return __real_calloc(count, size);
}
void* __wrap_realloc(void* memory, std::size_t size) {
    countOne();
    return __real_realloc(memory, size);
}
}

// GCC 12 takes the free() inside these replacements for a mismatch with the
// new-expressions of other translation units; it is the pairing the
// replacements themselves define.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    countOne();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete[](void* memory, std::size_t) noexcept { operator delete(memory); }
#pragma GCC diagnostic pop

namespace {

// Keeps an answer from being optimised away.
volatile bool answered;
void keep(bool value) { answered = value; }

TEST(Exports, NeverAllocate) {
    std::vector<Date> dates;
    forEachDate(kFirstServed, kLastServed, [&](const Date& d) { dates.push_back(d); });
    dates.push_back({2050, 12, 32});  // and a few inputs outside the served range
    dates.push_back({0, 0, 0});
    dates.push_back({INT32_MIN, INT32_MAX, INT32_MIN});

    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], term[QUOR_SOLAR_TERM_SIZE], sunCn[QUOR_SIGN_CN_SIZE],
        sunEn[QUOR_SIGN_EN_SIZE], moonCn[QUOR_SIGN_CN_SIZE], moonEn[QUOR_SIGN_EN_SIZE];
    std::int32_t lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength;
    unsigned char yearIsLeap, monthIsLeap;

    allocations = 0;
    counting = true;
    for (const Date& d : dates) {
        QuorCalendar(d.year, d.month, d.day, weekday, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName, dayName,
                     animal, lunarFestival, festival, term, &yearIsLeap, &monthIsLeap, &leapMonthOfYear,
                     &lunarMonthLength);
        for (const int hour : {0, 17, 23}) {
            QuorHoroscope(d.year, d.month, d.day, hour, 30, sunCn, sunEn, moonCn, moonEn);
        }
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

// The true calendar's C answers and the C++ model over years, months and days.
TEST(Model, NeverAllocates) {
    using namespace std::chrono;
    static QuorTrueDay month[31];
    QuorLunarYear year;
    QuorSign sign;
    std::int32_t count = 0;
    allocations = 0;
    counting = true;
    for (int y = 1899; y <= 2301; ++y) {
        QuorTrueLunarYear(y, &year);
        for (const quor::Rules rules : {quor::Rules::True, quor::Rules::Classic}) {
            if (const auto lunar = quor::lunarYear(y, rules)) {
                for (const quor::LunarMonth& m : lunar->months()) keep(!m.name().empty() && m.next().error() == quor::Error::None);
            }
        }
        for (unsigned m = 1; m <= 12; m += 5) {
            QuorTrueMonth(y, static_cast<int>(m), month, &count);
            keep(quor::monthReport(year_month{std::chrono::year{y}, std::chrono::month{m}}).error() == quor::Error::None);
            keep(quor::dayReport(std::chrono::year{y} / m / 15, quor::Rules::Classic).error() == quor::Error::None);
        }
        QuorTrueSunSign((static_cast<std::int64_t>(y) - 1970) * 31556952, &sign);
        keep(quor::solarTerms(y).error() == quor::Error::None);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

// Lunar anniversaries over the whole calendar by every rule, and the errors.
TEST(Exports, LunarAnniversariesNeverAllocate) {
    static QuorAnniversary out[2 * 401];
    std::int32_t count = 0;
    allocations = 0;
    counting = true;
    for (std::int32_t leap = 0; leap <= 2; ++leap) {
        for (std::int32_t day30 = 0; day30 <= 2; ++day30) {
            QuorLunarAnniversaries(2020, 4, 1, 8, leap, day30, QUOR_EVE_KEPT, 1900, 2299, out, 2 * 401, &count);
            QuorLunarAnniversaries(2023, 8, 0, 30, leap, day30, QUOR_EVE_KEPT, 1900, 2299, out, 2 * 401, &count);
        }
    }
    QuorLunarAnniversaries(2021, 12, 0, 29, 0, 0, QUOR_EVE_KEPT, 1900, 2299, out, 2 * 401, &count);
    QuorLunarAnniversaries(1990, 12, 0, 20, 0, 0, QUOR_EVE_KEPT, 1900, 2300, out, 2 * 401, &count);  // out of range
    QuorLunarAnniversaries(1990, 8, 0, 15, 0, 0, QUOR_EVE_KEPT, 1900, 2300, nullptr, 0, &count);     // count only
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

// The day kinds, over every day of the true calendar and with a caller's
// schedule parsed while counting.
TEST(Exports, DayKindsNeverAllocate) {
    alignas(8) static unsigned char schedule[QUOR_HOLIDAY_SCHEDULE_SIZE];
    static const char text[] = "notice 2027 T\nurl u\n2027-02-05..2027-02-11 rest 春节\n2027-02-20 work 春节\n";
    QuorDayKind kind;
    std::int32_t line;
    char message[128];
    allocations = 0;
    counting = true;
    const std::int32_t parsed = QuorParseHolidaySchedule(text, sizeof text - 1, schedule, &line, message);
    for (std::int32_t year = 1900; year <= 2300; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= 31; ++day) QuorDayKindOf(year, month, day, schedule, &kind);
        }
    }
    counting = false;
    EXPECT_EQ(parsed, QUOR_TRUE_OK);
    EXPECT_EQ(allocations.load(), 0);
}

// The almanac, as values and through its C boundary, over every served day.
TEST(Almanac, NeverAllocates) {
    QuorAlmanacDay report;
    allocations = 0;
    counting = true;
    for (std::int32_t year = 1900; year <= 2300; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= 31; ++day) {
                keep(quor::almanac::dayAlmanac(year, month, day).has_value());
                keep(QuorAlmanacReport(year, month, day, QUOR_FORTUNE_BY_VERSE, &report) == QUOR_TRUE_OK);
            }
        }
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

// The counter itself works: an allocation while counting is seen.
TEST(Exports, AllocationCounterSeesAnAllocation) {
    allocations = 0;
    counting = true;
    void* volatile memory = std::malloc(16);
    std::make_unique<std::vector<int>>(4);
    counting = false;
    std::free(memory);
    EXPECT_GE(allocations.load(), 1);
}

}  // namespace
