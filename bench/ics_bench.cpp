// Speed of lunar anniversaries and of quorcal ics's calendar files: 100
// years of one anniversary from the library (C++ and C), and whole .ics
// texts as quorcal writes them (a year's terms and festivals, with and
// without its days off; 100 years of an anniversary).
#include <benchmark/benchmark.h>

#include <vector>

#include "Quortruecalendar.h"
#include "anniversaries.h"
#include "ics_feeds.h"

namespace {

constexpr quor::lunar::LunarDate kMidAutumn1990{1990, 8, 15, false};

void lunarAnniversaries100Years(benchmark::State& state) {
    quor::Anniversary found[2 * 100];
    for (auto _ : state) {
        const quor::AnniversaryResult result = quor::lunarAnniversaries(kMidAutumn1990, {}, 2026, 2125, found, 200);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(lunarAnniversaries100Years)->Unit(benchmark::kMicrosecond);

void quorLunarAnniversaries100Years(benchmark::State& state) {
    QuorAnniversary found[2 * 100];
    std::int32_t count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuorLunarAnniversaries(2020, 4, 1, 8, QUOR_LEAP_IN_BOTH_MONTHS, QUOR_DAY30_ON_29TH,
                                                        QUOR_EVE_KEPT, 2026, 2125, found, 200, &count));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(quorLunarAnniversaries100Years)->Unit(benchmark::kMicrosecond);

quor::cli::FeedRequest feed(int first, int last) {
    quor::cli::FeedRequest request;
    request.firstYear = first;
    request.lastYear = last;
    request.stampSeconds = 1767225600;
    return request;
}

void icsYearOfTermsAndFestivals(benchmark::State& state) {
    quor::cli::FeedRequest request = feed(2026, 2026);
    request.terms = true;
    request.festivals = quor::cli::FestivalChoice::Major;
    for (auto _ : state) benchmark::DoNotOptimize(quor::cli::icsCalendar(request));
}
BENCHMARK(icsYearOfTermsAndFestivals)->Unit(benchmark::kMicrosecond);

// The file a year's calendar feeds make together: terms, major festivals,
// and the days off and make-up working days.
void icsYearOfTermsFestivalsAndDaysOff(benchmark::State& state) {
    quor::cli::FeedRequest request = feed(2026, 2026);
    request.terms = true;
    request.festivals = quor::cli::FestivalChoice::Major;
    request.daysOff = true;
    for (auto _ : state) benchmark::DoNotOptimize(quor::cli::icsCalendar(request));
}
BENCHMARK(icsYearOfTermsFestivalsAndDaysOff)->Unit(benchmark::kMicrosecond);

void icsYearOfDaysOff(benchmark::State& state) {
    quor::cli::FeedRequest request = feed(2026, 2026);
    request.daysOff = true;
    for (auto _ : state) benchmark::DoNotOptimize(quor::cli::icsCalendar(request));
}
BENCHMARK(icsYearOfDaysOff)->Unit(benchmark::kMicrosecond);

void icsYearOfTermsAndAllFestivals(benchmark::State& state) {
    quor::cli::FeedRequest request = feed(2026, 2026);
    request.terms = true;
    request.festivals = quor::cli::FestivalChoice::All;
    for (auto _ : state) benchmark::DoNotOptimize(quor::cli::icsCalendar(request));
}
BENCHMARK(icsYearOfTermsAndAllFestivals)->Unit(benchmark::kMicrosecond);

void ics100YearAnniversary(benchmark::State& state) {
    quor::cli::FeedRequest request = feed(2026, 2125);
    quor::cli::AnniversaryRequest anniversary;
    anniversary.lunarYear = 1990;
    anniversary.lunarMonth = 8;
    anniversary.lunarDay = 15;
    anniversary.title = "妈妈生日";
    request.anniversary = anniversary;
    for (auto _ : state) benchmark::DoNotOptimize(quor::cli::icsCalendar(request));
}
BENCHMARK(ics100YearAnniversary)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
