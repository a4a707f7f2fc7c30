#include "day_uncertainty.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "generated_tables.h"
#include "lunar_table.h"
#include "true_calendar.h"

namespace quor::truecal {
namespace {

namespace generated = truecal::generated;

// The lookups below search the table by instant, so it must ascend.
static_assert([] {
    for (std::size_t i = 0; i + 1 < std::size(generated::kNearMidnight); ++i) {
        if (generated::kNearMidnight[i + 1].utcSeconds <= generated::kNearMidnight[i].utcSeconds) return false;
    }
    return true;
}(), "near-midnight events out of order");

UncertainInstant instantOf(const generated::NearMidnight& event) {
    const std::int64_t local = event.utcSeconds + truecal::kBeijingOffsetSeconds;
    const std::int64_t intoDay = gregorian::floorMod(local, gregorian::kSecondsPerDay);
    const std::int64_t fromMidnight = intoDay < gregorian::kSecondsPerDay / 2 ? intoDay : intoDay - gregorian::kSecondsPerDay;
    return {event.utcSeconds, static_cast<std::int32_t>(fromMidnight), event.uncertaintySeconds, fromMidnight >= 0 ? -1 : 1};
}

// Which stretches of 256 days, counted from 1900-01-01, hold a listed event:
// few do, so most days are answered without a search.
constexpr std::int64_t kStretchDays = 256;
constexpr std::int64_t kFirstStretchDay = gregorian::daysFromCivil(1900, 1, 1);
constexpr std::int64_t kStretchCount = 640;  // to 2348, past the last served day
constexpr auto kStretchesWithEvents = [] {
    std::array<std::uint64_t, kStretchCount / 64> stretches{};
    for (const generated::NearMidnight& event : generated::kNearMidnight) {
        const std::int64_t stretch = (gregorian::beijingDay(event.utcSeconds) - kFirstStretchDay) / kStretchDays;
        stretches[stretch / 64] |= std::uint64_t{1} << (stretch % 64);
    }
    return stretches;
}();
static_assert(gregorian::daysFromCivil(2301, 1, 2) < kFirstStretchDay + kStretchCount * kStretchDays);

constexpr bool mayHoldEvent(std::int64_t day) {
    if (day < kFirstStretchDay) return true;
    const std::int64_t stretch = (day - kFirstStretchDay) / kStretchDays;
    return stretch >= kStretchCount || (kStretchesWithEvents[stretch / 64] >> (stretch % 64) & 1u) != 0;
}

// The listed events of a Beijing day, [first, last): the events are in time
// order, so only those of the day are looked at; none where a day's stretch
// holds no event.
std::pair<const generated::NearMidnight*, const generated::NearMidnight*> eventsOf(std::int64_t day) {
    const auto* end = std::end(generated::kNearMidnight);
    if (!mayHoldEvent(day)) return {end, end};
    const std::int64_t dayStart = day * gregorian::kSecondsPerDay - truecal::kBeijingOffsetSeconds;
    const auto* first = std::lower_bound(
        std::begin(generated::kNearMidnight), end, dayStart,
        [](const generated::NearMidnight& e, std::int64_t seconds) { return e.utcSeconds < seconds; });
    const auto* last = first;
    while (last != end && last->utcSeconds < dayStart + gregorian::kSecondsPerDay) ++last;
    return {first, last};
}

// The listed event of a kind (term index, -1 for a new moon) on a Beijing day.
std::optional<UncertainInstant> eventOn(std::int64_t day, std::int32_t term) {
    const auto [first, last] = eventsOf(day);
    for (const auto* event = first; event != last; ++event) {
        if (event->term == term) return instantOf(*event);
    }
    return std::nullopt;
}

// The listed term of a Beijing day, whichever it is, and its index.
std::optional<std::pair<UncertainInstant, std::int32_t>> termOn(std::int64_t day) {
    const auto [first, last] = eventsOf(day);
    for (const auto* event = first; event != last; ++event) {
        if (event->term >= 0) return std::pair{instantOf(*event), event->term};
    }
    return std::nullopt;
}

// The first day of the months the astronomy computes: the day after the
// official table's last year.
constexpr std::int64_t kFirstComputedDay = lunar::kOfficialNewYearDays[lunar::kOfficialYearCount];

}  // namespace

DayUncertainty dayUncertainty(std::int64_t day, std::int32_t lunarDay, std::int32_t lunarMonthDays, std::int32_t term) {
    DayUncertainty result;
    const std::int64_t firstDay = day - (lunarDay - 1);
    if (firstDay >= kFirstComputedDay) result.monthStart = eventOn(firstDay, -1);
    if (lunarDay == lunarMonthDays && day + 1 >= kFirstComputedDay) {
        const std::optional<UncertainInstant> next = eventOn(day + 1, -1);
        if (next && next->mayShiftDays < 0) result.nextMonthStart = next;
    }
    if (term >= 0) {
        result.solarTerm = eventOn(day, term);
        if (result.solarTerm) result.solarTermIndex = term;
        return result;
    }
    // A day beside an uncertain term: the term just before the midnight that
    // ends the day before, or just after the one that begins the day after.
    for (const std::int32_t offset : {-1, 1}) {
        const auto neighbour = termOn(day + offset);
        if (neighbour && neighbour->first.mayShiftDays == -offset) {
            result.solarTerm = neighbour->first;
            result.solarTermIndex = neighbour->second;
            result.solarTermDayOffset = offset;
        }
    }
    return result;
}

}  // namespace quor::truecal
