// The true calendar's C boundary: checks, computes with the C++ API, writes.
#include <cstring>
#include <optional>

#include "lunar_names.h"
#include "quor/true_calendar.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "text.h"
#include "true_calendar.h"
#include "day_report.h"

using namespace quor;

namespace {

using text::Encoding;
using text::TextWriter;

template <std::size_t Size>
TextWriter writerOf(char (&buffer)[Size]) {
    return TextWriter(buffer, Size);
}

void writeName(char (&buffer)[sexagenary::kCyclicalNameSize], std::int64_t cycle) {
    std::memcpy(buffer, sexagenary::cyclicalNameText<Encoding::Utf8>(cycle).data(), sexagenary::kCyclicalNameSize);
}

template <std::size_t Size>
void writeText(char (&buffer)[Size], const char* text) {
    writerOf(buffer).append(text);
}

QuorSolarTerm termOf(const truecal::SolarTerm& term) {
    QuorSolarTerm out{};
    out.index = term.index;
    out.utcSeconds = term.utcSeconds;
    writeText(out.name, solarterms::kTermNames[term.index].utf8);
    return out;
}

static_assert(festivals::kUtf8FestivalTextSize <= sizeof(QuorTrueDay::festivals));

void writeDay(const engine::Day& day, std::int32_t hour, QuorTrueDay& out) {
    std::memset(&out, 0, sizeof out);  // every text empty, then filled in
    out.year = day.date.year;
    out.month = day.date.month;
    out.day = day.date.day;
    out.weekday = day.weekday;
    out.lunarYear = day.lunar.year;
    out.lunarMonth = day.lunar.month;
    out.lunarDay = day.lunar.day;
    out.isLeapMonth = day.lunar.isLeapMonth ? 1 : 0;
    out.lunarMonthDays = day.lunarMonthLength;
    out.leapMonthOfYear = day.leapMonthOfYear;
    out.isHoliday = day.isHoliday() ? 1 : 0;
    out.solarTerm.index = QUOR_TRUE_NO_TERM;
    if (day.solarTerm != engine::kNoSolarTerm) out.solarTerm = termOf({day.solarTerm, day.termUtcSeconds});
    writeText(out.weekdayName, kWeekdayNames[day.weekday].utf8);
    TextWriter monthName = writerOf(out.lunarMonthName);
    if (day.lunar.isLeapMonth) monthName.append(lunar::kLeapMark);
    monthName.append(lunar::monthName(day.lunar.month));
    writeText(out.lunarDayName, lunar::dayName(day.lunar.day));
    writeName(out.yearName, day.yearCycle);
    writeName(out.monthName, day.monthCycle);
    writeName(out.dayName, day.dayCycle);
    if (hour >= 0) writeName(out.hourName, truecal::hourCycle(day.dayCycle, hour));
    writeText(out.animal, sexagenary::animalOf(day.lunar.year).utf8);
    if (day.lunarFestival != nullptr) writeText(out.lunarFestival, day.lunarFestival->name.utf8);
    TextWriter festivalNames = writerOf(out.festivals);
    festivals::appendNames(festivalNames, day.festivals, Encoding::Utf8);
}

}  // namespace

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueDayReport(std::int32_t year, std::int32_t month,
                                                             std::int32_t day, std::int32_t hour,
                                                             QuorTrueDay* report) QUOR_NOEXCEPT {
    if (report == nullptr || hour < -1 || hour > 23) return QUOR_TRUE_BAD_ARGUMENT;
    const std::optional<engine::Day> found = truecal::dayReport(year, month, day);
    if (!found) return QUOR_TRUE_OUT_OF_RANGE;
    writeDay(*found, hour, *report);
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API std::int32_t QUOR_CALL QuorLunarToGregorian(std::int32_t lunarYear, std::int32_t lunarMonth,
                                                                std::int32_t isLeapMonth, std::int32_t lunarDay,
                                                                std::int32_t* year, std::int32_t* month,
                                                                std::int32_t* day) QUOR_NOEXCEPT {
    if (year == nullptr || month == nullptr || day == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    const truecal::GregorianResult result = truecal::toGregorian(lunarYear, lunarMonth, isLeapMonth != 0, lunarDay);
    switch (result.error) {
        case truecal::LunarError::OutOfRange:
            return QUOR_TRUE_OUT_OF_RANGE;
        case truecal::LunarError::NoSuchMonth:
        case truecal::LunarError::NoSuchDay:
            return QUOR_TRUE_NO_SUCH_DATE;
        case truecal::LunarError::None:
            break;
    }
    *year = static_cast<std::int32_t>(result.date.year);
    *month = result.date.month;
    *day = result.date.day;
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API std::int32_t QUOR_CALL QuorSolarTerms(std::int32_t year, QuorSolarTerm terms[24]) QUOR_NOEXCEPT {
    if (terms == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    const auto found = truecal::solarTerms(year);
    if (!found) return QUOR_TRUE_OUT_OF_RANGE;
    for (std::size_t n = 0; n < found->size(); ++n) terms[n] = termOf((*found)[n]);
    return QUOR_TRUE_OK;
}
