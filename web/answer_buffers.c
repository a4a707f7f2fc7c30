/*
 * The library's answers for JavaScript: one buffer for each output, allocated
 * once with the module, and a table of where each field lies so that the
 * wrapper never hard-codes an offset. The wrapper reads the numbers as 32-bit
 * words and the texts as NUL-terminated bytes: GBK from the two classic
 * exports, UTF-8 from the true calendar.
 */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "Calendar.h"
#include "Quortruecalendar.h"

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

static QuorSolarTerm solarTermsAnswer[24];
static int32_t gregorianAnswer[3]; /* year, month, day */

/* Byte offsets inside QuorSolarTerm (index, utcSeconds, name), then its size. */
static const int32_t solarTermOffsets[] = {
    offsetof(QuorSolarTerm, index),
    offsetof(QuorSolarTerm, utcSeconds),
    offsetof(QuorSolarTerm, name),
    sizeof(QuorSolarTerm),
};

const int32_t* solarTermLayout(void) { return solarTermOffsets; }
QuorSolarTerm* solarTermsBuffer(void) { return solarTermsAnswer; }
int32_t* gregorianBuffer(void) { return gregorianAnswer; }

/* The 24 solar terms of a year into the solar terms buffer. */
int32_t solarTerms(int32_t year) { return QuorSolarTerms(year, solarTermsAnswer); }

/* The Gregorian date of a lunar date into the Gregorian buffer. */
int32_t lunarToGregorian(int32_t lunarYear, int32_t lunarMonth, int32_t isLeapMonth, int32_t lunarDay) {
    return QuorLunarToGregorian(lunarYear, lunarMonth, isLeapMonth, lunarDay, &gregorianAnswer[0],
                                &gregorianAnswer[1], &gregorianAnswer[2]);
}

/* Lunar anniversaries: at most two a year, so the buffer holds any range of
 * the calendar. Each entry is eight 32-bit words: year, month, day,
 * lunarYear, lunarMonth, lunarDay, isLeapMonth, placement. */
#define ANNIVERSARY_CAPACITY (2 * (QUOR_TRUE_LAST_YEAR - QUOR_TRUE_FIRST_YEAR + 1))
_Static_assert(sizeof(QuorAnniversary) == 8 * sizeof(int32_t), "eight words an entry");
static QuorAnniversary anniversariesAnswer[ANNIVERSARY_CAPACITY];
static int32_t anniversaryCountAnswer;
QuorAnniversary* anniversariesBuffer(void) { return anniversariesAnswer; }
int32_t anniversaryCount(void) { return anniversaryCountAnswer; }
/* The occurrences of a lunar date in lunar years firstYear .. lastYear into
 * the anniversaries buffer, their number in anniversaryCount(); QUOR_TRUE_OK
 * or the error. */
int32_t lunarAnniversaries(int32_t lunarYear, int32_t lunarMonth, int32_t isLeapMonth, int32_t lunarDay,
                           int32_t leapRule, int32_t day30Rule, int32_t eveRule, int32_t firstYear,
                           int32_t lastYear) {
    return QuorLunarAnniversaries(lunarYear, lunarMonth, isLeapMonth, lunarDay, leapRule, day30Rule, eveRule,
                                  firstYear, lastYear, anniversariesAnswer, ANNIVERSARY_CAPACITY,
                                  &anniversaryCountAnswer);
}

/* The wrapper reads the note word by word (TextReader.name): it begins at a
   4-byte boundary, and the library clears the bytes after its end. */
_Static_assert(offsetof(QuorTrueDayUncertainty, note) % 4 == 0, "the note at a word boundary");

/* A schedule the caller hands over as text: written into the text buffer,
   parsed into the schedule buffer, used by trueDayAnswer (day_answer.cpp) when
   `withSchedule` is 1. */
#define SCHEDULE_TEXT_CAPACITY 65536
static char scheduleText[SCHEDULE_TEXT_CAPACITY];
static _Alignas(8) unsigned char scheduleAnswer[QUOR_HOLIDAY_SCHEDULE_SIZE];
static int32_t scheduleErrorLineAnswer;
static char scheduleErrorMessageAnswer[128];

char* scheduleTextBuffer(void) { return scheduleText; }
void* scheduleBuffer(void) { return scheduleAnswer; }
int32_t scheduleTextCapacity(void) { return SCHEDULE_TEXT_CAPACITY; }
int32_t scheduleErrorLine(void) { return scheduleErrorLineAnswer; }
char* scheduleErrorMessage(void) { return scheduleErrorMessageAnswer; }

/* Parses the first `length` bytes of the text buffer; QUOR_TRUE_OK, or the
   error with its line and message in their buffers (the schedule buffer then
   holds no schedule). */
int32_t parseSchedule(int32_t length) {
    if (length < 0 || length > SCHEDULE_TEXT_CAPACITY) return QUOR_TRUE_BAD_ARGUMENT;
    return QuorParseHolidaySchedule(scheduleText, length, scheduleAnswer, &scheduleErrorLineAnswer,
                                    scheduleErrorMessageAnswer);
}

/* Years, months and the sun sign: the answers of QuorTrueLunarYear,
 * QuorTrueMonth and QuorTrueSunSign, each in its own buffer. The layouts
 * list the offsets of the fields in the order the header declares them, then
 * the structure's size. */
static QuorLunarYear lunarYearAnswer;
static QuorTrueDay trueMonthAnswer[31];
static int32_t trueMonthCount;
static QuorSign sunSignAnswer;

static const int32_t lunarYearOffsets[] = {
    offsetof(QuorLunarYear, lunarYear),    offsetof(QuorLunarYear, newYearYear),
    offsetof(QuorLunarYear, newYearMonth), offsetof(QuorLunarYear, newYearDay),
    offsetof(QuorLunarYear, days),         offsetof(QuorLunarYear, leapMonth),
    offsetof(QuorLunarYear, monthCount),   offsetof(QuorLunarYear, cycle),
    offsetof(QuorLunarYear, name),         offsetof(QuorLunarYear, animal),
    offsetof(QuorLunarYear, months),       sizeof(QuorLunarYear),
};
static const int32_t lunarMonthOffsets[] = {
    offsetof(QuorLunarMonth, month),      offsetof(QuorLunarMonth, isLeapMonth),
    offsetof(QuorLunarMonth, days),       offsetof(QuorLunarMonth, firstYear),
    offsetof(QuorLunarMonth, firstMonth), offsetof(QuorLunarMonth, firstDay),
    offsetof(QuorLunarMonth, name),       sizeof(QuorLunarMonth),
};
static const int32_t signOffsets[] = {
    offsetof(QuorSign, number),
    offsetof(QuorSign, chinese),
    offsetof(QuorSign, english),
    sizeof(QuorSign),
};

const int32_t* lunarYearLayout(void) { return lunarYearOffsets; }
const int32_t* lunarMonthLayout(void) { return lunarMonthOffsets; }
const int32_t* signLayout(void) { return signOffsets; }
int32_t trueDaySize(void) { return (int32_t)sizeof(QuorTrueDay); }
QuorLunarYear* lunarYearBuffer(void) { return &lunarYearAnswer; }
QuorTrueDay* trueMonthBuffer(void) { return trueMonthAnswer; }
int32_t* trueMonthCountBuffer(void) { return &trueMonthCount; }
QuorSign* sunSignBuffer(void) { return &sunSignAnswer; }

int32_t lunarYear(int32_t year) { return QuorTrueLunarYear(year, &lunarYearAnswer); }
int32_t trueMonth(int32_t year, int32_t month) { return QuorTrueMonth(year, month, trueMonthAnswer, &trueMonthCount); }

/* The instant as a double (whole seconds, exact up to 2^53), so that
 * JavaScript needs no BigInt; a value that is not a whole number in the
 * 64-bit range is a bad argument. */
int32_t sunSign(double utcSeconds) {
    if (!(utcSeconds >= -9.2e18 && utcSeconds <= 9.2e18) || utcSeconds != (double)(int64_t)utcSeconds) {
        return QUOR_TRUE_BAD_ARGUMENT;
    }
    return QuorTrueSunSign((int64_t)utcSeconds, &sunSignAnswer);
}

/* Whether the day of a month's beginning or of a term is uncertain on a
 * date: the flag and the note of QuorTrueDayUncertaintyReport, at the
 * offsets the layout lists (isUncertain, note). */
static QuorTrueDayUncertainty uncertaintyAnswer;
static const int32_t uncertaintyOffsets[] = {
    offsetof(QuorTrueDayUncertainty, isUncertain),
    offsetof(QuorTrueDayUncertainty, note),
};
const int32_t* uncertaintyLayout(void) { return uncertaintyOffsets; }
QuorTrueDayUncertainty* uncertaintyBuffer(void) { return &uncertaintyAnswer; }
