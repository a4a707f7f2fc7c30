// The C++ API from an installed Calendar: the months of lunar year 2033 with
// their lengths and names, and the solar terms of 2026 as sys_seconds.
#include <chrono>
#include <cstdio>
#include <string>

#include <quor/chinese_calendar.h>

namespace {

std::string isoDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

int main() {
    const quor::Answer<quor::LunarYear> year = quor::lunarYear(2033);
    if (!year) return 1;
    std::printf("%d %.*s%.*s New Year %s\n", year->number(), int(year->name().size()), year->name().data(),
                int(year->animal().size()), year->animal().data(), isoDate(year->newYear()).c_str());
    for (const quor::LunarMonth month : year->months()) {
        std::printf("%.*s %d days from %s\n", int(month.name().size()), month.name().data(), month.length(),
                    isoDate(month.firstDay()).c_str());
    }

    const auto terms = quor::solarTerms(2026);
    if (!terms) return 1;
    for (const quor::SolarTerm& term : *terms) {
        const std::chrono::sys_seconds instant = term.instant;
        std::printf("%.*s %lld\n", int(term.name().size()), term.name().data(),
                    static_cast<long long>(instant.time_since_epoch().count()));
    }
    return 0;
}
