// The library's C boundary: each export checks its domain, computes a report
// and writes every output. Nothing here allocates or throws.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "quor/calendar.h"
#include "day_report.h"
#include "sexagenary.h"
#include "signs.h"
#include "solar_terms.h"
#include "text.h"

using namespace quor;

namespace {

using text::copyWithNul;
using text::Encoding;

static_assert(text::longest(kWeekdayNames, Encoding::Gbk) < QUOR_WEEKDAY_TEXT_SIZE);
static_assert(text::longest(sexagenary::kAnimals, Encoding::Gbk) < QUOR_ANIMAL_NAME_SIZE);
static_assert(text::longest(solarterms::kTermNames, Encoding::Gbk) < QUOR_SOLAR_TERM_SIZE);
static_assert(festivals::kGbkFestivalTextSize == QUOR_FESTIVAL_TEXT_SIZE);
static_assert([] {
    for (const festivals::LunarFestival& festival : festivals::kLunarFestivals) {
        if (text::length(festival.name.gbk) >= QUOR_LUNAR_FESTIVAL_SIZE) return false;
    }
    return true;
}());
static_assert([] {
    for (const signs::Sign& sign : signs::kSigns) {
        if (text::length(sign.chinese.gbk) >= QUOR_SIGN_CN_SIZE || text::length(sign.english) >= QUOR_SIGN_EN_SIZE) {
            return false;
        }
    }
    return true;
}());

// A stem-branch name in GBK: two characters of two bytes each, and the NUL.
static_assert(text::longest(sexagenary::kStems, Encoding::Gbk) == 2 &&
              text::longest(sexagenary::kBranches, Encoding::Gbk) == 2);
static_assert(QUOR_CYCLICAL_NAME_SIZE == 5);

void writeCyclicalName(char* destination, std::int64_t cycle) {
    std::memcpy(destination, sexagenary::cyclicalNameText<Encoding::Gbk>(cycle).data(), QUOR_CYCLICAL_NAME_SIZE);
}

void writeCalendar(const engine::Day& report, char* weekdayText, std::int32_t* lunarYear,
                   std::int32_t* lunarMonth, std::int32_t* lunarDay, char* yearName, char* monthName, char* dayName,
                   char* animalName, char* lunarFestivalText, char* festivalText, char* solarTermText,
                   unsigned char* yearIsLeap, unsigned char* monthIsLeap, std::int32_t* leapMonthOfYear,
                   std::int32_t* lunarMonthLength) {
    copyWithNul(weekdayText, kWeekdayNames[report.weekday].gbk);
    *lunarYear = report.lunar.year;
    *lunarMonth = report.lunar.month;
    *lunarDay = report.lunar.day;
    writeCyclicalName(yearName, report.yearCycle);
    writeCyclicalName(monthName, report.monthCycle);
    writeCyclicalName(dayName, report.dayCycle);
    copyWithNul(animalName, sexagenary::animalOf(report.lunar.year).gbk);
    copyWithNul(lunarFestivalText, report.lunarFestival != nullptr ? report.lunarFestival->name.gbk : "");
    text::TextWriter festivalNames(festivalText, QUOR_FESTIVAL_TEXT_SIZE);
    festivals::appendNames(festivalNames, report.festivals, Encoding::Gbk);
    copyWithNul(solarTermText,
                report.solarTerm != engine::kNoSolarTerm ? solarterms::kTermNames[report.solarTerm].gbk : "");
    *yearIsLeap = gregorian::isLeapYear(report.date.year) ? 1 : 0;
    *monthIsLeap = report.lunar.isLeapMonth ? 1 : 0;
    *leapMonthOfYear = report.leapMonthOfYear;
    *lunarMonthLength = report.lunarMonthLength;
}

// The one answer for input the calendar does not serve: every text empty,
// every number and flag 0.
void writeEmptyCalendar(char* weekdayText, std::int32_t* lunarYear, std::int32_t* lunarMonth,
                        std::int32_t* lunarDay, char* yearName, char* monthName, char* dayName, char* animalName,
                        char* lunarFestivalText, char* festivalText, char* solarTermText,
                        unsigned char* yearIsLeap, unsigned char* monthIsLeap, std::int32_t* leapMonthOfYear,
                        std::int32_t* lunarMonthLength) {
    for (char* text : {weekdayText, yearName, monthName, dayName, animalName, lunarFestivalText, festivalText,
                       solarTermText}) {
        text[0] = '\0';
    }
    for (std::int32_t* number : {lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength}) *number = 0;
    *yearIsLeap = 0;
    *monthIsLeap = 0;
}

void writeSign(std::int32_t number, char* chinese, char* english) {
    if (number < 1 || number > signs::kSignCount) {
        chinese[0] = '\0';
        english[0] = '\0';
        return;
    }
    copyWithNul(chinese, signs::kSigns[number - 1].chinese.gbk);
    copyWithNul(english, signs::kSigns[number - 1].english);
}

}  // namespace

extern "C" QUOR_API void QUOR_CALL QuorCalendar(std::int32_t year, std::int32_t month, std::int32_t day,
                                                char* weekdayText, std::int32_t* lunarYear,
                                                std::int32_t* lunarMonth, std::int32_t* lunarDay, char* yearName,
                                                char* monthName, char* dayName, char* animalName,
                                                char* lunarFestivalText, char* festivalText, char* solarTermText,
                                                unsigned char* yearIsLeap, unsigned char* monthIsLeap,
                                                std::int32_t* leapMonthOfYear,
                                                std::int32_t* lunarMonthLength) QUOR_NOEXCEPT {
    if (const std::optional<engine::Day> report = classic::dayReport(year, month, day)) {
        writeCalendar(*report, weekdayText, lunarYear, lunarMonth, lunarDay, yearName, monthName, dayName,
                      animalName, lunarFestivalText, festivalText, solarTermText, yearIsLeap, monthIsLeap,
                      leapMonthOfYear, lunarMonthLength);
    } else {
        writeEmptyCalendar(weekdayText, lunarYear, lunarMonth, lunarDay, yearName, monthName, dayName, animalName,
                           lunarFestivalText, festivalText, solarTermText, yearIsLeap, monthIsLeap,
                           leapMonthOfYear, lunarMonthLength);
    }
}

extern "C" QUOR_API void QUOR_CALL QuorHoroscope(std::int32_t year, std::int32_t month, std::int32_t day,
                                                 std::int32_t hour, std::int32_t minute, char* sunSignCn,
                                                 char* sunSignEn, char* moonSignCn, char* moonSignEn) QUOR_NOEXCEPT {
    const signs::Signs found = signs::horoscope(year, month, day, hour, minute);
    writeSign(found.sun, sunSignCn, sunSignEn);
    writeSign(found.moon, moonSignCn, moonSignEn);
}
