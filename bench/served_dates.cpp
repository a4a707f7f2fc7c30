#include "served_dates.h"

#include <algorithm>
#include <random>

#include "quor/calendar.h"

using namespace quor;

namespace {

constexpr std::mt19937::result_type kShuffleSeed = 20500131;

std::vector<gregorian::Date> collectServedDates() {
    const std::int64_t first = gregorian::daysFromCivil(QUOR_FIRST_YEAR, QUOR_FIRST_MONTH, QUOR_FIRST_DAY);
    const std::int64_t last = gregorian::daysFromCivil(QUOR_LAST_YEAR, QUOR_LAST_MONTH, QUOR_LAST_DAY);
    std::vector<gregorian::Date> dates;
    dates.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int64_t days = first; days <= last; ++days) dates.push_back(gregorian::civilFromDays(days));
    return dates;
}

}  // namespace

const std::vector<gregorian::Date>& servedDatesInOrder() {
    static const std::vector<gregorian::Date> dates = collectServedDates();
    return dates;
}

const std::vector<gregorian::Date>& servedDatesShuffled() {
    static const std::vector<gregorian::Date> dates = [] {
        std::vector<gregorian::Date> shuffled = servedDatesInOrder();
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(kShuffleSeed));
        return shuffled;
    }();
    return dates;
}
