#include "lunar_months.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gregorian.h"
#include "lunar_table.h"

namespace quor::lunarmonths {
namespace {


// The index of the month (new moon) whose first day is the last on or before `day`.
std::size_t monthHolding(const std::vector<std::int64_t>& newMoons, std::int64_t day) {
    const auto after = std::upper_bound(newMoons.begin(), newMoons.end(), day);
    if (after == newMoons.begin() || after == newMoons.end()) {
        throw std::runtime_error("new moons do not cover a solstice");
    }
    return static_cast<std::size_t>(after - newMoons.begin()) - 1;
}

bool holdsMajorTerm(const std::vector<std::int64_t>& majorTerms, std::int64_t firstDay, std::int64_t nextFirstDay) {
    const auto term = std::lower_bound(majorTerms.begin(), majorTerms.end(), firstDay);
    return term != majorTerms.end() && *term < nextFirstDay;
}

// The months from the month 11 holding one solstice up to the month 11 holding the next.
void numberYearOfSolstices(const SkyDays& days, std::int64_t solstice, std::int64_t nextSolstice,
                           std::vector<Month>& months) {
    const std::size_t first = monthHolding(days.newMoons, solstice);
    const std::size_t end = monthHolding(days.newMoons, nextSolstice);
    const std::size_t count = end - first;
    if (count != 12 && count != 13) {
        throw std::runtime_error("a year of solstices with " + std::to_string(count) + " months");
    }
    bool leapFound = count == 12;
    std::int32_t number = 11;
    for (std::size_t i = first; i < end; ++i) {
        const bool leap = !leapFound && !holdsMajorTerm(days.majorTerms, days.newMoons[i], days.newMoons[i + 1]);
        if (leap) {
            leapFound = true;
            months.push_back({days.newMoons[i], number == 1 ? 12 : number - 1, true});
        } else {
            months.push_back({days.newMoons[i], number, false});
            number = number % 12 + 1;
        }
    }
}

}  // namespace

std::int64_t beijingDay(std::int64_t utcSeconds) { return gregorian::beijingDay(utcSeconds); }

std::vector<Month> numberedMonths(const SkyDays& days) {
    std::vector<Month> months;
    for (std::size_t i = 0; i + 1 < days.winterSolstices.size(); ++i) {
        numberYearOfSolstices(days, days.winterSolstices[i], days.winterSolstices[i + 1], months);
    }
    return months;
}

std::vector<LunarYear> lunarYears(const std::vector<Month>& months, std::int32_t firstYear, std::int32_t lastYear) {
    std::vector<LunarYear> years;
    const auto isNewYear = [](const Month& m) { return m.number == 1 && !m.leap; };
    auto month = std::find_if(months.begin(), months.end(), isNewYear);
    for (; month != months.end(); month = std::find_if(month + 1, months.end(), isNewYear)) {
        const std::int64_t year = gregorian::civilFromDays(month->firstDay).year;
        if (year < firstYear) continue;
        if (year > lastYear) break;
        LunarYear lunarYear{0, month->firstDay};
        for (auto m = month; m == month || !isNewYear(*m); ++m) {
            if (m + 1 == months.end()) throw std::runtime_error("months end inside lunar year " + std::to_string(year));
            const std::int64_t length = (m + 1)->firstDay - m->firstDay;
            if (length != 29 && length != 30) throw std::runtime_error("a month of " + std::to_string(length) + " days");
            lunarYear.months = lunar::withMonth(lunarYear.months, m->number, m->leap, static_cast<std::int32_t>(length));
        }
        if (static_cast<std::int64_t>(years.size()) != year - firstYear) {
            throw std::runtime_error("a Gregorian year without New Year");
        }
        years.push_back(lunarYear);
    }
    if (static_cast<std::int64_t>(years.size()) != std::int64_t{lastYear} - firstYear + 1) {
        throw std::runtime_error("months do not cover the lunar years asked for");
    }
    return years;
}

}  // namespace quor::lunarmonths
