// Calls of the C interface gathered into values that tests can compare.
#ifndef TESTS_SUPPORT_REPORT_H
#define TESTS_SUPPORT_REPORT_H

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

struct CalendarReport {
    std::string weekday, yearName, monthName, dayName, animal, lunarFestival, festival, solarTerm;  // GBK
    std::int32_t lunarYear = 0, lunarMonth = 0, lunarDay = 0;
    int yearIsLeap = 0, monthIsLeap = 0;
    std::int32_t leapMonthOfYear = 0, lunarMonthLength = 0;

    bool operator==(const CalendarReport& other) const;
    bool isEmpty() const;  // every text empty, every number and flag 0
};
std::ostream& operator<<(std::ostream& out, const CalendarReport& report);

struct HoroscopeReport {
    std::string sunCn, sunEn, moonCn, moonEn;  // Chinese names in GBK
    bool operator==(const HoroscopeReport& other) const;
};
std::ostream& operator<<(std::ostream& out, const HoroscopeReport& report);

CalendarReport quorCalendar(std::int32_t year, std::int32_t month, std::int32_t day);
HoroscopeReport quorHoroscope(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                              std::int32_t minute);

struct Date {
    std::int32_t year, month, day;
};
std::ostream& operator<<(std::ostream& out, const Date& date);

inline constexpr Date kFirstServed{1900, 1, 31};
inline constexpr Date kLastServed{2050, 12, 31};
inline constexpr int kServedDayCount = 55122;

// Runs `threads` threads at once, each calling agrees(k) for every k in
// [0, count) from its own starting point; returns the calls that disagreed.
int disagreementsAcrossThreads(int threads, std::size_t count, const std::function<bool(std::size_t)>& agrees);

// Calls visit for every date from first to last, inclusive, in order.
void forEachDate(Date first, Date last, const std::function<void(const Date&)>& visit);

#endif  // TESTS_SUPPORT_REPORT_H
