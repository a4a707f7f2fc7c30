// Writes truecalendar/generated_tables.h: the lunar years and the solar-term
// instants of the true calendar, computed from the astronomy here so that the
// library itself needs none at run time.
//   generate_true_tables OUTPUT.h [EVENTS.txt]
// EVENTS.txt, when given, receives every instant ("moon SECONDS", "term YEAR N
// SECONDS", UTC seconds since 1970) for comparing two generations. The time it
// took goes to stderr.
#include <erfa.h>
#include <erfaextra.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "gregorian.h"
#include "events.h"
#include "lunar_months.h"

using namespace quor;

namespace {

constexpr std::int32_t kFirstYear = 1900;
constexpr std::int32_t kLastYear = 2300;
constexpr std::int32_t kTermsPerYear = 24;
constexpr std::int32_t kWinterSolstice = 23;  // term 23, the Sun at 270°

struct Sky {
    std::vector<std::vector<std::int64_t>> termSeconds;  // [year - kFirstYear + 1][n], years kFirstYear - 1 .. kLastYear + 1
    std::vector<std::int64_t> newMoonSeconds;
};

// A new moon (term -1) or a term whose Beijing day is uncertain.
struct NearMidnight {
    std::int64_t utcSeconds;
    std::int32_t term;
    std::int32_t uncertaintySeconds;
};

std::int64_t yearStartSeconds(std::int32_t year) { return gregorian::daysFromCivil(year, 1, 1) * gregorian::kSecondsPerDay; }

// Every term from a year before the tables to a year after them, and every new
// moon from the month of the first solstice to a month past the last.
Sky observeSky() {
    Sky sky;
    for (std::int32_t year = kFirstYear - 1; year <= kLastYear + 1; ++year) {
        std::vector<std::int64_t> terms;
        for (std::int32_t n = 0; n < kTermsPerYear; ++n) terms.push_back(astronomy::roundedSeconds(astronomy::solarTerm(year, n)));
        sky.termSeconds.push_back(terms);
    }
    const double lunationSeconds = astronomy::kSynodicMonthDays * gregorian::kSecondsPerDay;
    const double first = astronomy::newMoon(0);
    const auto lunationBefore = [&](std::int64_t seconds) {
        return static_cast<std::int64_t>((static_cast<double>(seconds) - first) / lunationSeconds);
    };
    const std::int64_t from = lunationBefore(sky.termSeconds.front()[kWinterSolstice]) - 2;
    const std::int64_t to = lunationBefore(sky.termSeconds.back()[kWinterSolstice]) + 3;
    for (std::int64_t lunation = from; lunation <= to; ++lunation) {
        sky.newMoonSeconds.push_back(astronomy::roundedSeconds(astronomy::newMoon(lunation)));
    }
    return sky;
}

lunarmonths::SkyDays beijingDaysOf(const Sky& sky) {
    lunarmonths::SkyDays days;
    for (std::int64_t moon : sky.newMoonSeconds) days.newMoons.push_back(lunarmonths::beijingDay(moon));
    for (const auto& year : sky.termSeconds) {
        for (std::int32_t n = 1; n < kTermsPerYear; n += 2) days.majorTerms.push_back(lunarmonths::beijingDay(year[n]));
        days.winterSolstices.push_back(lunarmonths::beijingDay(year[kWinterSolstice]));
    }
    return days;
}

// Signed seconds from the nearest Beijing midnight to an instant.
std::int64_t fromBeijingMidnight(std::int64_t utcSeconds) {
    const std::int64_t intoDay = utcSeconds + 8 * 3600 - lunarmonths::beijingDay(utcSeconds) * gregorian::kSecondsPerDay;
    return intoDay < gregorian::kSecondsPerDay / 2 ? intoDay : intoDay - gregorian::kSecondsPerDay;
}

// The events of 1900..2300 that fall nearer to Beijing midnight than their
// uncertainty, in time order.
std::vector<NearMidnight> nearMidnight(const Sky& sky) {
    std::vector<NearMidnight> events;
    const auto consider = [&events](std::int64_t seconds, std::int32_t term) {
        const double uncertainty = astronomy::instantUncertaintySeconds(static_cast<double>(seconds), term < 0);
        const std::int64_t margin = fromBeijingMidnight(seconds);
        if (static_cast<double>(margin < 0 ? -margin : margin) <= uncertainty) {
            events.push_back({seconds, term, static_cast<std::int32_t>(std::ceil(uncertainty))});
        }
    };
    for (const std::int64_t moon : sky.newMoonSeconds) {
        const std::int64_t year = gregorian::civilFromDays(lunarmonths::beijingDay(moon)).year;
        if (year >= kFirstYear && year <= kLastYear) consider(moon, -1);
    }
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year) {
        for (std::int32_t n = 0; n < kTermsPerYear; ++n) consider(sky.termSeconds[static_cast<std::size_t>(year - kFirstYear + 1)][n], n);
    }
    std::sort(events.begin(), events.end(), [](const NearMidnight& a, const NearMidnight& b) { return a.utcSeconds < b.utcSeconds; });
    return events;
}

std::string beijingClockText(std::int64_t utcSeconds) {
    const std::int64_t day = lunarmonths::beijingDay(utcSeconds);
    const gregorian::Date date = gregorian::civilFromDays(day);
    const std::int64_t second = utcSeconds + 8 * 3600 - day * gregorian::kSecondsPerDay;
    std::ostringstream out;
    out << std::setfill('0') << date.year << '-' << std::setw(2) << date.month << '-' << std::setw(2) << date.day << ' '
        << std::setw(2) << second / 3600 << ':' << std::setw(2) << second / 60 % 60 << ':' << std::setw(2) << second % 60;
    return out.str();
}


std::string headerText(const Sky& sky, const std::vector<lunarmonths::LunarYear>& years,
                       const std::vector<NearMidnight>& uncertain) {
    std::ostringstream out;
    out << "// Generated by tools/generate_true_tables (astronomy/generate_tables.cpp: ERFA, libnova's ELP 2000-82B\n"
           "// and the ΔT of astronomy/delta_t.h): do not edit. The lunar years of the true calendar and the\n"
           "// instants of the solar terms, computed by the rules in astronomy/lunar_months.h.\n"
           "// Data only: truecalendar/true_calendar.cpp checks it. Written with ERFA "
        << eraVersion() << ".\n"
           "#ifndef CALENDAR_TRUECALENDAR_GENERATEDTABLES_H\n"
           "#define CALENDAR_TRUECALENDAR_GENERATEDTABLES_H\n\n"
           "#include <cstdint>\n\n"
           "namespace quor::truecal::generated {\n\n";
    out << "inline constexpr std::int32_t kFirstLunarYear = " << kFirstYear << ", kLastLunarYear = " << kLastYear << ";\n"
        << "// months: the word layout of the official lunar table (lunar::YearWord, calendar/lunar_table.h):\n"
           "//   bits 15..4: months 1..12, set = 30 days; bits 3..0: the leap month (0 none); bit 16: leap month has 30 days.\n"
           "// newYearDay: the day count (days since 1970-01-01, as gregorian::daysFromCivil in calendar/gregorian.h) of the Beijing-time date of 正月初一.\n"
           "struct LunarYear {\n    std::uint32_t months;\n    std::int32_t newYearDay;\n};\n"
           "inline constexpr LunarYear kLunarYears[kLastLunarYear - kFirstLunarYear + 1] = {\n";
    for (std::size_t i = 0; i < years.size(); ++i) {
        const gregorian::Date date = gregorian::civilFromDays(years[i].newYearDay);
        out << "    {0x" << std::hex << std::setw(5) << std::setfill('0') << years[i].months << std::dec << std::setfill(' ')
            << ", " << years[i].newYearDay << "},  // " << kFirstYear + static_cast<std::int32_t>(i) << ": "
            << date.year << '-' << std::setw(2) << std::setfill('0') << date.month << '-' << std::setw(2) << date.day
            << std::setfill(' ') << '\n';
    }
    out << "};\n\n"
        << "inline constexpr std::int32_t kFirstTermYear = " << kFirstYear << ", kLastTermYear = " << kLastYear << ";\n"
        << "// Seconds from yyyy-01-01 00:00:00 UTC to the instant of term n; n = 0 小寒 (285°), 1 大寒, 2 立春 (315°) ...\n"
           "// 23 冬至 (270°), i.e. longitude (285 + 15 n) mod 360.\n"
           "inline constexpr std::int32_t kTermSeconds[kLastTermYear - kFirstTermYear + 1][24] = {\n";
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year) {
        const auto& terms = sky.termSeconds[static_cast<std::size_t>(year - kFirstYear + 1)];
        out << "    {";
        for (std::int32_t n = 0; n < kTermsPerYear; ++n) out << (n == 0 ? "" : ",") << terms[n] - yearStartSeconds(year);
        out << "},  // " << year << '\n';
    }
    out << "};\n\n"
        << "// The new moons and terms whose Beijing day is uncertain: nearer to Beijing midnight than the\n"
           "// uncertainty of their instant (the ephemeris's error and ΔT's, astronomy/events.h). term: n as in\n"
           "// kTermSeconds, -1 for a new moon. In time order.\n"
           "struct NearMidnight {\n    std::int64_t utcSeconds;\n    std::int32_t term;\n    std::int32_t uncertaintySeconds;\n};\n"
           "inline constexpr NearMidnight kNearMidnight[] = {\n";
    for (const NearMidnight& event : uncertain) {
        out << "    {" << event.utcSeconds << ", " << event.term << ", " << event.uncertaintySeconds << "},  // "
            << beijingClockText(event.utcSeconds) << (event.term < 0 ? " new moon" : " term " + std::to_string(event.term))
            << '\n';
    }
    out << "};\n\n}  // namespace quor::truecal::generated\n\n#endif  // CALENDAR_TRUECALENDAR_GENERATEDTABLES_H\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: generate_true_tables OUTPUT.h [EVENTS.txt]\n";
        return 2;
    }
    try {
        const auto started = std::chrono::steady_clock::now();
        const Sky sky = observeSky();
        const auto years = lunarmonths::lunarYears(lunarmonths::numberedMonths(beijingDaysOf(sky)), kFirstYear, kLastYear);
        const std::string text = headerText(sky, years, nearMidnight(sky));
        if (argc == 3) {
            std::ofstream events(argv[2]);
            for (const std::int64_t moon : sky.newMoonSeconds) events << "moon " << moon << '\n';
            for (std::size_t i = 0; i < sky.termSeconds.size(); ++i) {
                for (std::int32_t n = 0; n < kTermsPerYear; ++n) {
                    events << "term " << kFirstYear - 1 + static_cast<std::int32_t>(i) << ' ' << n << ' ' << sky.termSeconds[i][n] << '\n';
                }
            }
            if (!events.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }
        std::ofstream file(argv[1], std::ios::binary);
        file << text;
        if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::cerr << "generate_true_tables: " << sky.newMoonSeconds.size() << " new moons, "
                  << sky.termSeconds.size() * kTermsPerYear << " terms in " << std::fixed << std::setprecision(2)
                  << took.count() << " s; " << text.size() << " bytes written to " << argv[1] << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "generate_true_tables: " << error.what() << '\n';
        return 1;
    }
}
