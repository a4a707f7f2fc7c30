// The C++ API (quor/chinese_calendar.h): lunar years and months read from
// the rule set's year table, day reports from the one day-report path
// (calendar/day_report.h), terms and the sun sign from the true calendar's
// tables.
#include "quor/chinese_calendar.h"

#include <iterator>

#include "day_report.h"
#include "lunar_names.h"
#include "sexagenary.h"
#include "signs.h"
#include "solar_terms.h"
#include "true_calendar.h"
#include "true_moon.h"
#include "true_sign_names.h"

namespace quor {

static_assert(kTermCount == solarterms::kTermCount && kNoTerm == engine::kNoSolarTerm);
static_assert(servedRange(Rules::True).firstLunarYear == truecal::kFirstYear &&
              servedRange(Rules::True).lastLunarYear == truecal::kLastYear);
static_assert(sys_days(servedRange(Rules::Classic).first).time_since_epoch().count() == classic::Rules::kFirstDay &&
              sys_days(servedRange(Rules::Classic).last).time_since_epoch().count() == classic::Rules::kLastDay);
static_assert(sys_days(servedRange(Rules::True).first).time_since_epoch().count() == truecal::Rules::kFirstDay &&
              sys_days(servedRange(Rules::True).last).time_since_epoch().count() == truecal::Rules::kLastDay);
static_assert(kBeijingOffset.count() == truecal::kBeijingOffsetSeconds);

namespace {

const lunar::YearTable& tableOf(Rules rules) {
    return rules == Rules::Classic ? classic::Rules::years() : truecal::kLunarYears;
}
std::int64_t lastDayOf(Rules rules) {
    return rules == Rules::Classic ? classic::Rules::kLastDay : truecal::Rules::kLastDay;
}
std::int64_t firstDayOf(Rules rules) {
    return rules == Rules::Classic ? classic::Rules::kFirstDay : truecal::Rules::kFirstDay;
}

constexpr sys_days sysDays(std::int64_t days) { return sys_days(std::chrono::days(days)); }

std::string_view cyclicalName(std::int64_t cycle) {
    return {sexagenary::cyclicalNameText<text::Encoding::Utf8>(cycle).data()};
}

}  // namespace

// Builds the model's values from the year tables.
struct Model {
    static LunarYear year(const lunar::YearTable& table, std::int32_t number, Rules rules) {
        const std::int32_t index = number - table.firstYear;
        LunarYear year;
        year.newYear_ = sysDays(table.newYearDays[index]);
        year.word_ = table.words[index];
        year.number_ = number;
        year.length_ = table.newYearDays[index + 1] - table.newYearDays[index];
        year.leapMonth_ = lunar::leapMonth(year.word_);
        year.rules_ = rules;
        return year;
    }

    static LunarMonth month(const LunarYear& year, std::int32_t index) {
        LunarMonth month;
        if (index < 0 || index >= year.monthCount()) return month;
        sys_days first = year.newYear_;
        for (std::int32_t i = 0; i < index; ++i) first += std::chrono::days(lunar::monthStep(year.word_, i).days);
        const lunar::MonthStep step = lunar::monthStep(year.word_, index);
        month.first_ = first;
        month.year_ = year.number_;
        month.number_ = step.month;
        month.length_ = step.days;
        month.index_ = index;
        month.leap_ = step.isLeap;
        month.rules_ = year.rules_;
        month.name_ = lunar::fullMonthName(step.month, step.isLeap);
        return month;
    }
};

std::string_view describe(Error error) noexcept {
    switch (error) {
        case Error::None:
            return "";
        case Error::OutOfRange:
            return "out of range";
        case Error::NoSuchMonth:
            return "no such month";
        case Error::NoSuchDay:
            return "no such day";
    }
    return "";
}

// --- Years and months ---------------------------------------------------------

Answer<LunarYear> lunarYear(std::int32_t year, Rules rules) noexcept {
    const lunar::YearTable& table = tableOf(rules);
    if (!table.holdsYear(year)) return Error::OutOfRange;
    return Model::year(table, year, rules);
}

std::int32_t LunarYear::cycle() const noexcept {
    return gregorian::floorMod(sexagenary::yearCycle(number_, false), sexagenary::kCycleLength);
}
std::string_view LunarYear::name() const noexcept { return cyclicalName(sexagenary::yearCycle(number_, false)); }
std::string_view LunarYear::animal() const noexcept { return sexagenary::animalOf(number_).utf8; }

LunarMonth LunarYear::month(std::int32_t index) const noexcept { return Model::month(*this, index); }

LunarMonth LunarYear::following(const LunarMonth& month) const noexcept {
    LunarMonth next;
    next.index_ = month.index_ + 1;
    if (next.index_ >= monthCount()) return next;
    const lunar::MonthStep step = lunar::monthStep(word_, next.index_);
    next.first_ = month.first_ + std::chrono::days(month.length_);
    next.year_ = number_;
    next.number_ = step.month;
    next.length_ = step.days;
    next.leap_ = step.isLeap;
    next.rules_ = rules_;
    next.name_ = lunar::fullMonthName(step.month, step.isLeap);
    return next;
}

Answer<LunarMonth> LunarYear::month(std::int32_t number, bool leap) const noexcept {
    if (number < 1 || number > 12 || (leap && number != leapMonth_)) return Error::NoSuchMonth;
    return Model::month(*this, lunar::monthIndex(word_, number, leap));
}

Answer<LunarYear> LunarYear::next() const noexcept { return lunarYear(number_ + 1, rules_); }
Answer<LunarYear> LunarYear::previous() const noexcept { return lunarYear(number_ - 1, rules_); }

Answer<LunarMonth> lunarMonth(std::int32_t year, std::int32_t month, bool leap, Rules rules) noexcept {
    const Answer<LunarYear> found = lunarYear(year, rules);
    if (!found) return found.error();
    return found->month(month, leap);
}

Answer<sys_days> LunarMonth::day(std::int32_t day) const noexcept {
    if (day < 1 || day > length_) return Error::NoSuchDay;
    const sys_days found = first_ + std::chrono::days(day - 1);
    if (found.time_since_epoch().count() > lastDayOf(rules_)) return Error::OutOfRange;
    return found;
}

Answer<LunarMonth> LunarMonth::next() const noexcept {
    const Answer<LunarYear> year = lunarYear(year_, rules_);
    if (!year) return year.error();
    if (index_ + 1 < year->monthCount()) return year->month(index_ + 1);
    const Answer<LunarYear> following = year->next();
    if (!following) return following.error();
    return following->month(0);
}

Answer<LunarMonth> LunarMonth::previous() const noexcept {
    const Answer<LunarYear> year = lunarYear(year_, rules_);
    if (!year) return year.error();
    if (index_ > 0) return year->month(index_ - 1);
    const Answer<LunarYear> before = year->previous();
    if (!before) return before.error();
    return before->month(before->monthCount() - 1);
}

// --- Conversions --------------------------------------------------------------

Answer<LunarDate> toLunar(sys_days day, Rules rules) noexcept {
    const std::int64_t days = day.time_since_epoch().count();
    if (days < firstDayOf(rules) || days > lastDayOf(rules)) return Error::OutOfRange;
    const std::optional<lunar::LunarDate> date = lunar::toLunar(tableOf(rules), days);
    if (!date) return Error::OutOfRange;  // not reached: the table holds every served day
    return *date;
}

Answer<sys_days> fromLunar(const LunarDate& date, Rules rules) noexcept {
    const Answer<LunarMonth> month = lunarMonth(date.year, date.month, date.isLeapMonth, rules);
    if (!month) return month.error();
    return month->day(date.day);
}

// --- Day reports ----------------------------------------------------------------

namespace {

// Fills a report that holds its defaults, in place. isHoliday: by the true
// rules, whether the day is off for a holiday.
void fillReport(const engine::Day& day, Rules rules, bool isHoliday, DayReport& report) {
    using namespace std::chrono;
    report.date = year_month_day(sysDays(day.days));
    report.weekday = day.weekday;
    report.lunar = day.lunar;
    report.lunarMonthLength = day.lunarMonthLength;
    report.leapMonthOfYear = day.leapMonthOfYear;
    report.yearCycle = day.yearCycle;
    report.monthCycle = day.monthCycle;
    report.dayCycle = day.dayCycle;
    report.solarTerm.index = day.solarTerm;
    report.solarTerm.instant = sys_seconds(seconds(day.termUtcSeconds));
    if (day.lunarFestival != nullptr) report.lunarFestival = day.lunarFestival->name.utf8;
    if (const festivalrules::Festival* lunar = festivalrules::lunarFestivalOf(day.named)) report.lunarFestival = lunar->name;
    festivalrules::forEachOtherFestival(day.named, [&](const festivalrules::Festival& festival) {
        if (report.festivalCount < static_cast<std::int32_t>(report.festivals.size())) {
            report.festivals[report.festivalCount++] = festival.name;
        }
    });
    const festivals::GregorianFestivals& found = day.festivals;
    if (found.onDate != nullptr) report.festivals[report.festivalCount++] = found.onDate->name.utf8;
    for (std::int32_t i = 0; i < found.ruleCount; ++i) report.festivals[report.festivalCount++] = found.byRule[i]->name.utf8;
    if (found.blackFriday) report.festivals[report.festivalCount++] = festivals::kBlackFriday.utf8;
    report.isHoliday = rules == Rules::True ? isHoliday : day.isHoliday();
    report.rules = rules;
}
static_assert(1 + festivals::kMostRulesInAMonth + 1 <= std::tuple_size_v<decltype(DayReport::festivals)>);

std::optional<engine::Day> engineDay(std::int64_t year, std::int64_t month, std::int64_t day, Rules rules) {
    return rules == Rules::Classic ? classic::dayReport(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                                                        static_cast<std::int32_t>(day))
                                   : truecal::dayReport(year, month, day);
}

}  // namespace

Answer<DayReport> dayReport(year_month_day date, Rules rules) noexcept {
    const auto year = static_cast<std::int32_t>(date.year());
    const auto month = static_cast<std::uint32_t>(date.month());
    const auto day = static_cast<std::uint32_t>(date.day());
    const ServedRange range = servedRange(rules);
    if (year < static_cast<std::int32_t>(range.first.year()) || year > static_cast<std::int32_t>(range.last.year())) {
        return Error::OutOfRange;
    }
    if (!date.ok()) return Error::NoSuchDay;
    const std::optional<engine::Day> found = engineDay(year, month, day, rules);
    if (!found) return Error::OutOfRange;
    Answer<DayReport> answer(Error::None);  // a default report, filled where it lies
    fillReport(*found, rules, rules == Rules::True && truecal::isDayOffForHoliday(found->days), *answer);
    return answer;
}

Answer<MonthReport> monthReport(std::chrono::year_month month, Rules rules) noexcept {
    // One answer, filled where it lies (a month's reports are some kilobytes).
    Answer<MonthReport> answer(Error::None);
    if (!month.ok()) {
        answer = Error::NoSuchMonth;
        return answer;
    }
    const auto year = static_cast<std::int32_t>(month.year());
    const auto number = static_cast<std::int32_t>(static_cast<std::uint32_t>(month.month()));
    MonthReport& report = *answer;
    engine::Day days[31];
    const std::int32_t count = rules == Rules::Classic ? classic::monthReport(year, number, days)
                                                       : truecal::monthReport(year, number, days);
    const std::uint32_t daysOff = rules == Rules::True && count > 0 ? truecal::daysOffForHolidayInMonth(year, number) : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        fillReport(days[i], rules, (daysOff >> days[i].date.day & 1u) != 0, report.days[report.count++]);
    }
    if (report.count == 0) answer = Error::OutOfRange;
    return answer;
}

std::string_view DayReport::weekdayName() const noexcept {
    return weekday >= 0 && weekday < std::ssize(kWeekdayNames) ? kWeekdayNames[weekday].utf8 : "";
}
std::string_view DayReport::lunarMonthName() const noexcept {
    return lunar::fullMonthName(lunar.month, lunar.isLeapMonth);
}
std::string_view DayReport::lunarDayName() const noexcept { return lunar::dayName(lunar.day); }
std::string_view DayReport::yearName() const noexcept { return cyclicalName(yearCycle); }
std::string_view DayReport::monthName() const noexcept { return cyclicalName(monthCycle); }
std::string_view DayReport::dayName() const noexcept { return cyclicalName(dayCycle); }
std::string_view DayReport::hourName(std::int32_t hour) const noexcept {
    if (hour < 0 || hour > 23) return {};
    return cyclicalName(truecal::hourCycle(dayCycle, hour));
}
std::string_view DayReport::animal() const noexcept { return sexagenary::animalOf(lunar.year).utf8; }

// --- Terms and signs ------------------------------------------------------------

std::string_view SolarTerm::name() const noexcept {
    return index >= 0 && index < kTermCount ? solarterms::kTermNames[index].utf8 : "";
}

Answer<std::array<SolarTerm, kTermCount>> solarTerms(std::int32_t year) noexcept {
    const auto found = truecal::solarTerms(year);
    if (!found) return Error::OutOfRange;
    std::array<SolarTerm, kTermCount> terms;
    for (std::int32_t n = 0; n < kTermCount; ++n) {
        terms[n] = {n, sys_seconds(std::chrono::seconds((*found)[n].utcSeconds))};
    }
    return terms;
}

// The true signs' names (白羊座), those of every true answer; the old
// export's table keeps its own (牡羊座).
std::string_view Sign::chinese() const noexcept {
    return number >= 1 && number <= signs::kSignCount ? signs::kTrueSignNames[number - 1].chinese : "";
}
std::string_view Sign::english() const noexcept {
    return number >= 1 && number <= signs::kSignCount ? signs::kTrueSignNames[number - 1].english : "";
}

Answer<Sign> sunSign(sys_seconds instant) noexcept {
    const std::int32_t number = truecal::sunSign(instant.time_since_epoch().count());
    if (number == 0) return Error::OutOfRange;
    return Sign{number};
}

Answer<Sign> moonSign(sys_seconds instant) noexcept {
    if (!sunSign(instant)) return Error::OutOfRange;  // the same served instants
    return Sign{signs::moonSignIndexAt(instant.time_since_epoch().count()) + 1};
}

}  // namespace quor
