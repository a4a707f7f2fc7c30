// Many hosts' threads call the library at once: each call must answer exactly
// as a lone call does. Eight threads draw dates from one pool of inputs with
// their own fixed seeds; the pool's answers were computed on one thread first.
// Each input goes to the old exports and to the true calendar's day report,
// day kind and marks. Built with -fsanitize=thread this is also the data race
// check.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "quor/calendar.h"
#include "quor/true_calendar.h"
#include "report.h"

namespace {

constexpr int kThreadCount = 8;
constexpr int kCallsPerThread = 20000;
constexpr std::size_t kPoolSize = 4096;
constexpr std::uint32_t kPoolSeed = 19000131;
constexpr std::uint32_t kFirstThreadSeed = 20501231;

struct Input {
    std::int32_t year, month, day, hour, minute;
};

// What the true calendar writes for a date: the day report, its kind and its
// marks, each cleared first so that an input refused leaves the same bytes.
struct TrueAnswer {
    QuorTrueDay day;
    QuorDayKind kind;
    QuorDayMarks marks;
    std::int32_t statuses[3];
    bool operator==(const TrueAnswer& other) const { return std::memcmp(this, &other, sizeof *this) == 0; }
};

TrueAnswer askTrueCalendar(const Input& in) {
    TrueAnswer answer;
    std::memset(&answer, 0, sizeof answer);
    answer.statuses[0] = QuorTrueDayReport(in.year, in.month, in.day, in.hour, &answer.day);
    answer.statuses[1] = QuorDayKindOf(in.year, in.month, in.day, nullptr, &answer.kind);
    answer.statuses[2] = QuorDayMarksOf(in.year, in.month, in.day, &answer.marks);
    return answer;
}

// Everything the library writes for one input.
struct Answer {
    CalendarReport calendar;
    HoroscopeReport horoscope;
    TrueAnswer trueCalendar;
    bool operator==(const Answer& other) const {
        return calendar == other.calendar && horoscope == other.horoscope && trueCalendar == other.trueCalendar;
    }
};

Answer ask(const Input& in) {
    return Answer{quorCalendar(in.year, in.month, in.day), quorHoroscope(in.year, in.month, in.day, in.hour, in.minute),
                  askTrueCalendar(in)};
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
