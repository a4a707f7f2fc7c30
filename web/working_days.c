/*
 * Working days and holiday blocks for JavaScript: the answers of
 * quor/work_calendar.h into buffers of their own, with the caller's schedule
 * of answer_buffers.c when `withSchedule` is 1, and a table of where each
 * field of a block lies so that the wrapper never hard-codes an offset.
 */
#include <stddef.h>
#include <stdint.h>

#include "Quortruecalendar.h"

void* scheduleBuffer(void); /* answer_buffers.c */

#define MOST_BLOCKS 16 /* a year of the built-in notices and the regulation has at most 8 */

static QuorCivilDate dateAnswer;
static QuorDayCounts countsAnswer;
static QuorHolidayBlock blockAnswers[MOST_BLOCKS];
static int32_t blockCountAnswer;

static const int32_t blockLayout[] = {
    offsetof(QuorHolidayBlock, first),        offsetof(QuorHolidayBlock, last),
    offsetof(QuorHolidayBlock, length),       offsetof(QuorHolidayBlock, holidayCount),
    offsetof(QuorHolidayBlock, source),       offsetof(QuorHolidayBlock, noticeYear),
    offsetof(QuorHolidayBlock, makeUpCount),  offsetof(QuorHolidayBlock, makeUpDays),
    offsetof(QuorHolidayBlock, holidayNames), offsetof(QuorHolidayBlock, noticeTitle),
    offsetof(QuorHolidayBlock, noticeUrl),    offsetof(QuorHolidayBlock, sourceNoteText),
    sizeof(QuorHolidayBlock),
};

static const void* scheduleOf(int32_t withSchedule) { return withSchedule ? scheduleBuffer() : NULL; }

/* A date as the wrapper keys its dates, (year * 12 + month - 1) * 31 + day - 1:
   above 0 for every served day, so that one returned number carries a date
   or (0 and below) what stands in for one. */
static int32_t dateKey(QuorCivilDate date) { return (date.year * 12 + date.month - 1) * 31 + date.day - 1; }

const int32_t* holidayBlockLayout(void) { return blockLayout; }
QuorCivilDate* workDateBuffer(void) { return &dateAnswer; }
QuorDayCounts* workCountsBuffer(void) { return &countsAnswer; }
QuorHolidayBlock* holidayBlocksBuffer(void) { return blockAnswers; }
int32_t holidayBlockCount(void) { return blockCountAnswer; }

/* 1 for a working (trading) day, 0 for another served day, -1 for a day not served. */
int32_t isWorkingDay(int32_t year, int32_t month, int32_t day, int32_t calendar, int32_t withSchedule) {
    int32_t working = 0;
    const int32_t status = QuorIsWorkingDay(year, month, day, calendar, scheduleOf(withSchedule), &working);
    return status == QUOR_TRUE_OK ? working : -1;
}

/* The key of the answer (also in workDateBuffer), or minus the status. */
int32_t addWorkingDays(int32_t year, int32_t month, int32_t day, int32_t count, int32_t calendar,
                       int32_t withSchedule) {
    const int32_t status = QuorAddWorkingDays(year, month, day, count, calendar, scheduleOf(withSchedule), &dateAnswer);
    return status == QUOR_TRUE_OK ? dateKey(dateAnswer) : -status;
}

int32_t countDays(int32_t firstYear, int32_t firstMonth, int32_t firstDay, int32_t lastYear, int32_t lastMonth,
                  int32_t lastDay, int32_t calendar, int32_t withSchedule) {
    const QuorCivilDate first = {firstYear, firstMonth, firstDay}, last = {lastYear, lastMonth, lastDay};
    return QuorCountDays(&first, &last, calendar, scheduleOf(withSchedule), &countsAnswer);
}

int32_t countDaysOfMonth(int32_t year, int32_t month, int32_t calendar, int32_t withSchedule) {
    return QuorCountDaysOfMonth(year, month, calendar, scheduleOf(withSchedule), &countsAnswer);
}

/* The key of the first day of the date's block (the block in holidayBlocksBuffer),
   0 for a day in no block, or minus the status. */
int32_t holidayBlockOf(int32_t year, int32_t month, int32_t day, int32_t withSchedule) {
    const int32_t status = QuorHolidayBlockOf(year, month, day, scheduleOf(withSchedule), &blockAnswers[0]);
    if (status != QUOR_TRUE_OK) return -status;
    return blockAnswers[0].length == 0 ? 0 : dateKey(blockAnswers[0].first);
}

int32_t nextHolidayBlock(int32_t year, int32_t month, int32_t day, int32_t withSchedule) {
    return QuorNextHolidayBlock(year, month, day, scheduleOf(withSchedule), &blockAnswers[0]);
}

int32_t holidayBlocksOfYear(int32_t year, int32_t withSchedule) {
    return QuorHolidayBlocksOfYear(year, scheduleOf(withSchedule), blockAnswers, MOST_BLOCKS, &blockCountAnswer);
}
