/*
 * The answers of the two exports for JavaScript: one buffer for each output,
 * allocated once with the module, and a table of where each lies so that the
 * wrapper never hard-codes an offset. The wrapper reads the numbers as 32-bit
 * words and the texts as NUL-terminated GBK bytes.
 */
#include <stddef.h>
#include <stdint.h>

#include "Calendar.h"

struct DayAnswer {
    int32_t lunarYear, lunarMonth, lunarDay, leapMonthOfYear, lunarMonthLength;
    unsigned char yearIsLeap, monthIsLeap;
    char weekdayText[QUOR_WEEKDAY_TEXT_SIZE];
    char yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE], dayName[QUOR_CYCLICAL_NAME_SIZE];
    char animalName[QUOR_ANIMAL_NAME_SIZE];
    char lunarFestivalText[QUOR_LUNAR_FESTIVAL_SIZE];
    char festivalText[QUOR_FESTIVAL_TEXT_SIZE];
    char solarTermText[QUOR_SOLAR_TERM_SIZE];
};

struct HoroscopeAnswer {
    char sunSignCn[QUOR_SIGN_CN_SIZE], sunSignEn[QUOR_SIGN_EN_SIZE];
    char moonSignCn[QUOR_SIGN_CN_SIZE], moonSignEn[QUOR_SIGN_EN_SIZE];
};

static struct DayAnswer dayAnswer;
static struct HoroscopeAnswer horoscopeAnswer;

/* Byte offsets inside the answer, in the order of calendar.js's field lists. */
static const int32_t dayOffsets[] = {
    offsetof(struct DayAnswer, lunarYear),         offsetof(struct DayAnswer, lunarMonth),
    offsetof(struct DayAnswer, lunarDay),          offsetof(struct DayAnswer, leapMonthOfYear),
    offsetof(struct DayAnswer, lunarMonthLength),  offsetof(struct DayAnswer, yearIsLeap),
    offsetof(struct DayAnswer, monthIsLeap),       offsetof(struct DayAnswer, weekdayText),
    offsetof(struct DayAnswer, yearName),          offsetof(struct DayAnswer, monthName),
    offsetof(struct DayAnswer, dayName),           offsetof(struct DayAnswer, animalName),
    offsetof(struct DayAnswer, lunarFestivalText), offsetof(struct DayAnswer, festivalText),
    offsetof(struct DayAnswer, solarTermText),
};

static const int32_t horoscopeOffsets[] = {
    offsetof(struct HoroscopeAnswer, sunSignCn),
    offsetof(struct HoroscopeAnswer, sunSignEn),
    offsetof(struct HoroscopeAnswer, moonSignCn),
    offsetof(struct HoroscopeAnswer, moonSignEn),
};

const int32_t* calendarDayLayout(void) { return dayOffsets; }
const int32_t* horoscopeLayout(void) { return horoscopeOffsets; }

/* QuorCalendar's report of one date, in the day answer, whose address it returns. */
struct DayAnswer* calendarDay(int32_t year, int32_t month, int32_t day) {
    struct DayAnswer* a = &dayAnswer;
    QuorCalendar(year, month, day, a->weekdayText, &a->lunarYear, &a->lunarMonth, &a->lunarDay, a->yearName,
                 a->monthName, a->dayName, a->animalName, a->lunarFestivalText, a->festivalText, a->solarTermText,
                 &a->yearIsLeap, &a->monthIsLeap, &a->leapMonthOfYear, &a->lunarMonthLength);
    return a;
}

/* QuorHoroscope's signs for a birth date and time, in the horoscope answer. */
struct HoroscopeAnswer* horoscope(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
    struct HoroscopeAnswer* a = &horoscopeAnswer;
    QuorHoroscope(year, month, day, hour, minute, a->sunSignCn, a->sunSignEn, a->moonSignCn, a->moonSignEn);
    return a;
}
