#include "working_days.h"

#include <algorithm>
#include <array>
#include <bit>

#include "true_calendar.h"

namespace quor::holidays {

namespace {

constexpr std::int64_t kFirstDay = truecal::Rules::kFirstDay;
constexpr std::int64_t kLastDay = truecal::Rules::kLastDay;
constexpr std::size_t kServedDays = static_cast<std::size_t>(kLastDay - kFirstDay + 1);
constexpr std::size_t kWords = (kServedDays + 63) / 64;

bool isServed(std::int64_t day) { return day >= kFirstDay && day <= kLastDay; }

// A bit for each served day, and how many bits are set before each word, so
// that counting the days of a range is two reads and two popcounts, and
// finding the k-th day a search over the counts.
struct DayBits {
    std::array<std::uint64_t, kWords> bits{};
    std::array<std::uint32_t, kWords + 1> before{};

    bool test(std::int64_t day) const {
        const auto index = static_cast<std::size_t>(day - kFirstDay);
        return (bits[index / 64] >> (index % 64) & 1u) != 0;
    }
    // The set bits of the served days before `day` (kFirstDay .. kLastDay + 1).
    std::int64_t rank(std::int64_t day) const {
        const auto index = static_cast<std::size_t>(day - kFirstDay);
        const std::uint64_t below = index % 64 == 0 ? 0 : bits[index / 64] << (64 - index % 64);
        return before[index / 64] + std::popcount(below);
    }
    // The day of the set bit of rank k (0-based); nothing past the last. The
    // search walks a few words from the one of `near` (a count of a year's
    // working days or so lies within six), then halves what is left.
    std::optional<std::int64_t> select(std::int64_t k, std::int64_t near) const {
        if (k < 0 || k >= before[kWords]) return std::nullopt;
        const auto rank = static_cast<std::uint32_t>(k);
        auto word = static_cast<std::size_t>(near - kFirstDay) / 64;
        for (std::int32_t steps = 0; steps < 8 && before[word] > rank; ++steps) --word;
        for (std::int32_t steps = 0; steps < 8 && before[word + 1] <= rank; ++steps) ++word;
        if (before[word] > rank || before[word + 1] <= rank) {
            word = static_cast<std::size_t>(std::upper_bound(before.begin(), before.end(), rank) - before.begin() - 1);
        }
        std::uint64_t bitsLeft = bits[word];
        auto skip = static_cast<std::int32_t>(k - before[word]);
        std::int32_t offset = 0;
        for (std::int32_t width = 32; width >= 8; width /= 2) {  // halve the word down to a byte
            const std::uint64_t low = bitsLeft & ((std::uint64_t{1} << width) - 1);
            const std::int32_t lowCount = std::popcount(low);
            if (skip >= lowCount) {
                skip -= lowCount;
                bitsLeft >>= width;
                offset += width;
            } else {
                bitsLeft = low;
            }
        }
        for (; skip > 0; --skip) bitsLeft &= bitsLeft - 1;
        return kFirstDay + static_cast<std::int64_t>(word * 64) + offset + std::countr_zero(bitsLeft);
    }
};

template <typename Predicate>
DayBits dayBits(Predicate isSet) {
    DayBits table;
    for (std::int64_t day = kFirstDay; day <= kLastDay; ++day) {
        if (isSet(day)) {
            const auto index = static_cast<std::size_t>(day - kFirstDay);
            table.bits[index / 64] |= std::uint64_t{1} << (index % 64);
        }
    }
    for (std::size_t word = 0; word < kWords; ++word) {
        table.before[word + 1] = table.before[word] + static_cast<std::uint32_t>(std::popcount(table.bits[word]));
    }
    return table;
}

// The built-in notices' and the regulation's days, worked out once.
struct BuiltInTables {
    DayBits officeDays, tradingDays, daysOff;
};
const BuiltInTables& builtIn() {
    static const BuiltInTables tables = [] {
        const auto worked = [](WorkCalendar calendar) {
            return [calendar](std::int64_t day) { return isWorked(day, *dayStatus(day), calendar); };
        };
        return BuiltInTables{dayBits(worked(WorkCalendar::Offices)), dayBits(worked(WorkCalendar::Exchanges)),
                             dayBits([](std::int64_t day) { return isDayOff(dayStatus(day)->kind); })};
    }();
    return tables;
}

const DayBits& workedDays(WorkCalendar calendar) {
    return calendar == WorkCalendar::Offices ? builtIn().officeDays : builtIn().tradingDays;
}

// Whether a caller's schedule may decide a day of the Gregorian year: it
// arranges the year or lists a day of it.
bool scheduleTouchesYear(const Schedule& schedule, std::int32_t year) {
    if (schedule.coversYear(year)) return true;
    const std::int64_t january = gregorian::daysFromCivil(year, 1, 1);
    const ScheduledDay* end = schedule.days + schedule.dayCount;
    const ScheduledDay* first = std::lower_bound(
        schedule.days, end, january, [](const ScheduledDay& scheduled, std::int64_t day) { return scheduled.day < day; });
    return first != end && first->day < gregorian::daysFromCivil(year + 1, 1, 1);
}

bool workedBy(std::int64_t day, WorkCalendar calendar, const Schedule* callerSchedule) {
    if (callerSchedule == nullptr) return workedDays(calendar).test(day);
    return isWorked(day, *dayStatus(day, callerSchedule), calendar);
}

DayCounts countBuiltIn(std::int64_t first, std::int64_t last, WorkCalendar calendar) {
    const DayBits& worked = workedDays(calendar);
    const DayBits& off = builtIn().daysOff;
    return {last - first + 1, worked.rank(last + 1) - worked.rank(first), off.rank(last + 1) - off.rank(first)};
}

}  // namespace

bool isWorked(std::int64_t day, const DayStatus& status, WorkCalendar calendar) {
    if (calendar == WorkCalendar::Offices) {
        return status.kind == DayKind::WorkingDay || status.kind == DayKind::MakeUpWorkday;
    }
    const std::int32_t weekday = gregorian::weekdayOfDays(day);
    return day >= kFirstTradingDay && weekday >= 1 && weekday <= 5 && !isDayOff(status.kind);
}

std::optional<bool> isWorkingDay(std::int64_t day, WorkCalendar calendar, const Schedule* callerSchedule) {
    if (!isServed(day)) return std::nullopt;
    return workedBy(day, calendar, callerSchedule);
}

std::optional<std::int64_t> addWorkingDays(std::int64_t day, std::int64_t count, WorkCalendar calendar,
                                           const Schedule* callerSchedule) {
    if (!isServed(day)) return std::nullopt;
    if (callerSchedule == nullptr) {
        // The working days before the day, and the rank of the one sought.
        const DayBits& worked = workedDays(calendar);
        const std::int64_t before = worked.rank(day);
        if (count > 0) return worked.select(before + worked.test(day) + count - 1, day);
        if (count < 0) return worked.select(before + count, day);
        return worked.select(before, day);  // the day itself, or the next one
    }
    // Day by day: the caller's schedule may decide any day on the way.
    if (count == 0) {
        for (; isServed(day); ++day) {
            if (workedBy(day, calendar, callerSchedule)) return day;
        }
        return std::nullopt;
    }
    const std::int64_t step = count > 0 ? 1 : -1;
    for (std::int64_t left = count > 0 ? count : -count; left > 0;) {
        day += step;
        if (!isServed(day)) return std::nullopt;
        if (workedBy(day, calendar, callerSchedule)) --left;
    }
    return day;
}

std::optional<DayCounts> countDays(std::int64_t first, std::int64_t last, WorkCalendar calendar,
                                   const Schedule* callerSchedule) {
    if (!isServed(first) || !isServed(last) || last < first) return std::nullopt;
    DayCounts counts = countBuiltIn(first, last, calendar);
    if (callerSchedule == nullptr) return counts;
    // The years the caller's schedule touches, recounted day by day.
    const std::int32_t firstYear = truecal::dateOfServedDay(first).year;
    const std::int32_t lastYear = truecal::dateOfServedDay(last).year;
    for (std::int32_t year = firstYear; year <= lastYear; ++year) {
        if (!scheduleTouchesYear(*callerSchedule, year)) continue;
        const std::int64_t from = std::max(first, gregorian::daysFromCivil(year, 1, 1));
        const std::int64_t to = std::min(last, gregorian::daysFromCivil(year, 12, 31));
        const DayCounts builtInPart = countBuiltIn(from, to, calendar);
        counts.workingDays -= builtInPart.workingDays;
        counts.daysOff -= builtInPart.daysOff;
        for (std::int64_t day = from; day <= to; ++day) {
            const DayStatus status = *dayStatus(day, callerSchedule);
            counts.workingDays += isWorked(day, status, calendar);
            counts.daysOff += isDayOff(status.kind);
        }
    }
    return counts;
}

std::optional<DayCounts> countDaysOfMonth(std::int32_t year, std::int32_t month, WorkCalendar calendar,
                                          const Schedule* callerSchedule) {
    if (year < truecal::kFirstYear || year > truecal::kLastYear || month < 0 || month > 12) return std::nullopt;
    const std::int64_t first = gregorian::daysFromCivil(year, month == 0 ? 1 : month, 1);
    const std::int64_t last = month == 0 || month == 12 ? gregorian::daysFromCivil(year, 12, 31)
                                                        : gregorian::daysFromCivil(year, month + 1, 1) - 1;
    if (last < kFirstDay) return std::nullopt;  // January 1900, before the first served day
    return countDays(std::max(first, kFirstDay), last, calendar, callerSchedule);
}

}  // namespace quor::holidays
