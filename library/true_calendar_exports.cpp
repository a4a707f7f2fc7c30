// The true calendar's C boundary: checks, computes with the C++ API, writes.
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>

#include "lunar_names.h"
#include "quor/chinese_calendar.h"
#include "quor/true_calendar.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "text.h"
#include "true_calendar.h"
#include "true_sign_names.h"
#include "day_report.h"

using namespace quor;

// The layouts the header promises, on every platform; the constants as the engine has them.
static_assert(sizeof(QuorSolarTerm) == 24 && offsetof(QuorSolarTerm, index) == 0 &&
              offsetof(QuorSolarTerm, utcSeconds) == 8 && offsetof(QuorSolarTerm, name) == 16);
static_assert(sizeof(QuorTrueDay) == 248 && offsetof(QuorTrueDay, year) == 0 && offsetof(QuorTrueDay, weekday) == 12 &&
              offsetof(QuorTrueDay, lunarYear) == 16 && offsetof(QuorTrueDay, isLeapMonth) == 28 &&
              offsetof(QuorTrueDay, lunarMonthDays) == 32 && offsetof(QuorTrueDay, leapMonthOfYear) == 36 &&
              offsetof(QuorTrueDay, isHoliday) == 40 && offsetof(QuorTrueDay, solarTerm) == 48 &&
              offsetof(QuorTrueDay, weekdayName) == 72 && offsetof(QuorTrueDay, lunarMonthName) == 76 &&
              offsetof(QuorTrueDay, lunarDayName) == 88 && offsetof(QuorTrueDay, yearName) == 96 &&
              offsetof(QuorTrueDay, monthName) == 104 && offsetof(QuorTrueDay, dayName) == 112 &&
              offsetof(QuorTrueDay, hourName) == 120 && offsetof(QuorTrueDay, animal) == 128 &&
              offsetof(QuorTrueDay, lunarFestival) == 132 && offsetof(QuorTrueDay, festivals) == 148);
static_assert(sizeof(QuorLunarMonth) == 36 && offsetof(QuorLunarMonth, isLeapMonth) == 4 &&
              offsetof(QuorLunarMonth, days) == 8 && offsetof(QuorLunarMonth, firstYear) == 12 &&
              offsetof(QuorLunarMonth, firstDay) == 20 && offsetof(QuorLunarMonth, name) == 24);
static_assert(sizeof(QuorLunarYear) == 512 && offsetof(QuorLunarYear, newYearYear) == 4 &&
              offsetof(QuorLunarYear, days) == 16 && offsetof(QuorLunarYear, leapMonth) == 20 &&
              offsetof(QuorLunarYear, monthCount) == 24 && offsetof(QuorLunarYear, cycle) == 28 &&
              offsetof(QuorLunarYear, name) == 32 && offsetof(QuorLunarYear, animal) == 40 &&
              offsetof(QuorLunarYear, months) == 44);
static_assert(offsetof(QuorLunarYear, animal) == offsetof(QuorLunarYear, name) + sizeof(QuorLunarYear::name));
static_assert(sizeof(QuorSign) == 28 && offsetof(QuorSign, chinese) == 4 && offsetof(QuorSign, english) == 16);
static_assert([] {
    for (const signs::SignName& name : signs::kTrueSignNames) {
        if (name.chinese.size() >= sizeof(QuorSign::chinese) || name.english.size() >= sizeof(QuorSign::english)) return false;
    }
    return true;
}(), "every true sign's names fit a QuorSign with their NUL");
static_assert(std::is_same_v<decltype(&QuorTrueMoonSign), decltype(&QuorTrueSunSign)>, "both signs answer alike");
static_assert(QUOR_TRUE_FIRST_YEAR == truecal::kFirstYear && QUOR_TRUE_LAST_YEAR == truecal::kLastYear &&
              QUOR_TRUE_NO_TERM == engine::kNoSolarTerm);
static_assert(lunar::kFullMonthNameSize == sizeof(QuorLunarMonth::name) &&
              lunar::kFullMonthNameSize <= sizeof(QuorTrueDay::lunarMonthName));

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

void writeDay(const engine::Day& day, bool isDayOff, std::int32_t hour, QuorTrueDay& out) {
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
    out.isHoliday = isDayOff ? 1 : 0;
    out.solarTerm.index = QUOR_TRUE_NO_TERM;
    if (day.solarTerm != engine::kNoSolarTerm) out.solarTerm = termOf({day.solarTerm, day.termUtcSeconds});
    writeText(out.weekdayName, kWeekdayNames[day.weekday].utf8);
    writeText(out.lunarMonthName, lunar::fullMonthName(day.lunar.month, day.lunar.isLeapMonth).data());
    writeText(out.lunarDayName, lunar::dayName(day.lunar.day));
    writeName(out.yearName, day.yearCycle);
    writeName(out.monthName, day.monthCycle);
    writeName(out.dayName, day.dayCycle);
    if (hour >= 0) writeName(out.hourName, truecal::hourCycle(day.dayCycle, hour));
    writeText(out.animal, sexagenary::animalOf(day.lunar.year).utf8);
    if (const festivalrules::Festival* lunar = festivalrules::lunarFestivalOf(day.named)) {
        writeText(out.lunarFestival, lunar->name);
    }
    TextWriter festivalNames = writerOf(out.festivals);
    festivalrules::forEachOtherFestival(day.named, [&](const festivalrules::Festival& festival) {
        festivalNames.append(festival.name) && festivalNames.append(" ");
    });
}

}  // namespace

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueDayReport(std::int32_t year, std::int32_t month,
                                                             std::int32_t day, std::int32_t hour,
                                                             QuorTrueDay* report) QUOR_NOEXCEPT {
    if (report == nullptr || hour < -1 || hour > 23) return QUOR_TRUE_BAD_ARGUMENT;
    const std::optional<engine::Day> found = truecal::dayReport(year, month, day);
    if (!found) return QUOR_TRUE_OUT_OF_RANGE;
    writeDay(*found, truecal::isDayOffForHoliday(found->days), hour, *report);
    return QUOR_TRUE_OK;
}

static_assert(sizeof(QuorTrueCell) == 56);
static_assert(static_cast<std::int32_t>(truecal::CellKind::LunarDay) == QUOR_TRUE_CELL_LUNAR_DAY &&
              static_cast<std::int32_t>(truecal::CellFestivals::All) == QUOR_TRUE_CELL_ALL_FESTIVALS);

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueDayCell(std::int32_t year, std::int32_t month, std::int32_t day,
                                                           std::int32_t festivals, QuorTrueCell* cell) QUOR_NOEXCEPT {
    if (cell == nullptr || festivals < QUOR_TRUE_CELL_NO_FESTIVALS || festivals > QUOR_TRUE_CELL_ALL_FESTIVALS) {
        return QUOR_TRUE_BAD_ARGUMENT;
    }
    const std::optional<engine::Day> found = truecal::dayReport(year, month, day);
    if (!found) return QUOR_TRUE_OUT_OF_RANGE;
    const truecal::DayCell shown = truecal::cellOf(*found, static_cast<truecal::CellFestivals>(festivals));
    std::memset(cell, 0, sizeof *cell);
    cell->kind = static_cast<std::int32_t>(shown.kind);
    cell->besideTerm = shown.besideTerm;
    writeText(cell->text, shown.text);
    return QUOR_TRUE_OK;
}

static_assert(sizeof(QuorTrueFestival) == 100 && QUOR_TRUE_MOST_FESTIVALS == festivalrules::kMostFestivalsInADay);
static_assert(static_cast<std::int32_t>(festivalrules::Kind::Observance) == QUOR_FESTIVAL_OBSERVANCE);

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueDayFestivals(std::int32_t year, std::int32_t month, std::int32_t day,
                                                                QuorTrueFestival festivals[QUOR_TRUE_MOST_FESTIVALS],
                                                                std::int32_t* count) QUOR_NOEXCEPT {
    if (festivals == nullptr || count == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    const std::optional<engine::Day> found = truecal::dayReport(year, month, day);
    if (!found) return QUOR_TRUE_OUT_OF_RANGE;
    const festivalrules::Festival* lunar = festivalrules::lunarFestivalOf(found->named);
    std::memset(festivals, 0, sizeof(QuorTrueFestival) * QUOR_TRUE_MOST_FESTIVALS);
    for (std::int32_t i = 0; i < found->named.count; ++i) {
        const festivalrules::Festival& festival = *found->named.items[i];
        QuorTrueFestival& out = festivals[i];
        writeText(out.id, festival.id);
        writeText(out.name, festival.name);
        writeText(out.shortName, festival.shortName);
        out.kind = static_cast<std::int32_t>(festival.kind);
        out.isMajor = festival.major ? 1 : 0;
        out.isLunarFestival = &festival == lunar ? 1 : 0;
    }
    *count = found->named.count;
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

namespace {

// A name of the tables into a buffer that the layout checks show holds it.
template <std::size_t Size>
void writeView(char (&buffer)[Size], std::string_view name) {
    const std::size_t size = name.size() < Size ? name.size() : Size - 1;
    std::memcpy(buffer, name.data(), size);
    buffer[size] = '\0';
}

// A date moved on by `days` (at most a month's worth) without a day count.
gregorian::Date later(gregorian::Date date, std::int32_t days) {
    date.day += days;
    for (std::int32_t length; date.day > (length = gregorian::monthLength(date.year, date.month));) {
        date.day -= length;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

}  // namespace

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueLunarYear(std::int32_t lunarYear, QuorLunarYear* year) QUOR_NOEXCEPT {
    if (year == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    const lunar::YearTable& table = truecal::kLunarYears;
    if (!table.holdsYear(lunarYear)) return QUOR_TRUE_OUT_OF_RANGE;
    const lunar::YearWord word = table.wordOf(lunarYear);
    const std::int32_t newYear = table.newYearDays[lunarYear - table.firstYear];
    gregorian::Date first = gregorian::civilFromDays(newYear);
    year->lunarYear = lunarYear;
    year->newYearYear = first.year;
    year->newYearMonth = first.month;
    year->newYearDay = first.day;
    year->days = table.newYearDays[lunarYear - table.firstYear + 1] - newYear;
    year->leapMonth = lunar::leapMonth(word);
    year->monthCount = lunar::monthsInYear(word);
    const std::int64_t cycle = sexagenary::yearCycle(lunarYear, false);
    year->cycle = gregorian::floorMod(cycle, sexagenary::kCycleLength);
    std::memset(year->name, 0, sizeof year->name + sizeof year->animal);  // adjacent: offsets 32 and 40
    writeName(year->name, cycle);
    writeView(year->animal, sexagenary::animalOf(lunarYear).utf8);
    for (std::int32_t index = 0; index < year->monthCount; ++index) {
        const lunar::MonthStep step = lunar::monthStep(word, index);
        QuorLunarMonth& out = year->months[index];
        out.month = step.month;
        out.isLeapMonth = step.isLeap ? 1 : 0;
        out.days = step.days;
        out.firstYear = first.year;
        out.firstMonth = first.month;
        out.firstDay = first.day;
        // The names are NUL-padded to the field's size.
        std::memcpy(out.name, lunar::kFullMonthNames[lunar::fullMonthNameIndex(step.month, step.isLeap)].data(),
                    sizeof out.name);
        first = later(first, step.days);
    }
    if (year->monthCount == 12) std::memset(&year->months[12], 0, sizeof year->months[12]);
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueMonth(std::int32_t year, std::int32_t month, QuorTrueDay days[31],
                                                         std::int32_t* dayCount) QUOR_NOEXCEPT {
    if (days == nullptr || dayCount == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    if (month < 1 || month > 12 || year < truecal::kFirstYear || year > truecal::kLastYear) return QUOR_TRUE_OUT_OF_RANGE;
    engine::Day found[31];
    const std::int32_t count = truecal::monthReport(year, month, found);
    if (count == 0) return QUOR_TRUE_OUT_OF_RANGE;
    const std::uint32_t daysOff = truecal::daysOffForHolidayInMonth(year, month);
    for (std::int32_t i = 0; i < count; ++i) writeDay(found[i], (daysOff >> found[i].date.day & 1u) != 0, -1, days[i]);
    *dayCount = count;
    return QUOR_TRUE_OK;
}

namespace {

std::int32_t writeSign(const Answer<Sign>& found, QuorSign* sign) {
    if (!found) return QUOR_TRUE_OUT_OF_RANGE;
    std::memset(sign, 0, sizeof *sign);
    sign->number = found->number;
    writeText(sign->chinese, found->chinese().data());
    writeText(sign->english, found->english().data());
    return QUOR_TRUE_OK;
}

}  // namespace

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueSunSign(std::int64_t utcSeconds, QuorSign* sign) QUOR_NOEXCEPT {
    if (sign == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    return writeSign(quor::sunSign(sys_seconds(std::chrono::seconds(utcSeconds))), sign);
}

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueMoonSign(std::int64_t utcSeconds, QuorSign* sign) QUOR_NOEXCEPT {
    if (sign == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    return writeSign(quor::moonSign(sys_seconds(std::chrono::seconds(utcSeconds))), sign);
}

namespace {

QuorUncertainInstant uncertainOf(const std::optional<truecal::UncertainInstant>& instant) {
    QuorUncertainInstant out{};
    if (!instant) return out;
    out.mayShiftDays = instant->mayShiftDays;
    out.secondsFromMidnight = instant->secondsFromMidnight;
    out.uncertaintySeconds = instant->uncertaintySeconds;
    out.utcSeconds = instant->utcSeconds;
    return out;
}

}  // namespace

extern "C" QUOR_API std::int32_t QUOR_CALL QuorTrueDayUncertaintyReport(std::int32_t year, std::int32_t month,
                                                                       std::int32_t day,
                                                                       QuorTrueDayUncertainty* report) QUOR_NOEXCEPT {
    if (report == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    const std::optional<engine::Day> found = truecal::dayReport(year, month, day);
    if (!found) return QUOR_TRUE_OUT_OF_RANGE;
    const truecal::DayUncertainty u = truecal::dayUncertainty(*found);
    std::memset(report, 0, sizeof *report);
    report->isUncertain = u.any() ? 1 : 0;
    report->monthStart = uncertainOf(u.monthStart);
    report->nextMonthStart = uncertainOf(u.nextMonthStart);
    report->solarTerm = uncertainOf(u.solarTerm);
    TextWriter note = writerOf(report->note);
    // The texts are literals, NUL-terminated.
    bool first = true;
    const auto add = [&note, &first](std::string_view text) {
        if (!first) note.append("；");
        note.append(text.data());
        first = false;
    };
    if (u.monthStart) add(u.monthStart->mayShiftDays < 0 ? truecal::kMonthMayBeginDayBefore : truecal::kMonthMayBeginDayAfter);
    if (u.nextMonthStart) add(truecal::kNextMonthMayBeginToday);
    if (u.solarTerm) {
        const char* term = solarterms::kTermNames[u.solarTermIndex].utf8;
        if (u.solarTermDayOffset == 0) {
            add(term);
            note.append(u.solarTerm->mayShiftDays < 0 ? truecal::kTermMayFallDayBefore.data() : truecal::kTermMayFallDayAfter.data());
        } else {
            add(u.solarTermDayOffset < 0 ? truecal::kTermOfDayBefore : truecal::kTermOfDayAfter);
            note.append(term);
            note.append(truecal::kTermMayFallToday.data());
        }
    }
    return QUOR_TRUE_OK;
}
