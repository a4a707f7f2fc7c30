#include "day_facts.h"

#include <utility>

#include <stdexcept>

#include "quor/calendar.h"
#include "quor/chinese_calendar.h"
#include "day_report.h"
#include "gregorian.h"
#include "lunar_names.h"
#include "quor/true_calendar.h"

namespace quor::cli {

namespace {

std::runtime_error noReport(Date date) {
    return std::runtime_error("the calendar library gave no report for " + isoText(date));
}

DayFacts callQuorCalendar(Date date) {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], term[QUOR_SOLAR_TERM_SIZE];
    std::int32_t lunarYear = 0, lunarMonth = 0, lunarDay = 0, leapMonth = 0, monthLength = 0;
    unsigned char yearIsLeap = 0, monthIsLeap = 0;
    QuorCalendar(date.year, date.month, date.day, weekday, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName,
                 dayName, animal, lunarFestival, festival, term, &yearIsLeap, &monthIsLeap, &leapMonth, &monthLength);
    DayFacts facts;
    facts.calendar = CalendarKind::Classic;
    facts.textEncoding = Encoding::Gbk;
    facts.date = date;
    facts.weekdayText = weekday;
    facts.yearName = yearName;
    facts.monthName = monthName;
    facts.dayName = dayName;
    facts.animalName = animal;
    facts.lunarFestivalText = lunarFestival;
    facts.festivalText = festival;
    facts.solarTermText = term;
    facts.lunarYear = lunarYear;
    facts.lunarMonth = lunarMonth;
    facts.lunarDay = lunarDay;
    facts.yearIsLeap = yearIsLeap != 0;
    facts.monthIsLeap = monthIsLeap != 0;
    facts.leapMonthOfYear = leapMonth;
    facts.lunarMonthLength = monthLength;
    // QuorCalendar gives the numbers only; the names are the library's.
    facts.lunarMonthName = std::string(facts.monthIsLeap ? lunar::kLeapMark : "") + lunar::monthName(lunarMonth);
    facts.lunarDayName = lunar::dayName(lunarDay);
    // The library's empty state: a served date always has a lunar year.
    if (facts.lunarYear == 0 || facts.weekdayText.empty()) throw noReport(date);
    return facts;
}

DayFacts callQuorTrueDayReport(Date date) {
    QuorTrueDay day{};
    if (QuorTrueDayReport(date.year, date.month, date.day, -1, &day) != QUOR_TRUE_OK) throw noReport(date);
    DayFacts facts;
    facts.calendar = CalendarKind::True;
    facts.textEncoding = Encoding::Utf8;
    facts.date = date;
    facts.weekdayText = day.weekdayName;
    facts.yearName = day.yearName;
    facts.monthName = day.monthName;
    facts.dayName = day.dayName;
    facts.animalName = day.animal;
    facts.lunarFestivalText = day.lunarFestival;
    facts.festivalText = day.festivals;
    facts.lunarYear = day.lunarYear;
    facts.lunarMonth = day.lunarMonth;
    facts.lunarDay = day.lunarDay;
    facts.yearIsLeap = gregorian::isLeapYear(date.year);  // as QuorCalendar reports it: the Gregorian year
    facts.monthIsLeap = day.isLeapMonth != 0;
    facts.leapMonthOfYear = day.leapMonthOfYear;
    facts.lunarMonthLength = day.lunarMonthDays;
    facts.lunarMonthName = day.lunarMonthName;
    facts.lunarDayName = day.lunarDayName;
    if (day.solarTerm.index != QUOR_TRUE_NO_TERM) {
        facts.solarTermText = day.solarTerm.name;
        facts.solarTermUtcSeconds = day.solarTerm.utcSeconds;
    }
    facts.isHoliday = day.isHoliday != 0;
    QuorTrueDayUncertainty uncertainty{};
    if (QuorTrueDayUncertaintyReport(date.year, date.month, date.day, &uncertainty) != QUOR_TRUE_OK) throw noReport(date);
    facts.uncertaintyNote = uncertainty.note;
    for (const auto& [kind, event] : {std::pair{"monthStart", uncertainty.monthStart},
                                      {"nextMonthStart", uncertainty.nextMonthStart},
                                      {"solarTerm", uncertainty.solarTerm}}) {
        if (event.mayShiftDays == 0) continue;
        facts.uncertainEvents.push_back(
            {kind, event.utcSeconds, event.secondsFromMidnight, event.uncertaintySeconds, event.mayShiftDays});
    }
    facts.dayKind = quor::cli::dayKindOf(date);
    facts.marks = quor::cli::dayMarksOf(date);
    return facts;
}

DayFacts callLibrary(Date date, CalendarKind calendar) {
    return calendar == CalendarKind::Classic ? callQuorCalendar(date) : callQuorTrueDayReport(date);
}

}  // namespace

quor::Rules rulesOf(CalendarKind calendar) {
    return calendar == CalendarKind::Classic ? quor::Rules::Classic : quor::Rules::True;
}

DayFacts reportOf(Date date, CalendarKind calendar) {
    DayFacts facts = callLibrary(date, calendar);
    const quor::Answer<quor::LunarYear> year = quor::lunarYear(facts.lunarYear, rulesOf(calendar));
    if (!year) throw noReport(date);
    facts.lunarYearName = year->name();
    return facts;
}

std::vector<DayFacts> servedDaysOf(YearMonth month, CalendarKind calendar) {
    std::vector<DayFacts> days;
    for (int day = 1; day <= daysInMonth(month); ++day) {
        const Date date{month.year, month.month, day};
        if (isServedDate(date, calendar)) days.push_back(reportOf(date, calendar));
    }
    return days;
}

GregorianOfLunar gregorianOf(LunarDate lunar) {
    using Answer = GregorianOfLunar::Answer;
    const quor::Answer<quor::LunarYear> year = quor::lunarYear(lunar.year);
    if (!year) return {Answer::OutOfRange, {}, 0, 0};
    const quor::Answer<quor::LunarMonth> month = year->month(lunar.month, lunar.isLeapMonth);
    if (!month) return {Answer::NoSuchMonth, {}, year->leapMonth(), 0};
    const quor::Answer<quor::sys_days> day = month->day(lunar.day);
    if (day.error() == quor::Error::NoSuchDay) return {Answer::NoSuchDay, {}, 0, month->length()};
    if (!day) return {Answer::OutOfRange, {}, 0, 0};  // the day exists, after the calendar's last
    const gregorian::Date date = gregorian::civilFromDays(day->time_since_epoch().count());
    return {Answer::Found, date, 0, 0};
}

std::vector<TermFacts> solarTermsOf(int year) {
    QuorSolarTerm terms[24];
    if (QuorSolarTerms(year, terms) != QUOR_TRUE_OK) {
        throw std::runtime_error("the calendar library gave no solar terms for " + std::to_string(year));
    }
    std::vector<TermFacts> facts;
    for (const QuorSolarTerm& term : terms) facts.push_back({term.index, term.name, term.utcSeconds});
    return facts;
}

std::string festivalsWithoutTrailingBlank(const std::string& festivalText) {
    const std::size_t end = festivalText.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : festivalText.substr(0, end + 1);
}

std::string firstFestival(const std::string& festivalText) { return festivalText.substr(0, festivalText.find(' ')); }

std::string lunarDateText(const DayFacts& facts) { return facts.lunarMonthName + facts.lunarDayName; }

std::string weekdayLabel(int weekday) { return weekday >= 0 && weekday < 7 ? kWeekdayNames[weekday].utf8 : ""; }

}  // namespace quor::cli
