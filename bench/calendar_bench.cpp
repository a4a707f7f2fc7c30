// Speed of the library's two exports and of the true calendar's lookups over
// every served date, against ICU's Chinese calendar doing the same
// Gregorian-to-lunar conversions; allocations per call counted through the
// program's own operator new. Prints once where
// the lunar dates of the two disagree, then the benchmarks, then a summary of
// the medians in microseconds per call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <algorithm>
#include <iterator>
#include <random>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "allocation_count.h"
#include "icu_agreement.h"
#include "icu_chinese.h"
#include "quor_calls.h"
#include "quor/chinese_calendar.h"
#include "quor/true_calendar.h"
#include "true_calendar.h"
#include "served_dates.h"
#include "holiday_schedule.h"
#include "traditional_marks.h"

using namespace quor;

namespace {

constexpr int kRepetitions = 5;

// Birth times for the horoscope sweep, two of them on the half hours where the
// moon ranges change.
constexpr TimeOfDay kBirthTimes[] = {{0, 0}, {4, 30}, {12, 0}, {17, 30}, {23, 59}};

const char* const kCalendarInOrder = "QuorCalendar/date_order";
const char* const kCalendarShuffled = "QuorCalendar/shuffled";
const char* const kHoroscope = "QuorHoroscope/date_order_5_times";
const char* const kTrueDayShuffled = "QuorTrueDayReport/shuffled";
const char* const kTrueLookupShuffled = "truecal::dayReport/shuffled";
const char* const kLunarToGregorianShuffled = "QuorLunarToGregorian/shuffled";
const char* const kModelDayShuffled = "quor::dayReport/shuffled";
const char* const kModelMonthShuffled = "quor::monthReport/shuffled";
const char* const kTrueMonthShuffled = "QuorTrueMonth/shuffled";
const char* const kMonthByDaysShuffled = "QuorTrueDayReport_x_days_of_month/shuffled";
const char* const kModelYearShuffled = "quor::lunarYear_with_months/shuffled";
const char* const kTrueLunarYearShuffled = "QuorTrueLunarYear/shuffled";
const char* const kDayKindShuffled = "holidays::dayStatus/shuffled";
const char* const kDayKindOfShuffled = "QuorDayKindOf/shuffled";
const char* const kDayMarksShuffled = "marks::dayMarks/shuffled";
const char* const kDayMarksOfShuffled = "QuorDayMarksOf/shuffled";
const char* const kTrueDayValuesWithMarksShuffled = "truecal::dayReport+dayStatus+dayMarks/shuffled";
const char* const kTrueDayWithKindShuffled = "QuorTrueDayReport+QuorDayKindOf+QuorDayMarksOf/shuffled";
const char* const kIcuInOrder = "IcuChinese/date_order";
const char* const kIcuShuffled = "IcuChinese/shuffled";

const char* const kTimePerCall = "time_per_call";
const char* const kAllocationsPerCall = "allocs_per_call";

// One iteration sweeps all its dates; the counters give the figures per call.
void reportPerCall(benchmark::State& state, std::size_t callsPerIteration, const std::uint64_t* allocations) {
    const double calls = static_cast<double>(callsPerIteration) * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(calls));
    state.counters[kTimePerCall] =
        benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (allocations) state.counters[kAllocationsPerCall] = static_cast<double>(*allocations) / calls;
}

void sweepQuorCalendar(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    CalendarOutputs out{};
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const gregorian::Date& date : *dates) {
            callQuorCalendar(date, out);
            benchmark::ClobberMemory();
        }
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, dates->size(), &allocations);
}

void sweepQuorHoroscope(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    HoroscopeOutputs out{};
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const gregorian::Date& date : *dates) {
            for (const TimeOfDay time : kBirthTimes) {
                callQuorHoroscope(date, time, out);
                benchmark::ClobberMemory();
            }
        }
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, dates->size() * std::size(kBirthTimes), &allocations);
}

// The true calendar's day report with all its texts, over the same dates.
void sweepTrueDayReport(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    QuorTrueDay report{};
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const gregorian::Date& date : *dates) {
            benchmark::DoNotOptimize(QuorTrueDayReport(static_cast<std::int32_t>(date.year), date.month, date.day, -1,
                                                       &report));
            benchmark::ClobberMemory();
        }
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, dates->size(), &allocations);
}

// The same report as values, without writing its texts.
void sweepTrueLookup(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const gregorian::Date& date : *dates) benchmark::DoNotOptimize(truecal::dayReport(date.year, date.month, date.day));
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, dates->size(), &allocations);
}

// The kind of a day (days off and working days) as values.
void sweepDayKind(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    std::vector<std::int64_t> days;
    for (const gregorian::Date& date : *dates) days.push_back(gregorian::daysFromCivil(date.year, date.month, date.day));
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const std::int64_t day : days) benchmark::DoNotOptimize(quor::holidays::dayStatus(day));
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, days.size(), &allocations);
}

// The traditional marks of a day as values.
void sweepDayMarks(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    std::vector<std::int64_t> days;
    for (const gregorian::Date& date : *dates) days.push_back(gregorian::daysFromCivil(date.year, date.month, date.day));
    for (auto _ : state) {
        for (const std::int64_t day : days) benchmark::DoNotOptimize(quor::marks::dayMarks(day));
    }
    reportPerCall(state, days.size(), nullptr);
}

// The C answers of a day's kind and of its traditional marks, with their texts.
void sweepDayKindOf(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    QuorDayKind kind{};
    for (auto _ : state) {
        for (const gregorian::Date& date : *dates) {
            benchmark::DoNotOptimize(QuorDayKindOf(static_cast<std::int32_t>(date.year), date.month, date.day, nullptr, &kind));
            benchmark::ClobberMemory();
        }
    }
    reportPerCall(state, dates->size(), nullptr);
}

void sweepDayMarksOf(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    QuorDayMarks marks{};
    for (auto _ : state) {
        for (const gregorian::Date& date : *dates) {
            benchmark::DoNotOptimize(QuorDayMarksOf(static_cast<std::int32_t>(date.year), date.month, date.day, &marks));
            benchmark::ClobberMemory();
        }
    }
    reportPerCall(state, dates->size(), nullptr);
}

// The true day report as values with the day's kind and its traditional
// marks: what a calendar asks of a day, without writing texts.
void sweepTrueDayValuesWithMarks(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    std::vector<std::int64_t> days;
    for (const gregorian::Date& date : *dates) days.push_back(gregorian::daysFromCivil(date.year, date.month, date.day));
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (std::size_t i = 0; i < days.size(); ++i) {
            const gregorian::Date& date = (*dates)[i];
            benchmark::DoNotOptimize(truecal::dayReport(date.year, date.month, date.day));
            benchmark::DoNotOptimize(quor::holidays::dayStatus(days[i]));
            benchmark::DoNotOptimize(quor::marks::dayMarks(days[i]));
        }
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, days.size(), &allocations);
}

// The true day report with the day's kind and its traditional marks, all with
// their texts: what a calendar page asks of a day.
void sweepTrueDayWithKind(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    QuorTrueDay report{};
    QuorDayKind kind{};
    QuorDayMarks marks{};
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const gregorian::Date& date : *dates) {
            const auto year = static_cast<std::int32_t>(date.year);
            benchmark::DoNotOptimize(QuorTrueDayReport(year, date.month, date.day, -1, &report));
            benchmark::DoNotOptimize(QuorDayKindOf(year, date.month, date.day, nullptr, &kind));
            benchmark::DoNotOptimize(QuorDayMarksOf(year, date.month, date.day, &marks));
            benchmark::ClobberMemory();
        }
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, dates->size(), &allocations);
}

// Lunar to Gregorian over the lunar dates of the same days.
void sweepLunarToGregorian(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    struct LunarInput {
        std::int32_t year, month, isLeap, day;
    };
    std::vector<LunarInput> inputs;
    for (const gregorian::Date& date : *dates) {
        QuorTrueDay report{};
        QuorTrueDayReport(static_cast<std::int32_t>(date.year), date.month, date.day, -1, &report);
        inputs.push_back({report.lunarYear, report.lunarMonth, report.isLeapMonth, report.lunarDay});
    }
    std::int32_t year = 0, month = 0, day = 0;
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const LunarInput& in : inputs) {
            benchmark::DoNotOptimize(QuorLunarToGregorian(in.year, in.month, in.isLeap, in.day, &year, &month, &day));
            benchmark::ClobberMemory();
        }
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, inputs.size(), &allocations);
}

// The C++ model's day report (true rules, names as string_views).
void sweepModelDay(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const gregorian::Date& date : *dates) {
            const auto report = quor::dayReport(std::chrono::year{date.year} / date.month / date.day);
            benchmark::DoNotOptimize(report);
            benchmark::DoNotOptimize(report->yearName().data());
        }
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, dates->size(), &allocations);
}

// Every Gregorian month of the true calendar's range, shuffled.
const std::vector<std::chrono::year_month>& servedMonthsShuffled() {
    static const std::vector<std::chrono::year_month> months = [] {
        std::vector<std::chrono::year_month> all;
        for (int y = QUOR_TRUE_FIRST_YEAR; y <= QUOR_TRUE_LAST_YEAR; ++y) {
            for (unsigned m = 1; m <= 12; ++m) all.push_back(std::chrono::year{y} / m);
        }
        std::shuffle(all.begin(), all.end(), std::mt19937(20061006));
        return all;
    }();
    return months;
}

// A month's answer: every day with its names, from the model.
void sweepModelMonth(benchmark::State& state) {
    const auto& months = servedMonthsShuffled();
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const std::chrono::year_month month : months) benchmark::DoNotOptimize(quor::monthReport(month));
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, months.size(), &allocations);
}

// The same from C, every day's texts written: QuorTrueMonth, and a day report per day.
void sweepTrueMonth(benchmark::State& state) {
    const auto& months = servedMonthsShuffled();
    static QuorTrueDay days[31];
    std::int32_t count = 0;
    for (auto _ : state) {
        for (const std::chrono::year_month month : months) {
            benchmark::DoNotOptimize(QuorTrueMonth(static_cast<int>(month.year()),
                                                   static_cast<int>(static_cast<unsigned>(month.month())), days, &count));
            benchmark::ClobberMemory();
        }
    }
    reportPerCall(state, months.size(), nullptr);
}

void sweepMonthByDays(benchmark::State& state) {
    const auto& months = servedMonthsShuffled();
    static QuorTrueDay days[31];
    for (auto _ : state) {
        for (const std::chrono::year_month month : months) {
            const int y = static_cast<int>(month.year());
            const int m = static_cast<int>(static_cast<unsigned>(month.month()));
            for (int d = 1; d <= gregorian::monthLength(y, m); ++d) benchmark::DoNotOptimize(QuorTrueDayReport(y, m, d, -1, &days[d - 1]));
            benchmark::ClobberMemory();
        }
    }
    reportPerCall(state, months.size(), nullptr);
}

// Every lunar year, shuffled.
const std::vector<std::int32_t>& lunarYearsShuffled() {
    static const std::vector<std::int32_t> years = [] {
        std::vector<std::int32_t> all;
        for (int y = QUOR_TRUE_FIRST_YEAR; y <= QUOR_TRUE_LAST_YEAR; ++y) all.push_back(y);
        std::shuffle(all.begin(), all.end(), std::mt19937(20330131));
        return all;
    }();
    return years;
}

// A lunar year with its months' names and first days, from the model and from C.
void sweepModelYear(benchmark::State& state) {
    const auto& years = lunarYearsShuffled();
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        for (const std::int32_t number : years) {
            const auto year = quor::lunarYear(number);
            for (const quor::LunarMonth month : year->months()) {
                benchmark::DoNotOptimize(month.firstDay());
                benchmark::DoNotOptimize(month.name().data());
            }
        }
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    reportPerCall(state, years.size(), &allocations);
}

void sweepTrueLunarYear(benchmark::State& state) {
    const auto& years = lunarYearsShuffled();
    QuorLunarYear year;
    for (auto _ : state) {
        for (const std::int32_t number : years) {
            benchmark::DoNotOptimize(QuorTrueLunarYear(number, &year));
            benchmark::ClobberMemory();
        }
    }
    reportPerCall(state, years.size(), nullptr);
}

// ICU allocates through its own malloc wrappers, which operator new does not
// see: no allocation counter for the peer.
void sweepIcuChinese(benchmark::State& state, const std::vector<gregorian::Date>* dates) {
    try {
        IcuChineseCalendar icu;  // built once, as a caller converting many dates would
        for (auto _ : state) {
            for (const gregorian::Date& date : *dates) benchmark::DoNotOptimize(icu.lunarDateOf(date));
        }
        reportPerCall(state, dates->size(), nullptr);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void registerBenchmarks() {
    const auto inOrder = &servedDatesInOrder();
    const auto shuffled = &servedDatesShuffled();
    for (benchmark::internal::Benchmark* benchmark : {
             benchmark::RegisterBenchmark(kCalendarInOrder, sweepQuorCalendar, inOrder),
             benchmark::RegisterBenchmark(kCalendarShuffled, sweepQuorCalendar, shuffled),
             benchmark::RegisterBenchmark(kHoroscope, sweepQuorHoroscope, inOrder),
             benchmark::RegisterBenchmark(kTrueDayShuffled, sweepTrueDayReport, shuffled),
             benchmark::RegisterBenchmark(kTrueLookupShuffled, sweepTrueLookup, shuffled),
             benchmark::RegisterBenchmark(kLunarToGregorianShuffled, sweepLunarToGregorian, shuffled),
             benchmark::RegisterBenchmark(kModelDayShuffled, sweepModelDay, shuffled),
             benchmark::RegisterBenchmark(kModelMonthShuffled, sweepModelMonth),
             benchmark::RegisterBenchmark(kTrueMonthShuffled, sweepTrueMonth),
             benchmark::RegisterBenchmark(kMonthByDaysShuffled, sweepMonthByDays),
             benchmark::RegisterBenchmark(kModelYearShuffled, sweepModelYear),
             benchmark::RegisterBenchmark(kTrueLunarYearShuffled, sweepTrueLunarYear),
             benchmark::RegisterBenchmark(kDayKindShuffled, sweepDayKind, shuffled),
             benchmark::RegisterBenchmark(kDayKindOfShuffled, sweepDayKindOf, shuffled),
             benchmark::RegisterBenchmark(kDayMarksShuffled, sweepDayMarks, shuffled),
             benchmark::RegisterBenchmark(kDayMarksOfShuffled, sweepDayMarksOf, shuffled),
             benchmark::RegisterBenchmark(kTrueDayValuesWithMarksShuffled, sweepTrueDayValuesWithMarks, shuffled),
             benchmark::RegisterBenchmark(kTrueDayWithKindShuffled, sweepTrueDayWithKind, shuffled),
             benchmark::RegisterBenchmark(kIcuInOrder, sweepIcuChinese, inOrder),
             benchmark::RegisterBenchmark(kIcuShuffled, sweepIcuChinese, shuffled),
         }) {
        benchmark->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
    }
}

// The console output as usual, keeping the medians for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a log file stays plain text.
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                medians_[run.run_name.function_name] = run.counters;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printSummary(std::ostream& out) const {
        out << "\nMedians of " << kRepetitions << " runs, CPU time per call:\n";
        printLine(out, "QuorCalendar, all dates in date order", kCalendarInOrder);
        printLine(out, "QuorCalendar, all dates shuffled", kCalendarShuffled);
        printLine(out, "QuorHoroscope, all dates x 5 birth times", kHoroscope);
        printLine(out, "QuorTrueDayReport, all dates shuffled", kTrueDayShuffled);
        printLine(out, "truecal::dayReport (no texts), shuffled", kTrueLookupShuffled);
        printLine(out, "QuorLunarToGregorian, all dates shuffled", kLunarToGregorianShuffled);
        printLine(out, "quor::dayReport (true, names), shuffled", kModelDayShuffled);
        printLine(out, "quor::monthReport, all months shuffled", kModelMonthShuffled);
        printLine(out, "QuorTrueMonth (texts written), shuffled", kTrueMonthShuffled);
        printLine(out, "QuorTrueDayReport per day of a month", kMonthByDaysShuffled);
        printLine(out, "quor::lunarYear and its months, shuffled", kModelYearShuffled);
        printLine(out, "QuorTrueLunarYear, all years shuffled", kTrueLunarYearShuffled);
        printLine(out, "holidays::dayStatus, all dates shuffled", kDayKindShuffled);
        printLine(out, "QuorDayKindOf, all dates shuffled", kDayKindOfShuffled);
        printLine(out, "marks::dayMarks, all dates shuffled", kDayMarksShuffled);
        printLine(out, "QuorDayMarksOf, all dates shuffled", kDayMarksOfShuffled);
        printLine(out, "truecal::dayReport + kind + marks (values)", kTrueDayValuesWithMarksShuffled);
        printLine(out, "QuorTrueDayReport + kind + marks, shuffled", kTrueDayWithKindShuffled);
        printLine(out, "ICU Chinese calendar, date order", kIcuInOrder);
        printLine(out, "ICU Chinese calendar, shuffled", kIcuShuffled);
        printRatio(out, "ICU / QuorCalendar per date, date order", kIcuInOrder, kCalendarInOrder);
        printRatio(out, "ICU / QuorCalendar per date, shuffled", kIcuShuffled, kCalendarShuffled);
    }

private:
    // The counter of a benchmark's median; negative when it did not run.
    double median(const std::string& benchmark, const char* counter) const {
        const auto runs = medians_.find(benchmark);
        if (runs == medians_.end()) return -1.0;
        const auto value = runs->second.find(counter);
        return value == runs->second.end() ? -1.0 : value->second.value;
    }

    void printLine(std::ostream& out, const char* label, const char* benchmark) const {
        const double seconds = median(benchmark, kTimePerCall);
        if (seconds < 0) return;
        char line[160];
        std::snprintf(line, sizeof line, "  %-42s %9.3f us", label, seconds * 1e6);
        out << line;
        const double allocations = median(benchmark, kAllocationsPerCall);
        if (allocations >= 0) {
            std::snprintf(line, sizeof line, "   %.2f allocations", allocations);
            out << line;
        }
        out << '\n';
    }

    void printRatio(std::ostream& out, const char* label, const char* slower, const char* faster) const {
        const double slowerSeconds = median(slower, kTimePerCall);
        const double fasterSeconds = median(faster, kTimePerCall);
        if (slowerSeconds < 0 || fasterSeconds <= 0) return;
        char line[160];
        std::snprintf(line, sizeof line, "  %-42s %9.1f x\n", label, slowerSeconds / fasterSeconds);
        out << line;
    }

    std::map<std::string, benchmark::UserCounters> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        printDisagreements(std::cout, compareWithIcu());
    } catch (const std::exception& error) {
        std::cerr << "no comparison with ICU: " << error.what() << '\n';
        return 1;
    }
    std::cout << std::endl;
    registerBenchmarks();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary(std::cout);
    benchmark::Shutdown();
    return 0;
}
