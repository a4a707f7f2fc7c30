// Many hosts' threads call the library at once: each call must answer exactly
// as a lone call does. Eight threads draw dates from one pool of inputs with
// their own fixed seeds; the pool's answers were computed on one thread first.
// Built with -fsanitize=thread this is also the data race check.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Calendar.h"

namespace {

constexpr int kThreadCount = 8;
constexpr int kCallsPerThread = 20000;
constexpr std::size_t kPoolSize = 4096;
constexpr std::uint32_t kPoolSeed = 19000131;
constexpr std::uint32_t kFirstThreadSeed = 20501231;

struct Input {
    std::int32_t year, month, day, hour, minute;
};

// Everything both exports write for one input.
struct Answer {
    std::string weekday, yearName, monthName, dayName, animal, lunarFestival, festival, solarTerm;
    std::int32_t lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength;
    unsigned yearIsLeap, monthIsLeap;
    std::string sunCn, sunEn, moonCn, moonEn;

    auto fields() const {
        return std::tie(weekday, yearName, monthName, dayName, animal, lunarFestival, festival, solarTerm, lunarYear,
                        lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength, yearIsLeap, monthIsLeap, sunCn,
                        sunEn, moonCn, moonEn);
    }
    bool operator==(const Answer& other) const { return fields() == other.fields(); }
};

Answer ask(const Input& in) {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], solarTerm[QUOR_SOLAR_TERM_SIZE];
    char sunCn[QUOR_SIGN_CN_SIZE], sunEn[QUOR_SIGN_EN_SIZE], moonCn[QUOR_SIGN_CN_SIZE], moonEn[QUOR_SIGN_EN_SIZE];
    Answer answer{};
    unsigned char yearIsLeap = 0, monthIsLeap = 0;
    QuorCalendar(in.year, in.month, in.day, weekday, &answer.lunarYear, &answer.lunarMonth, &answer.lunarDay,
                 yearName, monthName, dayName, animal, lunarFestival, festival, solarTerm, &yearIsLeap, &monthIsLeap,
                 &answer.leapMonthOfYear, &answer.lunarMonthLength);
    QuorHoroscope(in.year, in.month, in.day, in.hour, in.minute, sunCn, sunEn, moonCn, moonEn);
    answer.weekday = weekday;
    answer.yearName = yearName;
    answer.monthName = monthName;
    answer.dayName = dayName;
    answer.animal = animal;
    answer.lunarFestival = lunarFestival;
    answer.festival = festival;
    answer.solarTerm = solarTerm;
    answer.yearIsLeap = yearIsLeap;
    answer.monthIsLeap = monthIsLeap;
    answer.sunCn = sunCn;
    answer.sunEn = sunEn;
    answer.moonCn = moonCn;
    answer.moonEn = moonEn;
    return answer;
}

// Dates a little around the served range, so that some answers are empty;
// days up to 31 in every month, so that some are counted on.
std::vector<Input> makePool() {
    std::mt19937 random(kPoolSeed);
    std::uniform_int_distribution<std::int32_t> year(QUOR_FIRST_YEAR - 1, QUOR_LAST_YEAR + 1);
    std::uniform_int_distribution<std::int32_t> month(0, 13);
    std::uniform_int_distribution<std::int32_t> day(0, 32);
    std::uniform_int_distribution<std::int32_t> hour(0, 23);
    std::uniform_int_distribution<std::int32_t> minute(0, 59);
    std::vector<Input> pool(kPoolSize);
    for (Input& in : pool) in = Input{year(random), month(random), day(random), hour(random), minute(random)};
    return pool;
}

struct ThreadResult {
    int mismatches = 0;
    std::size_t firstMismatch = 0;  // pool index
};

TEST(ConcurrencySoak, EightThreadsAnswerAsOneThreadDoes) {
    const std::vector<Input> pool = makePool();
    std::vector<Answer> expected;
    expected.reserve(pool.size());
    for (const Input& in : pool) expected.push_back(ask(in));

    std::array<ThreadResult, kThreadCount> results{};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreadCount; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random(kFirstThreadSeed + static_cast<std::uint32_t>(t));
            std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
            // Start together, so that the calls overlap from the first one.
            ++ready;
            while (ready.load() < kThreadCount) std::this_thread::yield();
            for (int call = 0; call < kCallsPerThread; ++call) {
                const std::size_t index = pick(random);
                if (ask(pool[index]) == expected[index]) continue;
                if (results[t].mismatches++ == 0) results[t].firstMismatch = index;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    for (int t = 0; t < kThreadCount; ++t) {
        const Input& in = pool[results[t].firstMismatch];
        EXPECT_EQ(results[t].mismatches, 0) << "thread " << t << ", first at " << in.year << '-' << in.month << '-'
                                            << in.day << ' ' << in.hour << ':' << in.minute;
    }
}

}  // namespace
