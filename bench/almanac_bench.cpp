// Speed of the almanac: a day's whole almanac (almanac::dayAlmanac, values)
// and the same through the C boundary with its texts (QuorAlmanacReport), over
// every served day of the true calendar in a shuffled order; allocations per
// call counted through the program's own operator new.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "allocation_count.h"
#include "almanac.h"
#include "quor/almanac.h"
#include "true_calendar.h"

using namespace quor;

namespace {

const std::vector<gregorian::Date>& shuffledServedDays() {
    static const std::vector<gregorian::Date> days = [] {
        std::vector<gregorian::Date> all;
        for (std::int64_t d = truecal::Rules::kFirstDay; d <= truecal::Rules::kLastDay; ++d) {
            all.push_back(gregorian::civilFromDays(d));
        }
        std::shuffle(all.begin(), all.end(), std::mt19937(20240210));
        return all;
    }();
    return days;
}

void reportPerCall(benchmark::State& state, std::size_t callsPerIteration, std::uint64_t allocations) {
    const double calls = static_cast<double>(callsPerIteration) * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(calls));
    state.counters["time_per_call"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
}

void dayAlmanacShuffled(benchmark::State& state) {
    const auto& days = shuffledServedDays();
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const gregorian::Date& date : days) {
            benchmark::DoNotOptimize(almanac::dayAlmanac(date.year, date.month, date.day));
        }
    }
    reportPerCall(state, days.size(), allocationCount() - allocationsBefore);
}
BENCHMARK(dayAlmanacShuffled)->Name("almanac::dayAlmanac/shuffled")->Unit(benchmark::kMillisecond);

void almanacReportShuffled(benchmark::State& state) {
    const auto& days = shuffledServedDays();
    QuorAlmanacDay report{};
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const gregorian::Date& date : days) {
            benchmark::DoNotOptimize(QuorAlmanacReport(static_cast<std::int32_t>(date.year), date.month, date.day,
                                                       QUOR_FORTUNE_BY_VERSE, &report));
            benchmark::ClobberMemory();
        }
    }
    reportPerCall(state, days.size(), allocationCount() - allocationsBefore);
}
BENCHMARK(almanacReportShuffled)->Name("QuorAlmanacReport/shuffled")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
