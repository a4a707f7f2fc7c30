#include "day_sun_sign.h"

#include "birth_signs.h"
#include "day_facts.h"

namespace quor::cli {

namespace {

// The sun sign of a birth at that instant, as the horoscope of a time gives it.
int sunSignAt(std::int64_t utcSeconds) {
    Birth birth;
    birth.utcSeconds = utcSeconds;
    return trueSignsOf(birth).sun.index;
}

Date nextDay(Date date) {
    const gregorian::Date next = gregorian::civilFromDays(gregorian::daysFromCivil(date.year, date.month, date.day) + 1);
    return {static_cast<int>(next.year), next.month, next.day};
}

// The major term at an instant, if one falls on it.
std::string termAt(std::int64_t utcSeconds, int year) {
    for (int y = year - 1; y <= year + 1; ++y) {
        if (!isServedYear(y, CalendarKind::True)) continue;
        for (const TermFacts& term : solarTermsOf(y)) {
            if (term.utcSeconds == utcSeconds) return term.name;
        }
    }
    return std::string();
}

}  // namespace

DaySunSign daySunSignOf(Date date, const Zone& zone) {
    const std::int64_t start = zone.startOfDay(date);
    const std::int64_t end = zone.startOfDay(nextDay(date));  // 23 to 25 hours on
    DaySunSign day{date, start, sunSignAt(start), std::nullopt};
    const int last = sunSignAt(end - 1);
    if (last == day.sign) return day;
    // The Sun moves a degree a day: one change at most. Halving the day
    // finds its first second, where the later sign holds.
    std::int64_t before = start;  // in the first sign
    std::int64_t after = end - 1;  // in the next
    while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        (sunSignAt(middle) == day.sign ? before : after) = middle;
    }
    day.ingress = SunIngress{last, after, termAt(after, date.year)};
    return day;
}

}  // namespace quor::cli
