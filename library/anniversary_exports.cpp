// The C boundary of lunar anniversaries: checks, computes with
// quor::lunarAnniversaries into the caller's buffer, converts.
#include <cstddef>

#include "Quortruecalendar.h"
#include "anniversaries.h"

using namespace quor;

namespace {

static_assert(static_cast<int>(quor::LeapMonthRule::RegularMonth) == QUOR_LEAP_IN_REGULAR_MONTH &&
              static_cast<int>(quor::LeapMonthRule::LeapWhenPresent) == QUOR_LEAP_WHEN_PRESENT &&
              static_cast<int>(quor::LeapMonthRule::Both) == QUOR_LEAP_IN_BOTH_MONTHS);
static_assert(static_cast<int>(quor::ShortMonthRule::LastDay) == QUOR_DAY30_ON_29TH &&
              static_cast<int>(quor::ShortMonthRule::NextDay) == QUOR_DAY30_ON_NEXT_DAY &&
              static_cast<int>(quor::ShortMonthRule::Skip) == QUOR_DAY30_SKIPPED);
static_assert(static_cast<int>(quor::NewYearsEveRule::Eve) == QUOR_EVE_KEPT &&
              static_cast<int>(quor::NewYearsEveRule::PlainDate) == QUOR_EVE_AS_DATE);
static_assert(static_cast<int>(quor::Placement::Exact) == QUOR_PLACED_EXACT &&
              static_cast<int>(quor::Placement::LastDay) == QUOR_PLACED_ON_29TH &&
              static_cast<int>(quor::Placement::NextDay) == QUOR_PLACED_NEXT_DAY &&
              static_cast<int>(quor::Placement::NewYearsEve) == QUOR_PLACED_ON_EVE);

// The entries the C caller's buffer holds, converted one by one as the
// engine's answer is read back: the engine writes into a small stack block
// at a time, so the caller's struct layout never has to match the engine's.
constexpr std::size_t kBlock = 64;

QuorAnniversary entryOf(const quor::Anniversary& found) {
    return {static_cast<std::int32_t>(found.date.year), found.date.month, found.date.day, found.lunar.year,
            found.lunar.month, found.lunar.day, found.lunar.isLeapMonth ? 1 : 0,
            static_cast<std::int32_t>(found.placement)};
}

std::int32_t codeOf(quor::AnniversaryError error) {
    switch (error) {
        case quor::AnniversaryError::None:
            return QUOR_TRUE_OK;
        case quor::AnniversaryError::OutOfRange:
            return QUOR_TRUE_OUT_OF_RANGE;
        case quor::AnniversaryError::NoSuchDate:
            return QUOR_TRUE_NO_SUCH_DATE;
        case quor::AnniversaryError::BadRange:
        case quor::AnniversaryError::BadRule:
            return QUOR_TRUE_BAD_ARGUMENT;
        case quor::AnniversaryError::BufferTooSmall:
            return QUOR_TRUE_BUFFER_TOO_SMALL;
    }
    return QUOR_TRUE_BAD_ARGUMENT;
}

}  // namespace

extern "C" QUOR_API std::int32_t QUOR_CALL QuorLunarAnniversaries(
    std::int32_t lunarYear, std::int32_t lunarMonth, std::int32_t isLeapMonth, std::int32_t lunarDay,
    std::int32_t leapRule, std::int32_t day30Rule, std::int32_t eveRule, std::int32_t firstYear,
    std::int32_t lastYear, QuorAnniversary* out, std::int32_t capacity, std::int32_t* count) QUOR_NOEXCEPT {
    if (count == nullptr || capacity < 0 || (out == nullptr && capacity > 0)) return QUOR_TRUE_BAD_ARGUMENT;
    if (isLeapMonth != 0 && isLeapMonth != 1) return QUOR_TRUE_BAD_ARGUMENT;
    const lunar::LunarDate origin{lunarYear, lunarMonth, lunarDay, isLeapMonth == 1};
    const quor::AnniversaryRules rules{static_cast<quor::LeapMonthRule>(leapRule),
                                       static_cast<quor::ShortMonthRule>(day30Rule),
                                       static_cast<quor::NewYearsEveRule>(eveRule)};
    // The whole range is checked and counted first; then written a block of
    // years at a time.
    const quor::AnniversaryResult counted = quor::lunarAnniversaries(origin, rules, firstYear, lastYear, nullptr, 0);
    if (counted.error != quor::AnniversaryError::None && counted.error != quor::AnniversaryError::BufferTooSmall) {
        return codeOf(counted.error);
    }
    if (counted.needed > static_cast<std::size_t>(capacity)) {
        *count = static_cast<std::int32_t>(counted.needed);
        return QUOR_TRUE_BUFFER_TOO_SMALL;
    }
    quor::Anniversary block[kBlock];
    std::size_t written = 0;
    constexpr std::int32_t kYearsPerBlock = kBlock / quor::kMostAnniversariesPerYear;
    for (std::int32_t year = firstYear; year <= lastYear; year += kYearsPerBlock) {
        const std::int32_t blockLast = lastYear - year < kYearsPerBlock ? lastYear : year + kYearsPerBlock - 1;
        const quor::AnniversaryResult part = quor::lunarAnniversaries(origin, rules, year, blockLast, block, kBlock);
        for (std::size_t i = 0; i < part.needed; ++i) out[written++] = entryOf(block[i]);
    }
    *count = static_cast<std::int32_t>(written);
    return QUOR_TRUE_OK;
}
