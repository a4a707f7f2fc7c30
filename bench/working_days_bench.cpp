// Working-day arithmetic and holiday blocks: the tables worked out once
// (working_days.cpp, holiday_blocks.cpp) against asking each day's status, the
// way a caller had to before them; on days spread over all served years.
//   build-dev/bench/working_days_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Quortruecalendar.h"
#include "gregorian.h"
#include "holiday_blocks.h"
#include "holiday_schedule.h"
#include "true_calendar.h"
#include "working_days.h"

using namespace quor;

namespace {

using holidays::WorkCalendar;

constexpr std::int64_t kFirst = truecal::Rules::kFirstDay;
constexpr std::int64_t kLast = truecal::Rules::kLastDay;
constexpr std::size_t kInputs = 4096;

struct Step {
    std::int64_t day;
    std::int64_t count;  // [-260, 260]
};

// Days from 1901 to 2299 with counts up to a year's working days either way,
// the same on every run.
const std::vector<Step>& steps() {
    static const std::vector<Step> inputs = [] {
        std::mt19937_64 random(20260210);
        std::uniform_int_distribution<std::int64_t> day(gregorian::daysFromCivil(1901, 1, 1),
                                                        gregorian::daysFromCivil(2299, 1, 1));
        std::uniform_int_distribution<std::int64_t> count(-260, 260);
        std::vector<Step> made(kInputs);
        for (Step& step : made) step = {day(random), count(random)};
        return made;
    }();
    return inputs;
}

// Pairs of served days, ordered; `span` bounds their distance (0: any).
std::vector<std::pair<std::int64_t, std::int64_t>> ranges(std::int64_t span) {
    std::mt19937_64 random(20261001);
    std::uniform_int_distribution<std::int64_t> day(kFirst, kLast);
    std::vector<std::pair<std::int64_t, std::int64_t>> made(kInputs);
    for (auto& range : made) {
        std::int64_t first = day(random), last = span == 0 ? day(random) : first + day(random) % span;
        if (last > kLast) last = kLast;
        if (last < first) std::swap(first, last);
        range = {first, last};
    }
    return made;
}

bool workedByStatus(std::int64_t day, const holidays::Schedule* schedule = nullptr) {
    return holidays::isWorked(day, *holidays::dayStatus(day, schedule), WorkCalendar::Offices);
}

void addByTables(benchmark::State& state) {
    const auto& inputs = steps();
    for (auto _ : state) {
        for (const Step& step : inputs) benchmark::DoNotOptimize(holidays::addWorkingDays(step.day, step.count));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

void addDayByDay(benchmark::State& state) {
    const auto& inputs = steps();
    for (auto _ : state) {
        for (const Step& step : inputs) {
            std::int64_t day = step.day;
            for (std::int64_t left = step.count > 0 ? step.count : -step.count; left > 0;) {
                day += step.count > 0 ? 1 : -1;
                left -= workedByStatus(day);
            }
            benchmark::DoNotOptimize(day);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

void addByCApi(benchmark::State& state) {
    const auto& inputs = steps();
    std::vector<gregorian::Date> dates;
    for (const Step& step : inputs) dates.push_back(gregorian::civilFromDays(step.day));
    QuorCivilDate out;
    for (auto _ : state) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            benchmark::DoNotOptimize(QuorAddWorkingDays(static_cast<int32_t>(dates[i].year), dates[i].month,
                                                        dates[i].day, static_cast<int32_t>(inputs[i].count),
                                                        QUOR_WORK_OFFICES, nullptr, &out));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

void countByTables(benchmark::State& state) {
    const auto inputs = ranges(0);
    for (auto _ : state) {
        for (const auto& [first, last] : inputs) benchmark::DoNotOptimize(holidays::countDays(first, last));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

// Day by day only over ranges of up to a year: any two served days would take seconds.
void countDayByDayWithinAYear(benchmark::State& state) {
    const auto inputs = ranges(366);
    for (auto _ : state) {
        for (const auto& [first, last] : inputs) {
            std::int64_t worked = 0;
            for (std::int64_t day = first; day <= last; ++day) worked += workedByStatus(day);
            benchmark::DoNotOptimize(worked);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

// The days of the blocks and the days around them: a day off or a weekend
// near one in two of three.
const std::vector<std::int64_t>& blockDays() {
    static const std::vector<std::int64_t> days = [] {
        std::mt19937_64 random(20260215);
        std::uniform_int_distribution<std::int32_t> year(1950, 2299);
        std::vector<std::int64_t> made;
        while (made.size() < kInputs) {
            holidays::HolidayBlock blocks[8];
            const std::size_t count = holidays::blocksOfYear(year(random), blocks, 8);
            const holidays::HolidayBlock& block = blocks[random() % count];
            made.push_back(block.first + static_cast<std::int64_t>(random() % (block.length() + 2)) - 1);
            made.push_back(block.first + static_cast<std::int64_t>(random() % 60));
        }
        return made;
    }();
    return days;
}

void blockByTable(benchmark::State& state) {
    const auto& days = blockDays();
    for (auto _ : state) {
        for (const std::int64_t day : days) benchmark::DoNotOptimize(holidays::blockOf(day));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

// The day-by-day search, as a caller's schedule is asked (one arranging only 1901).
void blockDayByDay(benchmark::State& state) {
    static const std::string text = "notice 1901 a year of no holidays\nurl https://example.org/1901\n";
    holidays::Notice notice;
    holidays::Schedule schedule;
    if (holidays::parseSchedule(text, {&notice, 1, nullptr, 0}, schedule)) {
        state.SkipWithError("the schedule does not parse");
        return;
    }
    const auto& days = blockDays();
    for (auto _ : state) {
        for (const std::int64_t day : days) benchmark::DoNotOptimize(holidays::blockOf(day, &schedule));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

void blockByCApi(benchmark::State& state) {
    std::vector<gregorian::Date> dates;
    for (const std::int64_t day : blockDays()) dates.push_back(gregorian::civilFromDays(day));
    QuorHolidayBlock out;
    for (auto _ : state) {
        for (const gregorian::Date& date : dates) {
            benchmark::DoNotOptimize(
                QuorHolidayBlockOf(static_cast<int32_t>(date.year), date.month, date.day, nullptr, &out));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}

}  // namespace

BENCHMARK(addByTables)->Name("addWorkingDays/tables");
BENCHMARK(addDayByDay)->Name("addWorkingDays/day_by_day");
BENCHMARK(addByCApi)->Name("QuorAddWorkingDays");
BENCHMARK(countByTables)->Name("countDays/tables/any_two_days");
BENCHMARK(countDayByDayWithinAYear)->Name("countDays/day_by_day/within_a_year");
BENCHMARK(blockByTable)->Name("blockOf/table");
BENCHMARK(blockDayByDay)->Name("blockOf/day_by_day");
BENCHMARK(blockByCApi)->Name("QuorHolidayBlockOf");
