// What the calendar library says about one day, asked through its public C
// interface, and the Chinese names the program writes for lunar dates.
#ifndef CLI_DAYFACTS_H
#define CLI_DAYFACTS_H

#include <cstdint>
#include <string>
#include <vector>

#include "Dates.h"

// QuorCalendar's report: the texts as the library wrote them (GBK).
struct DayFacts {
    Date date{};
    std::string weekdayText, yearName, monthName, dayName, animalName, lunarFestivalText, festivalText,
        solarTermText;
    std::int32_t lunarYear = 0, lunarMonth = 0, lunarDay = 0;
    bool yearIsLeap = false, monthIsLeap = false;
    std::int32_t leapMonthOfYear = 0, lunarMonthLength = 0;
    // The stem-branch name of the lunar year itself. yearName changes at the
    // Start of Spring (立春), which may fall before or after the lunar new year.
    std::string lunarYearName;
};

struct HoroscopeFacts {
    std::string sunSignCn, sunSignEn, moonSignCn, moonSignEn;  // Chinese names in GBK
};

// The library's reports for dates the program has checked. The library's
// empty state is not a report: it throws std::runtime_error.
DayFacts reportOf(Date date);
HoroscopeFacts horoscopeOf(Date birthDate, int hour, int minute);
// The reports of the days of a month that the calendar serves, in order.
std::vector<DayFacts> servedDaysOf(YearMonth month);

// Gregorian festivals are separated (and ended) by single blanks.
std::string festivalsWithoutTrailingBlank(const std::string& festivalText);
std::string firstFestival(const std::string& festivalText);

// Traditional names, UTF-8: 正月 二月 … 十月 冬月 腊月, 闰 before a leap month;
// 初一 … 初十 十一 … 十九 二十 廿一 … 廿九 三十.
std::string lunarMonthText(int month, bool isLeap);
std::string lunarDayText(int day);
// 日 一 二 三 四 五 六 for weekdays 0 (Sunday) .. 6.
std::string weekdayLabel(int weekday);

#endif  // CLI_DAYFACTS_H
