#include "Dayfacts.h"

#include <stdexcept>

#include "Calendar.h"

namespace {

// Display numerals of the program, not calendar data: index n is the
// character for n (0 stands for Sunday, 日, in weekday labels).
const char* const kNumerals[11] = {"日", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// The month in which a lunar year's name is always the year's own: past the
// lunar new year (by February 20) and past the Start of Spring (by February 5).
constexpr int kMonthInsideLunarYear = 6;

DayFacts callQuorCalendar(Date date) {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], term[QUOR_SOLAR_TERM_SIZE];
    std::int32_t lunarYear = 0, lunarMonth = 0, lunarDay = 0, leapMonth = 0, monthLength = 0;
    unsigned char yearIsLeap = 0, monthIsLeap = 0;
    QuorCalendar(date.year, date.month, date.day, weekday, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName,
                 dayName, animal, lunarFestival, festival, term, &yearIsLeap, &monthIsLeap, &leapMonth, &monthLength);
    DayFacts facts;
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
    return facts;
}

// The library's empty state: a served date always has a lunar year.
bool isEmptyReport(const DayFacts& facts) { return facts.lunarYear == 0 || facts.weekdayText.empty(); }

}  // namespace

DayFacts reportOf(Date date) {
    DayFacts facts = callQuorCalendar(date);
    if (isEmptyReport(facts)) throw std::runtime_error("the calendar library gave no report for " + isoText(date));
    const Date insideLunarYear{facts.lunarYear, kMonthInsideLunarYear, 1};
    const DayFacts yearFacts = callQuorCalendar(insideLunarYear);
    if (isEmptyReport(yearFacts)) {
        throw std::runtime_error("the calendar library gave no report for " + isoText(insideLunarYear));
    }
    facts.lunarYearName = yearFacts.yearName;
    return facts;
}

HoroscopeFacts horoscopeOf(Date birthDate, int hour, int minute) {
    char sunCn[QUOR_SIGN_CN_SIZE], sunEn[QUOR_SIGN_EN_SIZE], moonCn[QUOR_SIGN_CN_SIZE], moonEn[QUOR_SIGN_EN_SIZE];
    QuorHoroscope(birthDate.year, birthDate.month, birthDate.day, hour, minute, sunCn, sunEn, moonCn, moonEn);
    if (sunCn[0] == '\0' || sunEn[0] == '\0' || moonCn[0] == '\0' || moonEn[0] == '\0') {
        throw std::runtime_error("the horoscope library gave no signs for " + isoText(birthDate));
    }
    return HoroscopeFacts{sunCn, sunEn, moonCn, moonEn};
}

std::vector<DayFacts> servedDaysOf(YearMonth month) {
    std::vector<DayFacts> days;
    for (int day = 1; day <= daysInMonth(month); ++day) {
        const Date date{month.year, month.month, day};
        if (isServedDate(date)) days.push_back(reportOf(date));
    }
    return days;
}

std::string festivalsWithoutTrailingBlank(const std::string& festivalText) {
    const std::size_t end = festivalText.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : festivalText.substr(0, end + 1);
}

std::string firstFestival(const std::string& festivalText) { return festivalText.substr(0, festivalText.find(' ')); }

std::string lunarMonthText(int month, bool isLeap) {
    if (month < 1 || month > 12) return std::string();
    std::string text = isLeap ? "闰" : "";
    if (month == 1) return text + "正月";
    if (month == 11) return text + "冬月";
    if (month == 12) return text + "腊月";
    return text + kNumerals[month] + "月";
}

std::string lunarDayText(int day) {
    if (day < 1 || day > 30) return std::string();
    if (day <= 10) return std::string("初") + kNumerals[day];
    if (day < 20) return std::string("十") + kNumerals[day - 10];
    if (day == 20) return "二十";
    if (day < 30) return std::string("廿") + kNumerals[day - 20];
    return "三十";
}

std::string weekdayLabel(int weekday) { return weekday >= 0 && weekday < 7 ? kNumerals[weekday] : ""; }
