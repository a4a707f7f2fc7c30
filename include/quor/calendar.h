/*
 * Calendar: a Chinese perpetual calendar and a Western horoscope.
 *
 * Two functions, C calling convention. Every text is GBK (code page 936):
 * NUL-terminated bytes, two bytes for each Chinese character. No buffer length
 * is passed: each buffer must hold at least the size named below (the longest
 * text plus its NUL).
 *
 * Dates outside 1900-01-31 .. 2050-12-31, or not real Gregorian dates, give
 * the empty state: every text empty, every number and flag 0.
 */
#ifndef QUOR_CALENDAR_H
#define QUOR_CALENDAR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define QUOR_CALL __cdecl
#else
#define QUOR_CALL
#endif

/* Neither function throws: C++ hosts may rely on it. */
#ifdef __cplusplus
#define QUOR_NOEXCEPT noexcept
#else
#define QUOR_NOEXCEPT
#endif

#if defined(CALENDAR_BUILDING_LIBRARY) && !defined(_WIN32)
#define QUOR_API __attribute__((visibility("default")))
#else
#define QUOR_API
#endif

/* The served Gregorian range, inclusive. */
#define QUOR_FIRST_YEAR 1900
#define QUOR_FIRST_MONTH 1
#define QUOR_FIRST_DAY 31
#define QUOR_LAST_YEAR 2050
#define QUOR_LAST_MONTH 12
#define QUOR_LAST_DAY 31

/* Buffer sizes in bytes, NUL included, for QuorCalendar. */
#define QUOR_WEEKDAY_TEXT_SIZE 3    /* one character: "日", "一" .. "六" */
#define QUOR_CYCLICAL_NAME_SIZE 5   /* yearName, monthName, dayName: stem + branch */
#define QUOR_ANIMAL_NAME_SIZE 3     /* one character */
#define QUOR_LUNAR_FESTIVAL_SIZE 11 /* longest: "七夕情人节" */
#define QUOR_FESTIVAL_TEXT_SIZE 64  /* longest: 63 bytes, on 1901-10-02 */
#define QUOR_SOLAR_TERM_SIZE 5      /* two characters */

/* Buffer sizes in bytes, NUL included, for QuorHoroscope. */
#define QUOR_SIGN_CN_SIZE 7  /* three characters, such as "狮子座" */
#define QUOR_SIGN_EN_SIZE 12 /* longest: "Sagittarius" */

/*
 * The calendar report of one Gregorian date (month 1..12, day 1..31).
 * yearIsLeap and monthIsLeap receive one byte each (0 or 1); the numbers are
 * signed 32-bit. lunarMonth is the number of the regular month a leap month
 * follows; monthIsLeap tells them apart. leapMonthOfYear is the leap month of
 * the lunar year that begins in the Gregorian year `year` (0: none), and
 * lunarMonthLength the length of the regular lunar month numbered lunarMonth.
 */
QUOR_API void QUOR_CALL QuorCalendar(int32_t year, int32_t month, int32_t day,
                                     char* weekdayText, int32_t* lunarYear,
                                     int32_t* lunarMonth, int32_t* lunarDay,
                                     char* yearName, char* monthName,
                                     char* dayName, char* animalName,
                                     char* lunarFestivalText,
                                     char* festivalText, char* solarTermText,
                                     unsigned char* yearIsLeap,
                                     unsigned char* monthIsLeap,
                                     int32_t* leapMonthOfYear,
                                     int32_t* lunarMonthLength) QUOR_NOEXCEPT;

/*
 * Sun sign and moon sign for a birth date and time, Chinese and English.
 * A date outside the served range, a month outside 1..12 or a day outside
 * 1..31 gives four empty names.
 */
QUOR_API void QUOR_CALL QuorHoroscope(int32_t year, int32_t month, int32_t day,
                                      int32_t hour, int32_t minute,
                                      char* sunSignCn, char* sunSignEn,
                                      char* moonSignCn, char* moonSignEn) QUOR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* QUOR_CALENDAR_H */
