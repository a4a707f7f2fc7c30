/*
 * Days off and working days in mainland China, for programs in any language
 * that can call C: what each served day (1900-01-31 .. 2300-12-31) is for
 * work, from the State Council's yearly notices where one is known, from the
 * holiday regulation in force for other years (provisional), or from a
 * schedule in the same text format that the caller parses into a buffer of
 * its own. Texts are UTF-8. No function allocates, throws or keeps state.
 * Included by quor/true_calendar.h (and so by Quortruecalendar.h).
 */
#ifndef QUOR_HOLIDAYS_H
#define QUOR_HOLIDAYS_H

#include <stdint.h>

#include "Calendar.h"

#ifdef __cplusplus
extern "C" {
#endif

/* QuorDayKind.kind */
#define QUOR_DAY_WORKING_DAY 0       /* 工作日 */
#define QUOR_DAY_WEEKEND 1           /* 周末: a rest day of the working week of the time */
#define QUOR_DAY_STATUTORY_HOLIDAY 2 /* 法定节假日 */
#define QUOR_DAY_REST_DAY 3          /* 调休休息日: moved by a notice, weekends inside the block included */
#define QUOR_DAY_MAKE_UP_WORKDAY 4   /* 调休上班日 */

/* QuorDayKind.holiday: 0 none, 1 元旦, 2 春节, 3 清明节, 4 劳动节, 5 端午节,
   6 中秋节, 7 国庆节, 8 抗战胜利纪念日 (2015-09-03) */

/* QuorDayKind.source */
#define QUOR_DAY_SOURCE_NONE 0       /* before the first holiday regulation (1949-12-23) */
#define QUOR_DAY_SOURCE_NOTICE 1     /* a notice arranges the year */
#define QUOR_DAY_SOURCE_REGULATION 2 /* provisional: computed from the regulation, no notice known */

/* What is said of a day's source beside its kind (QuorDaySourceNote) */
#define QUOR_DAY_NOTE_NONE 0                    /* a notice arranges the year */
#define QUOR_DAY_NOTE_NO_REGULATION 1           /* "1949-12-23 之前无放假办法" */
#define QUOR_DAY_NOTE_REGULATION_OF_THE_TIME 2  /* "按当时放假办法推算": a past year no known notice arranges */
#define QUOR_DAY_NOTE_NO_NOTICE_YET 3           /* "按放假办法推算，尚无通知": after the last known notice's year */

typedef struct QuorDayKind {
    int32_t kind;
    int32_t holiday;
    int32_t source;
    int32_t noticeYear;     /* the year of the notice that moved or named the day; 0 for none */
    char kindName[16];      /* "法定节假日", "调休休息日", "调休上班日", "周末", "工作日" */
    char holidayName[24];   /* "春节"; empty for none */
    char noticeTitle[192];  /* the notice's title; empty for none */
    char noticeUrl[256];    /* where the notice is published; empty for none */
} QuorDayKind;

/* A buffer that holds a parsed schedule: QUOR_HOLIDAY_SCHEDULE_SIZE bytes,
   aligned to 8, for up to 64 notices and some 8,000 days (fewer with long
   titles). It holds a copy of what it needs and no pointer: the text may be
   freed once parsed, and the buffer copied or moved with memcpy. */
#define QUOR_HOLIDAY_SCHEDULE_SIZE 65536

/* The kind of a served day. `schedule` is a buffer QuorParseHolidaySchedule
   filled, or NULL: the caller's schedule decides the years it arranges and
   the days it lists, the built-in notices and the regulation the others.
   QUOR_TRUE_BAD_ARGUMENT for a null `out` or a buffer that holds no schedule. */
QUOR_API int32_t QUOR_CALL QuorDayKindOf(int32_t year, int32_t month, int32_t day, const void* schedule,
                                         QuorDayKind* out) QUOR_NOEXCEPT;

/* What is said beside the kind of a day of `year` whose kind comes from
   `source` (QUOR_DAY_SOURCE_*), as QuorDayKindOf writes it: for a holiday
   block, say, its first day's source and year. QUOR_TRUE_BAD_ARGUMENT for
   another source or a null `note` or `text` (48 bytes). */
QUOR_API int32_t QUOR_CALL QuorDaySourceNote(int32_t source, int32_t year, int32_t* note,
                                             char text[48]) QUOR_NOEXCEPT;

/* Parses `length` bytes of schedule text (the format of the library's
   notices.txt) into `buffer` (QUOR_HOLIDAY_SCHEDULE_SIZE bytes). The text is
   UTF-8 of at most 1 MiB (longer is refused unread), lines ending in LF or
   CRLF, no control character but tab; a leading byte-order mark is skipped.
   On an error
   returns QUOR_TRUE_BAD_ARGUMENT, sets *errorLine (1-based; 0 when no line is
   at fault) and errorMessage (128 bytes, UTF-8), and the buffer holds no
   schedule: nothing is half-loaded. A null buffer or text is
   QUOR_TRUE_BAD_ARGUMENT with line 0. */
QUOR_API int32_t QUOR_CALL QuorParseHolidaySchedule(const char* text, int32_t length, void* buffer,
                                                    int32_t* errorLine, char errorMessage[128]) QUOR_NOEXCEPT;

/* The traditional marks of a served day, from the true calendar's terms and
   day names; texts empty where the day has no such mark. */
typedef struct QuorDayMarks {
    int32_t fuPeriod;       /* 三伏: 1 初伏, 2 中伏, 3 末伏, 0 none */
    int32_t fuDay;          /* the day of the 伏, from 1 */
    int32_t nine;           /* 数九: 1 一九 .. 9 九九, 0 none */
    int32_t nineDay;        /* the day of the nine, 1 .. 9 */
    int32_t pentad;         /* 候: 0 (小寒's first, 雁北乡) .. 71 (冬至's third, 水泉动) */
    int32_t pentadDay;      /* the day of the pentad, from 1 */
    char fuName[8];         /* "初伏" */
    char nineName[8];       /* "二九" */
    char sheDay[8];         /* 社日: "春社", "秋社" */
    char plumRain[8];       /* "入梅", "出梅" */
    char pentadOrdinal[8];  /* "初候", "二候", "三候" */
    char pentadName[28];    /* "蜩始鸣"; the longest is 天气上升地气下降 (24 bytes) */
} QuorDayMarks;

QUOR_API int32_t QUOR_CALL QuorDayMarksOf(int32_t year, int32_t month, int32_t day,
                                          QuorDayMarks* out) QUOR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#include "quor/work_calendar.h" /* working-day arithmetic and holiday blocks */

#endif /* QUOR_HOLIDAYS_H */
