/*
 * The almanac (黄历) of a day of the true calendar, for programs in any
 * language that can call C: what a Chinese calendar prints under each day of
 * 1900-01-31 .. 2300-12-31 and its twelve two-hour periods (docs/almanac.md).
 * Texts are UTF-8, NUL-terminated, in fixed arrays of the structures below.
 * Exported by the shared library (not by the Windows Calendar.dll, whose
 * export table is fixed).
 *
 * QuorAlmanacReport returns QUOR_TRUE_OK or an error (quor/true_calendar.h)
 * and writes its output only on QUOR_TRUE_OK. It does not allocate, throw or
 * keep state. The layouts are fixed, the same on every platform (every field
 * 4-byte aligned); the library checks every size and offset when it is
 * compiled.
 */
#ifndef QUOR_ALMANAC_H
#define QUOR_ALMANAC_H

#include <stdint.h>

#include "quor/true_calendar.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Directions, as the almanac names them ("正北" .. "西北"). */
#define QUOR_NORTH 0
#define QUOR_NORTH_EAST 1
#define QUOR_EAST 2
#define QUOR_SOUTH_EAST 3
#define QUOR_SOUTH 4
#define QUOR_SOUTH_WEST 5
#define QUOR_WEST 6
#define QUOR_NORTH_WEST 7

/* Where 福神 stands: by the verse 甲乙东南是福神, or by the pairs of stems 甲己正北. */
#define QUOR_FORTUNE_BY_VERSE 0
#define QUOR_FORTUNE_BY_STEM_PAIRS 1

/* One two-hour period (时辰): 子 is 00:00 .. 00:59 of the day (the next day's 子 begins at 23:00). */
typedef struct QuorAlmanacHour {
    int32_t cycle;        /* its sixty-cycle name, 0 = 甲子; its branch (cycle % 12) is the period */
    int32_t spirit;       /* 黄道黑道十二神: 0 = 青龙 .. 11 = 勾陈 */
    int32_t isYellowPath; /* 1 for 黄道, 0 for 黑道 */
    int32_t naYin;        /* 纳音 0 .. 29, 0 = 海中金 */
    char name[8];         /* "甲子" */
    char spiritName[8];   /* "青龙" */
    char naYinName[12];   /* "海中金" */
} QuorAlmanacHour;        /* 44 bytes */

typedef struct QuorAlmanacDay {
    int32_t year, month, day;
    int32_t officer;        /* 建除十二神: 0 = 建 .. 11 = 闭 */
    int32_t spirit;         /* 黄道黑道十二神 of the day: 0 = 青龙 .. 11 = 勾陈 */
    int32_t isYellowPath;   /* 1 for 黄道 */
    int32_t mansion;        /* 二十八宿: 0 = 角 .. 27 = 轸 */
    int32_t isMansionLucky; /* 1 for 吉 */
    int32_t clash;          /* 冲: the sixty-cycle name the day clashes with, 0 = 甲子 */
    int32_t sha;            /* 煞: QUOR_NORTH .. */
    int32_t joyGod, fortuneGod, wealthGod, yangNoble, yinNoble; /* 喜神, 福神, 财神, 阳贵神, 阴贵神: QUOR_NORTH .. */
    int32_t yearStar, monthStar, dayStar;                       /* 九星 1 = 一白 .. 9 = 九紫 */
    char yearName[8], monthName[8], dayName[8]; /* "甲辰": the year's from 立春, the month's from its 节 */
    char officerName[4];     /* "满" */
    char spiritName[8];      /* "金匮" */
    char mansionName[4];     /* "氐" */
    char mansionLuminary[4]; /* 七政: "土" */
    char clashName[8];       /* "戊戌" */
    char clashAnimal[4];     /* "狗" */
    char shaName[8];         /* "正南" */
    char pengZuStem[28];     /* "甲不开仓财物耗散" */
    char pengZuBranch[28];   /* "辰不哭泣必主重丧" */
    char yearNaYin[12], monthNaYin[12], dayNaYin[12];
    char fetusSpirit[20]; /* 胎神占方: "占门栖房内东" */
    char joyGodName[8], fortuneGodName[8], wealthGodName[8], yangNobleName[8], yinNobleName[8];
    char yearStarName[8], monthStarName[8], dayStarName[8]; /* "三碧" */
    QuorAlmanacHour hours[12];                              /* 子 .. 亥 */
} QuorAlmanacDay;                                           /* 840 bytes */

/* The almanac of a Gregorian date of 1900-01-31 .. 2300-12-31.
 * QUOR_TRUE_OUT_OF_RANGE: another date, or not a real one;
 * QUOR_TRUE_BAD_ARGUMENT: report NULL, or fortuneSchool not QUOR_FORTUNE_BY_... */
QUOR_API int32_t QUOR_CALL QuorAlmanacReport(int32_t year, int32_t month, int32_t day, int32_t fortuneSchool,
                                             QuorAlmanacDay* report) QUOR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* QUOR_ALMANAC_H */
