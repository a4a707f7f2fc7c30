/*
 * The true calendar, for programs in any language that can call C: the
 * Chinese calendar by the national standard's rules for 1900-01-31 ..
 * 2300-12-31, solar terms to the second, and lunar dates back to Gregorian.
 * Texts are UTF-8, NUL-terminated, in fixed arrays of the structures below.
 * Exported by the shared library and the WebAssembly module (not by the
 * Windows Calendar.dll, whose export table is fixed).
 *
 * Every function returns QUOR_TRUE_OK or an error and writes its outputs only
 * on QUOR_TRUE_OK. No function allocates, throws or keeps state.
 *
 * The structures' layouts are fixed, the same on every platform (32 and 64
 * bits, WebAssembly): fields are only ever added in new structures, and the
 * reserved fields (always 0) keep each 64-bit field at an offset divisible
 * by 8. The library checks every size and offset when it is compiled.
 */
#ifndef QUOR_TRUECALENDAR_H
#define QUOR_TRUECALENDAR_H

#include <stdint.h>

#include "quor/calendar.h"
#include "quor/holidays.h" /* day kinds: days off and working days */

#ifdef __cplusplus
extern "C" {
#endif

#define QUOR_TRUE_FIRST_YEAR 1900 /* from 1900-01-31 */
#define QUOR_TRUE_LAST_YEAR 2300  /* to 2300-12-31 */

#define QUOR_TRUE_OK 0
#define QUOR_TRUE_OUT_OF_RANGE 1 /* a date outside the range, or not a real Gregorian date */
#define QUOR_TRUE_NO_SUCH_DATE 2 /* a lunar date that does not exist: a leap month the year lacks, day 30 of a 29-day month */
#define QUOR_TRUE_BAD_ARGUMENT 3 /* a null pointer, or an hour outside -1..23 */
#define QUOR_TRUE_BUFFER_TOO_SMALL 4 /* the answer needs more entries than given; *count says how many */

#define QUOR_TRUE_NO_TERM (-1)

typedef struct QuorSolarTerm {
    int32_t index;       /* 0 = 小寒 .. 23 = 冬至 */
    int32_t reserved;
    int64_t utcSeconds;  /* the instant, seconds since 1970-01-01 00:00:00 UTC */
    char name[8];        /* "立春" */
} QuorSolarTerm;         /* 24 bytes */

typedef struct QuorTrueDay {
    int32_t year, month, day;
    int32_t weekday; /* 0 = Sunday */
    int32_t lunarYear, lunarMonth, lunarDay;
    int32_t isLeapMonth;     /* 1 inside a leap month, which carries the number of the month it follows */
    int32_t lunarMonthDays;  /* 29 or 30 */
    int32_t leapMonthOfYear; /* the leap month of the lunar year, 0 for none */
    int32_t isHoliday;       /* 1 on a day off for a holiday: statutory or moved by a notice (QuorDayKindOf) */
    int32_t reserved;
    QuorSolarTerm solarTerm; /* index QUOR_TRUE_NO_TERM when no term falls on the day (Beijing time) */
    char weekdayName[4];     /* "五" */
    char lunarMonthName[12]; /* "八月", "闰七月", "正月", "腊月" */
    char lunarDayName[8];    /* "十五" */
    char yearName[8];        /* "丙戌": changes on the day of 立春 */
    char monthName[8];       /* "丁酉": changes on the day of each month's first term */
    char dayName[8];         /* "戊辰" */
    char hourName[8];        /* the 时辰 of the hour asked for ("甲子"); empty when hour is -1 */
    char animal[4];          /* "狗": the animal of the lunar year */
    char lunarFestival[16];  /* "中秋节", "除夕"; empty for none */
    char festivals[96];      /* the Gregorian festivals, each name followed by one blank */
    int32_t reserved2;
} QuorTrueDay;               /* 248 bytes */

/* The true calendar's report of a Gregorian date; `hour` 0..23 names its 时辰, -1 none. */
QUOR_API int32_t QUOR_CALL QuorTrueDayReport(int32_t year, int32_t month, int32_t day, int32_t hour,
                                             QuorTrueDay* report) QUOR_NOEXCEPT;

/* What a month grid's cell shows under a day's number: the lunar festival,
 * else the solar term, else the lunar month's name on its first day, else a
 * Gregorian festival that `festivals` lets it show, else the lunar day.
 * Festivals are shown by their short names, whole ("儿童节", not "国际儿…").
 * `festivals`: QUOR_TRUE_CELL_NO_FESTIVALS (none, lunar ones included),
 * QUOR_TRUE_CELL_MAJOR_FESTIVALS (the lunar festivals and the major
 * Gregorian ones: 元旦, 国庆节, 圣诞节 ...) or QUOR_TRUE_CELL_ALL_FESTIVALS. */
#define QUOR_TRUE_CELL_NO_FESTIVALS 0
#define QUOR_TRUE_CELL_MAJOR_FESTIVALS 1
#define QUOR_TRUE_CELL_ALL_FESTIVALS 2
#define QUOR_TRUE_CELL_LUNAR_FESTIVAL 0
#define QUOR_TRUE_CELL_SOLAR_TERM 1
#define QUOR_TRUE_CELL_LUNAR_MONTH 2
#define QUOR_TRUE_CELL_FESTIVAL 3
#define QUOR_TRUE_CELL_LUNAR_DAY 4
typedef struct QuorTrueCell {
    int32_t kind;        /* QUOR_TRUE_CELL_LUNAR_FESTIVAL .. QUOR_TRUE_CELL_LUNAR_DAY */
    int32_t besideTerm;  /* the day's term when the cell shows its lunar festival instead, else QUOR_TRUE_NO_TERM */
    char text[48];       /* UTF-8: "中秋节", "立秋", "闰七月", "儿童节", "十五" */
} QuorTrueCell;          /* 56 bytes */

QUOR_API int32_t QUOR_CALL QuorTrueDayCell(int32_t year, int32_t month, int32_t day, int32_t festivals,
                                           QuorTrueCell* cell) QUOR_NOEXCEPT;

/* The festivals of a day (calendar/festivals.txt), in the data file's order:
 * a stable identifier, the full name, the short name a grid shows, the kind,
 * whether a grid shows it (major), and whether it is the day's lunar festival
 * (the one QuorTrueDay.lunarFestival names). */
#define QUOR_TRUE_MOST_FESTIVALS 6
#define QUOR_FESTIVAL_STATUTORY 0     /* a public holiday, for all or for part of the people */
#define QUOR_FESTIVAL_TRADITIONAL 1
#define QUOR_FESTIVAL_COMMEMORATIVE 2 /* a day of remembrance */
#define QUOR_FESTIVAL_OBSERVANCE 3    /* the day of a cause or a profession */
typedef struct QuorTrueFestival {
    char id[24];        /* "mid_autumn", "childrens_day" */
    char name[48];      /* UTF-8: "国际儿童节" */
    char shortName[16]; /* UTF-8, at most four characters: "儿童节" */
    int32_t kind;       /* QUOR_FESTIVAL_STATUTORY .. QUOR_FESTIVAL_OBSERVANCE */
    int32_t isMajor;    /* 1 where a month's grid shows it */
    int32_t isLunarFestival;
} QuorTrueFestival;     /* 100 bytes */

QUOR_API int32_t QUOR_CALL QuorTrueDayFestivals(int32_t year, int32_t month, int32_t day,
                                                QuorTrueFestival festivals[QUOR_TRUE_MOST_FESTIVALS],
                                                int32_t* count) QUOR_NOEXCEPT;

/* The Gregorian date of a lunar date (isLeapMonth 1 for the leap month). */
QUOR_API int32_t QUOR_CALL QuorLunarToGregorian(int32_t lunarYear, int32_t lunarMonth, int32_t isLeapMonth,
                                                int32_t lunarDay, int32_t* year, int32_t* month,
                                                int32_t* day) QUOR_NOEXCEPT;

/* The 24 solar terms of a Gregorian year, 小寒 first. */
QUOR_API int32_t QUOR_CALL QuorSolarTerms(int32_t year, QuorSolarTerm terms[24]) QUOR_NOEXCEPT;

/* A new moon or solar term that falls so near Beijing midnight that its day is
 * not certain: the computed instant is nearer to midnight than the uncertainty
 * of its computation (the ephemeris's and that of ΔT, the Earth's rotation,
 * which grows with the distance from today). */
typedef struct QuorUncertainInstant {
    int32_t mayShiftDays;        /* 0: certain (the rest is 0); -1: may fall on the day before; +1: on the day after */
    int32_t secondsFromMidnight; /* from the nearest Beijing midnight; negative before it */
    int32_t uncertaintySeconds;  /* how far the true instant may be from the computed one */
    int64_t utcSeconds;          /* the computed instant, seconds since 1970-01-01 00:00:00 UTC */
} QuorUncertainInstant;

typedef struct QuorTrueDayUncertainty {
    int32_t isUncertain;                 /* 1 when any of the three below is */
    QuorUncertainInstant monthStart;     /* the new moon beginning the day's month (months after lunar 2050 only) */
    QuorUncertainInstant nextMonthStart; /* on a month's last day: the next month may begin on this day */
    QuorUncertainInstant solarTerm;      /* the term falling on the day; or, on the day before or after it,
                                            the term that may fall on this day instead (its utcSeconds tell) */
    char note[160];                      /* "本月初一可能为前一日", "小寒可能在后一日", "前一日的小寒可能在本日",
                                            ...; texts joined by "；", empty when certain */
} QuorTrueDayUncertainty;

/* Whether the true calendar's day of a month's beginning or of a term is
 * uncertain on a Gregorian date. */
QUOR_API int32_t QUOR_CALL QuorTrueDayUncertaintyReport(int32_t year, int32_t month, int32_t day,
                                                        QuorTrueDayUncertainty* report) QUOR_NOEXCEPT;

/* Lunar anniversaries: the Gregorian days of a lunar date in each lunar year
 * of a range (see QuorLunarAnniversaries). The rules for dates that do not
 * come round every year: */
#define QUOR_LEAP_IN_REGULAR_MONTH 0 /* a leap-month date kept in the regular month of its number (default) */
#define QUOR_LEAP_WHEN_PRESENT 1     /* in the leap month in years that have it, else the regular month */
#define QUOR_LEAP_IN_BOTH_MONTHS 2   /* in the regular month, and also in the leap month where there is one */
#define QUOR_DAY30_ON_29TH 0         /* day 30 in a 29-day month: the 29th (default) */
#define QUOR_DAY30_ON_NEXT_DAY 1     /* ... the next day, the 1st of the following month */
#define QUOR_DAY30_SKIPPED 2         /* ... no day that year */
#define QUOR_EVE_KEPT 0              /* a date that was 除夕 stays on 除夕, the 29th or the 30th (default) */
#define QUOR_EVE_AS_DATE 1           /* ... is read as its plain month and day */

/* How an occurrence was placed. */
#define QUOR_PLACED_EXACT 0     /* on the same lunar month and day */
#define QUOR_PLACED_ON_29TH 1   /* day 30 moved to the 29th */
#define QUOR_PLACED_NEXT_DAY 2  /* day 30 moved to the 1st of the next month */
#define QUOR_PLACED_ON_EVE 3    /* on 除夕 of the year */

typedef struct QuorAnniversary {
    int32_t year, month, day;             /* the Gregorian date */
    int32_t lunarYear, lunarMonth, lunarDay;
    int32_t isLeapMonth;                  /* 1 when it falls in the leap month */
    int32_t placement;                    /* QUOR_PLACED_... */
} QuorAnniversary;

/* The occurrences of the lunar date (lunarYear, lunarMonth, isLeapMonth,
 * lunarDay), which must exist, in the lunar years firstYear .. lastYear, in
 * date order. A year has one occurrence, none (QUOR_DAY30_SKIPPED) or two
 * (QUOR_LEAP_IN_BOTH_MONTHS). *count receives the number the range needs;
 * entries are written only when they all fit in `capacity` (else
 * QUOR_TRUE_BUFFER_TOO_SMALL; out may be NULL with capacity 0 to ask).
 * QUOR_TRUE_OUT_OF_RANGE: a year outside 1900..2300 or an occurrence after
 * 2300-12-31; QUOR_TRUE_NO_SUCH_DATE: the date does not exist;
 * QUOR_TRUE_BAD_ARGUMENT: firstYear after lastYear, an unknown rule, count
 * NULL. */
QUOR_API int32_t QUOR_CALL QuorLunarAnniversaries(int32_t lunarYear, int32_t lunarMonth, int32_t isLeapMonth,
                                                  int32_t lunarDay, int32_t leapRule, int32_t day30Rule,
                                                  int32_t eveRule, int32_t firstYear, int32_t lastYear,
                                                  QuorAnniversary* out, int32_t capacity,
                                                  int32_t* count) QUOR_NOEXCEPT;

/* One month of a lunar year. */
typedef struct QuorLunarMonth {
    int32_t month;       /* 1..12; a leap month carries the number of the month it follows */
    int32_t isLeapMonth; /* 1 for the leap month */
    int32_t days;        /* 29 or 30 */
    int32_t firstYear, firstMonth, firstDay; /* the Gregorian date of its first day */
    char name[12];       /* "正月", "闰七月", "腊月" */
} QuorLunarMonth;        /* 36 bytes */

/* A lunar year, from its New Year (正月初一) to the day before the next. */
typedef struct QuorLunarYear {
    int32_t lunarYear;  /* numbered by the Gregorian year its New Year falls in */
    int32_t newYearYear, newYearMonth, newYearDay;
    int32_t days;       /* 353 .. 385 */
    int32_t leapMonth;  /* the month the leap month follows, 0 for none */
    int32_t monthCount; /* 12, or 13 with a leap month */
    int32_t cycle;      /* its place in the sixty-year cycle, 0 = 甲子 .. 59 */
    char name[8];       /* "丙戌" */
    char animal[4];     /* "狗" */
    QuorLunarMonth months[13]; /* in order; months[12] is all 0 in a year of 12 */
} QuorLunarYear;        /* 512 bytes */

/* A Western sign. */
typedef struct QuorSign {
    int32_t number;   /* 1 = Aries .. 12 = Pisces */
    char chinese[12]; /* "白羊座" */
    char english[12]; /* "Aries" */
} QuorSign;           /* 28 bytes */

/* The lunar year numbered lunarYear, 1900..2300, with its months. */
QUOR_API int32_t QUOR_CALL QuorTrueLunarYear(int32_t lunarYear, QuorLunarYear* year) QUOR_NOEXCEPT;

/* The reports of every served day of a Gregorian month, in order (no 时辰:
 * hourName empty); *dayCount receives their number. */
QUOR_API int32_t QUOR_CALL QuorTrueMonth(int32_t year, int32_t month, QuorTrueDay days[31],
                                         int32_t* dayCount) QUOR_NOEXCEPT;

/* The sign the Sun stands in at an instant (seconds since 1970-01-01 UTC): it
 * enters a sign at each major solar term (中气), Aries at 春分. Served from
 * 1900-01-31 to 2300-12-31, Beijing time. */
QUOR_API int32_t QUOR_CALL QuorTrueSunSign(int64_t utcSeconds, QuorSign* sign) QUOR_NOEXCEPT;

/* The sign the Moon stands in at an instant: the 30 degrees of apparent
 * ecliptic longitude holding it, by the Moon of ELP 2000-82B the new moons are
 * found with (its largest terms: within half a second of an ingress of the
 * complete series). The same sign as quorcal horoscope, JavaScript and
 * Python. Served for the instants QuorTrueSunSign serves. */
QUOR_API int32_t QUOR_CALL QuorTrueMoonSign(int64_t utcSeconds, QuorSign* sign) QUOR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* QUOR_TRUECALENDAR_H */
