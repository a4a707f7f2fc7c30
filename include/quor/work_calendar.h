/*
 * Working-day arithmetic and holiday blocks for programs in any language that
 * can call C: whether a served day (1900-01-31 .. 2300-12-31) is worked, a
 * date plus or minus N working days, the working days and days off between
 * two dates, of a month or a year, and the blocks of days off as the notices
 * state them ("春节：2月15日至23日放假调休，共9天"). Every function takes the
 * same `schedule` as QuorDayKindOf: a buffer QuorParseHolidaySchedule filled,
 * or NULL for the built-in notices and the regulation. Two calendars:
 * QUOR_WORK_OFFICES, the working days of offices (make-up Saturdays worked),
 * and QUOR_WORK_EXCHANGES, the trading days of the Shanghai and Shenzhen
 * stock exchanges (Monday to Friday except every day off; none before
 * 1990-12-19). Texts are UTF-8. No function allocates, throws or keeps state.
 * Included by quor/holidays.h.
 */
#ifndef QUOR_WORK_CALENDAR_H
#define QUOR_WORK_CALENDAR_H

#include <stdint.h>

#include "Calendar.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QUOR_WORK_OFFICES 0
#define QUOR_WORK_EXCHANGES 1

typedef struct QuorCivilDate {
    int32_t year;
    int32_t month; /* 1 .. 12 */
    int32_t day;   /* 1 .. 31 */
} QuorCivilDate;

/* The days from one date to another, both included. */
typedef struct QuorDayCounts {
    int32_t days;
    int32_t workingDays; /* worked (traded) in the calendar */
    int32_t daysOff;     /* off for a holiday: 法定节假日 and 调休休息日 */
    int32_t restDays;    /* not worked: days off and weekends (days - workingDays) */
} QuorDayCounts;

/* A block of days off: a run of days not worked holding at least one day off
   for a holiday, weekends inside it or joined to it included. */
typedef struct QuorHolidayBlock {
    QuorCivilDate first;
    QuorCivilDate last;
    int32_t length;        /* days, first and last included; 0: no block */
    int32_t holidayCount;  /* 1 or 2 (中秋节 and 国庆节 in one block) */
    int32_t holidays[2];   /* QuorDayKind.holiday numbers, in order */
    int32_t source;        /* QUOR_DAY_SOURCE_NOTICE, or QUOR_DAY_SOURCE_REGULATION (provisional) */
    int32_t noticeYear;    /* 0 for the regulation's */
    int32_t makeUpCount;   /* 0 .. 4 */
    QuorCivilDate makeUpDays[4]; /* 调休上班日 of the block, ascending */
    char holidayNames[48];       /* "春节"; "中秋节、国庆节" */
    char noticeTitle[192];       /* empty for none */
    char noticeUrl[256];         /* empty for none */
    int32_t sourceNote;          /* QUOR_DAY_NOTE_*, of the first day (QuorDayKind.sourceNote) */
    char sourceNoteText[48];     /* "按放假办法推算，尚无通知"; empty for a notice's */
} QuorHolidayBlock;

/* *isWorking: 1 for a working (trading) day, 0 otherwise. */
QUOR_API int32_t QUOR_CALL QuorIsWorkingDay(int32_t year, int32_t month, int32_t day, int32_t calendar,
                                            const void* schedule, int32_t* isWorking) QUOR_NOEXCEPT;

/* The working day `count` working days after the date (before it for a
   negative count), the date itself not counted: 1 is the next working day,
   -1 the previous one, 0 the date itself when worked, else the next one.
   QUOR_TRUE_OUT_OF_RANGE when the date or the answer is not served. */
QUOR_API int32_t QUOR_CALL QuorAddWorkingDays(int32_t year, int32_t month, int32_t day, int32_t count,
                                              int32_t calendar, const void* schedule,
                                              QuorCivilDate* out) QUOR_NOEXCEPT;

/* The counts from `first` to `last`, both included; QUOR_TRUE_BAD_ARGUMENT
   when `last` is before `first`. */
QUOR_API int32_t QUOR_CALL QuorCountDays(const QuorCivilDate* first, const QuorCivilDate* last, int32_t calendar,
                                         const void* schedule, QuorDayCounts* out) QUOR_NOEXCEPT;

/* The counts of a month (1 .. 12) or, for month 0, of the whole year. */
QUOR_API int32_t QUOR_CALL QuorCountDaysOfMonth(int32_t year, int32_t month, int32_t calendar,
                                                const void* schedule, QuorDayCounts* out) QUOR_NOEXCEPT;

/* The block a served day lies in; out->length is 0 when it lies in none. */
QUOR_API int32_t QUOR_CALL QuorHolidayBlockOf(int32_t year, int32_t month, int32_t day, const void* schedule,
                                              QuorHolidayBlock* out) QUOR_NOEXCEPT;

/* The block under way on a served day, or else the next to begin;
   out->length is 0 when none begins by 2300-12-31. */
QUOR_API int32_t QUOR_CALL QuorNextHolidayBlock(int32_t year, int32_t month, int32_t day, const void* schedule,
                                                QuorHolidayBlock* out) QUOR_NOEXCEPT;

/* The blocks that end in a year, in order, into `out` (`capacity` entries);
   *count says how many there are. QUOR_TRUE_BUFFER_TOO_SMALL (with *count)
   when they do not fit (the built-in notices and the regulation give at most
   8 a year). */
QUOR_API int32_t QUOR_CALL QuorHolidayBlocksOfYear(int32_t year, const void* schedule, QuorHolidayBlock* out,
                                                   int32_t capacity, int32_t* count) QUOR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* QUOR_WORK_CALENDAR_H */
