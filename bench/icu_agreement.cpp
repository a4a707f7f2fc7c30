#include "icu_agreement.h"

#include <cstdio>
#include <string>

#include "icu_chinese.h"
#include "served_dates.h"

using namespace quor;

namespace {

bool isNextDay(const gregorian::Date& earlier, const gregorian::Date& later) {
    return gregorian::daysFromCivil(later.year, later.month, later.day) ==
           gregorian::daysFromCivil(earlier.year, earlier.month, earlier.day) + 1;
}

std::string gregorianText(const gregorian::Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(date.year), date.month, date.day);
    return text;
}

// "1933-L05-01" for the first day of a leap fifth month.
std::string lunarText(const LunarDate& date) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%s%02d-%02d", static_cast<int>(date.year), date.isLeapMonth ? "L" : "",
                  static_cast<int>(date.month), static_cast<int>(date.day));
    return text;
}

}  // namespace

std::vector<Disagreement> compareWithIcu() {
    IcuChineseCalendar icu;
    std::vector<Disagreement> disagreements;
    for (const gregorian::Date& date : servedDatesInOrder()) {
        const LunarDate quor = quorLunarDate(date);
        const LunarDate peer = icu.lunarDateOf(date);
        if (quor == peer) continue;
        if (!disagreements.empty() && isNextDay(disagreements.back().last, date)) {
            disagreements.back().last = date;
            ++disagreements.back().dateCount;
        } else {
            disagreements.push_back(Disagreement{date, date, 1, quor, peer});
        }
    }
    return disagreements;
}

void printDisagreements(std::ostream& out, const std::vector<Disagreement>& disagreements) {
    std::size_t total = 0;
    for (const Disagreement& run : disagreements) total += run.dateCount;
    out << "Lunar dates against ICU's Chinese calendar: " << total << " of " << servedDatesInOrder().size()
        << " served dates disagree, in " << disagreements.size() << " range(s)\n";
    for (const Disagreement& run : disagreements) {
        out << "  " << gregorianText(run.first) << " .. " << gregorianText(run.last) << " (" << run.dateCount
            << " days): library " << lunarText(run.quorAtFirst) << ", ICU " << lunarText(run.icuAtFirst)
            << " on the first day\n";
    }
    out << "  (lunar dates as year-month-day, the year numbered by the Gregorian year it begins in, L: leap month)\n";
}
