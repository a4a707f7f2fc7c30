#include "report.h"

#include <atomic>
#include <thread>
#include <tuple>
#include <vector>

#include "quor/calendar.h"
#include "gregorian.h"

using namespace quor;

namespace {

auto fields(const CalendarReport& r) {
    return std::tie(r.weekday, r.yearName, r.monthName, r.dayName, r.animal, r.lunarFestival, r.festival,
                    r.solarTerm, r.lunarYear, r.lunarMonth, r.lunarDay, r.yearIsLeap, r.monthIsLeap,
                    r.leapMonthOfYear, r.lunarMonthLength);
}

}  // namespace

bool CalendarReport::operator==(const CalendarReport& other) const { return fields(*this) == fields(other); }

bool CalendarReport::isEmpty() const { return *this == CalendarReport{}; }

std::ostream& operator<<(std::ostream& out, const CalendarReport& r) {
    return out << "{lunar " << r.lunarYear << '-' << r.lunarMonth << '-' << r.lunarDay << " leap " << r.monthIsLeap
               << ", yearIsLeap " << r.yearIsLeap << ", leapMonthOfYear " << r.leapMonthOfYear
               << ", lunarMonthLength " << r.lunarMonthLength << ", festival bytes " << r.festival.size() << '}';
}

bool HoroscopeReport::operator==(const HoroscopeReport& other) const {
    return std::tie(sunCn, sunEn, moonCn, moonEn) == std::tie(other.sunCn, other.sunEn, other.moonCn, other.moonEn);
}

std::ostream& operator<<(std::ostream& out, const HoroscopeReport& r) {
    return out << "{sun " << r.sunEn << ", moon " << r.moonEn << '}';
}

std::ostream& operator<<(std::ostream& out, const Date& d) {
    return out << d.year << '-' << d.month << '-' << d.day;
}

CalendarReport quorCalendar(std::int32_t year, std::int32_t month, std::int32_t day) {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], solarTerm[QUOR_SOLAR_TERM_SIZE];
    unsigned char yearIsLeap = 0, monthIsLeap = 0;
    CalendarReport r;
    QuorCalendar(year, month, day, weekday, &r.lunarYear, &r.lunarMonth, &r.lunarDay, yearName, monthName, dayName,
                 animal, lunarFestival, festival, solarTerm, &yearIsLeap, &monthIsLeap, &r.leapMonthOfYear,
                 &r.lunarMonthLength);
    r.weekday = weekday;
    r.yearName = yearName;
    r.monthName = monthName;
    r.dayName = dayName;
    r.animal = animal;
    r.lunarFestival = lunarFestival;
    r.festival = festival;
    r.solarTerm = solarTerm;
    r.yearIsLeap = yearIsLeap;
    r.monthIsLeap = monthIsLeap;
    return r;
}

HoroscopeReport quorHoroscope(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                              std::int32_t minute) {
    char sunCn[QUOR_SIGN_CN_SIZE], sunEn[QUOR_SIGN_EN_SIZE], moonCn[QUOR_SIGN_CN_SIZE], moonEn[QUOR_SIGN_EN_SIZE];
    QuorHoroscope(year, month, day, hour, minute, sunCn, sunEn, moonCn, moonEn);
    return HoroscopeReport{sunCn, sunEn, moonCn, moonEn};
}

void forEachDate(Date first, Date last, const std::function<void(const Date&)>& visit) {
    const std::int64_t end = gregorian::daysFromCivil(last.year, last.month, last.day);
    for (std::int64_t days = gregorian::daysFromCivil(first.year, first.month, first.day); days <= end; ++days) {
        const gregorian::Date date = gregorian::civilFromDays(days);
        visit(Date{static_cast<std::int32_t>(date.year), date.month, date.day});
    }
}

int disagreementsAcrossThreads(int threads, std::size_t count, const std::function<bool(std::size_t)>& agrees) {
    std::atomic<int> disagreements{0};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        running.emplace_back([&, t] {
            for (std::size_t i = 0; i < count; ++i) {
                if (!agrees((i + t * count / threads) % count)) ++disagreements;
            }
        });
    }
    for (std::thread& thread : running) thread.join();
    return disagreements;
}
