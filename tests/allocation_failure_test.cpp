// Out of memory at any allocation of a call: no exception leaves the C
// interface, nothing leaks, and the outputs are the empty state.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Calendar.h"
#include "Report.h"

namespace {

// Allocations are counted only while a test arms the counter.
std::atomic<bool> armed{false};
std::atomic<long> allocations{0};  // since arming
std::atomic<long> failAt{-1};      // the allocation (from 1) that fails; -1: none
std::atomic<long> live{0};         // allocated and not yet freed, while armed

void* allocate(std::size_t size) {
    if (armed) {
        const long n = ++allocations;
        if (n == failAt) throw std::bad_alloc();
    }
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) throw std::bad_alloc();
    if (armed) ++live;
    return memory;
}

void release(void* memory) {
    if (memory == nullptr) return;
    if (armed) --live;
    std::free(memory);
}

struct Counting {
    explicit Counting(long failing) {
        allocations = 0;
        live = 0;
        failAt = failing;
        armed = true;
    }
    ~Counting() { armed = false; }
};

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { release(memory); }
void operator delete[](void* memory) noexcept { release(memory); }
void operator delete(void* memory, std::size_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory); }

namespace {

// Raw calls of the C interface: nothing but the library allocates while the
// counter is armed.
struct RawCalendar {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], solarTerm[QUOR_SOLAR_TERM_SIZE];
    std::int32_t lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength;
    unsigned char yearIsLeap, monthIsLeap;

    void call(const Date& d) {
        QuorCalendar(d.year, d.month, d.day, weekday, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName, dayName,
                     animal, lunarFestival, festival, solarTerm, &yearIsLeap, &monthIsLeap, &leapMonthOfYear,
                     &lunarMonthLength);
    }
    bool isEmpty() const {
        for (const char* text : {weekday, yearName, monthName, dayName, animal, lunarFestival, festival, solarTerm}) {
            if (text[0] != '\0') return false;
        }
        return lunarYear == 0 && lunarMonth == 0 && lunarDay == 0 && leapMonthOfYear == 0 && lunarMonthLength == 0 &&
               yearIsLeap == 0 && monthIsLeap == 0;
    }
};

struct RawHoroscope {
    char sunCn[QUOR_SIGN_CN_SIZE], sunEn[QUOR_SIGN_EN_SIZE], moonCn[QUOR_SIGN_CN_SIZE], moonEn[QUOR_SIGN_EN_SIZE];

    void call(const Date& d, int hour, int minute) {
        QuorHoroscope(d.year, d.month, d.day, hour, minute, sunCn, sunEn, moonCn, moonEn);
    }
    bool isEmpty() const { return sunCn[0] == '\0' && sunEn[0] == '\0' && moonCn[0] == '\0' && moonEn[0] == '\0'; }
};

// Runs call with no failure to learn how many allocations it makes, then
// once with each of them failing; the outputs must then be empty.
template <typename Outputs, typename Call>
void failEachAllocation(Call call) {
    long count = 0;
    {
        Outputs outputs{};
        Counting counting(-1);
        call(outputs);
        count = allocations;
        EXPECT_EQ(live, 0) << "a successful call leaked";
        EXPECT_FALSE(outputs.isEmpty());
    }
    ASSERT_GT(count, 0);
    for (long n = 1; n <= count; ++n) {
        Outputs outputs{};
        std::memset(&outputs, 'x', sizeof outputs);
        {
            Counting counting(n);
            call(outputs);
        }
        EXPECT_TRUE(outputs.isEmpty()) << "allocation " << n << " of " << count << " failing";
        EXPECT_EQ(live, 0) << "allocation " << n << " failing leaked";
    }
}

TEST(AllocationFailure, QuorCalendarGivesTheEmptyStateAndLeaksNothing) {
    for (const Date& d : {Date{2006, 10, 6}, Date{1901, 10, 2}, Date{2033, 12, 22}}) {
        const CalendarReport expected = quorCalendar(d.year, d.month, d.day);
        failEachAllocation<RawCalendar>([&](RawCalendar& outputs) { outputs.call(d); });
        EXPECT_EQ(quorCalendar(d.year, d.month, d.day), expected) << "a failure left something behind";
    }
}

TEST(AllocationFailure, QuorHoroscopeGivesFourEmptyNamesAndLeaksNothing) {
    const HoroscopeReport expected = quorHoroscope(1990, 6, 15, 14, 20);
    failEachAllocation<RawHoroscope>([](RawHoroscope& outputs) { outputs.call(Date{1990, 6, 15}, 14, 20); });
    EXPECT_EQ(quorHoroscope(1990, 6, 15, 14, 20), expected);
}

}  // namespace
