// Speed of the names in each language: a day's eight names (lunar month and
// day, the three cycle names, the animal, the term, the weekday) looked up
// through quor::name in Simplified Chinese, Traditional Chinese, English and
// pinyin, against reading the Simplified home tables directly as the library
// did before; and a day's report with its names, in each language. Days are
// every served day (1900-01-31 .. 2300-12-31), shuffled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "day_report.h"
#include "lunar_names.h"
#include "quor/chinese_calendar.h"
#include "quor/names.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace {

using namespace std::chrono;
using quor::Language;
using quor::NameKind;

// What a day's names are looked up by.
struct DayCodes {
    std::int32_t monthName;  // 0 .. 23: regular months, then leap months
    std::int32_t day;        // 1 .. 30
    std::int32_t yearCycle, monthCycle, dayCycle;  // 0 .. 59
    std::int32_t animal;     // 0 .. 11
    std::int32_t term;       // 0 .. 23, or -1
    std::int32_t weekday;    // 0 .. 6
};

std::vector<year_month_day> shuffledDays() {
    std::vector<year_month_day> days;
    for (sys_days d = sys_days{1900y / January / 31}; d <= sys_days{2300y / December / 31}; d += std::chrono::days{1}) {
        days.push_back(year_month_day{d});
    }
    std::shuffle(days.begin(), days.end(), std::mt19937{29});
    return days;
}

const std::vector<year_month_day>& servedDays() {
    static const std::vector<year_month_day> days = shuffledDays();
    return days;
}

std::int32_t cycle(std::int64_t n) { return static_cast<std::int32_t>(((n % 60) + 60) % 60); }

const std::vector<DayCodes>& dayCodes() {
    static const std::vector<DayCodes> codes = [] {
        std::vector<DayCodes> all;
        for (const year_month_day& date : servedDays()) {
            const quor::DayReport r = *quor::dayReport(date);
            all.push_back({r.lunar.month - 1 + (r.lunar.isLeapMonth ? 12 : 0), r.lunar.day, cycle(r.yearCycle),
                           cycle(r.monthCycle), cycle(r.dayCycle), static_cast<std::int32_t>(((r.lunar.year - 4) % 12 + 12) % 12),
                           r.solarTerm.index, r.weekday});
        }
        return all;
    }();
    return codes;
}

template <class Names>
void sweep(benchmark::State& state, Names names) {
    const std::vector<DayCodes>& codes = dayCodes();
    std::size_t at = 0;
    for (auto _ : state) {
        const DayCodes& day = codes[at];
        at = at + 1 == codes.size() ? 0 : at + 1;
        names(day);
    }
    state.SetItemsProcessed(state.iterations());
}

// The Simplified names read straight from their home tables.
void dayNamesFromHomeTables(benchmark::State& state) {
    sweep(state, [](const DayCodes& day) {
        benchmark::DoNotOptimize(quor::lunar::kFullMonthNameViews[day.monthName]);
        benchmark::DoNotOptimize(quor::lunar::kDayNames[day.day - 1]);
        benchmark::DoNotOptimize(quor::sexagenary::kCyclicalNameTexts<quor::text::Encoding::Utf8>[day.yearCycle].data());
        benchmark::DoNotOptimize(quor::sexagenary::kCyclicalNameTexts<quor::text::Encoding::Utf8>[day.monthCycle].data());
        benchmark::DoNotOptimize(quor::sexagenary::kCyclicalNameTexts<quor::text::Encoding::Utf8>[day.dayCycle].data());
        benchmark::DoNotOptimize(quor::sexagenary::kAnimals[day.animal].utf8);
        if (day.term >= 0) benchmark::DoNotOptimize(quor::solarterms::kTermNames[day.term].utf8);
        benchmark::DoNotOptimize(quor::kWeekdayNames[day.weekday].utf8);
    });
}
BENCHMARK(dayNamesFromHomeTables);

// The same names through quor::name, in the language numbered by the argument.
void dayNames(benchmark::State& state) {
    const auto language = static_cast<Language>(state.range(0));
    sweep(state, [language](const DayCodes& day) {
        benchmark::DoNotOptimize(quor::name(NameKind::LunarMonth, day.monthName, language));
        benchmark::DoNotOptimize(quor::name(NameKind::LunarDay, day.day, language));
        benchmark::DoNotOptimize(quor::name(NameKind::Cycle, day.yearCycle, language));
        benchmark::DoNotOptimize(quor::name(NameKind::Cycle, day.monthCycle, language));
        benchmark::DoNotOptimize(quor::name(NameKind::Cycle, day.dayCycle, language));
        benchmark::DoNotOptimize(quor::name(NameKind::Animal, day.animal, language));
        if (day.term >= 0) benchmark::DoNotOptimize(quor::name(NameKind::SolarTerm, day.term, language));
        benchmark::DoNotOptimize(quor::name(NameKind::Weekday, day.weekday, language));
    });
    state.SetLabel(std::string(quor::languageTag(language)));
}
BENCHMARK(dayNames)->DenseRange(0, 3);

// A day's report (true rules) and its names in a language.
void dayReportWithNames(benchmark::State& state) {
    const auto language = static_cast<Language>(state.range(0));
    const std::vector<year_month_day>& days = servedDays();
    std::size_t at = 0;
    for (auto _ : state) {
        const quor::DayReport r = *quor::dayReport(days[at]);
        at = at + 1 == days.size() ? 0 : at + 1;
        benchmark::DoNotOptimize(quor::lunarMonthName(r.lunar.month, r.lunar.isLeapMonth, language));
        benchmark::DoNotOptimize(quor::lunarDayName(r.lunar.day, language));
        benchmark::DoNotOptimize(quor::name(NameKind::Cycle, cycle(r.yearCycle), language));
        benchmark::DoNotOptimize(quor::name(NameKind::Cycle, cycle(r.monthCycle), language));
        benchmark::DoNotOptimize(quor::name(NameKind::Cycle, cycle(r.dayCycle), language));
        benchmark::DoNotOptimize(quor::name(NameKind::Animal, ((r.lunar.year - 4) % 12 + 12) % 12, language));
        benchmark::DoNotOptimize(quor::termName(r.solarTerm.index, language));
        benchmark::DoNotOptimize(quor::name(NameKind::Weekday, r.weekday, language));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(quor::languageTag(language)));
}
BENCHMARK(dayReportWithNames)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
