/*
 * Every output of both exports over the whole served range, a year at a time:
 * QuorCalendar on every date from 1900-01-31 to 2050-12-31 and QuorHoroscope
 * on the same dates at five times of day. The same code runs against the
 * native library and, in the Windows host, against Calendar.dll, so that two
 * builds can be compared on every input.
 *
 *   --digest      one line a year: the year, the number of calls, and an
 *                 FNV-1a hash of every input and every byte of every buffer
 *   --calls YEAR  one line a call: the input and every output buffer in hex
 *
 * Buffers are filled with 0xA5 before each call and hashed whole, so a byte
 * written past a text's NUL changes the digest too.
 */
#ifndef CALENDAR_EXPORT_DIGEST_H
#define CALENDAR_EXPORT_DIGEST_H

#include <stdint.h>

/* The two exports as a Windows host declares them: cdecl, 32-bit numbers,
   byte buffers. Elsewhere the platform's one C convention. */
#if defined(_WIN32)
#define HOST_CDECL __cdecl
#else
#define HOST_CDECL
#endif

typedef void(HOST_CDECL* QuorCalendarFunction)(int32_t year, int32_t month, int32_t day, char* weekdayText,
                                               int32_t* lunarYear, int32_t* lunarMonth, int32_t* lunarDay,
                                               char* yearName, char* monthName, char* dayName, char* animalName,
                                               char* lunarFestivalText, char* festivalText, char* solarTermText,
                                               unsigned char* yearIsLeap, unsigned char* monthIsLeap,
                                               int32_t* leapMonthOfYear, int32_t* lunarMonthLength);
typedef void(HOST_CDECL* QuorHoroscopeFunction)(int32_t year, int32_t month, int32_t day, int32_t hour,
                                                int32_t minute, char* sunSignCn, char* sunSignEn, char* moonSignCn,
                                                char* moonSignEn);

typedef struct {
    QuorCalendarFunction calendar;
    QuorHoroscopeFunction horoscope;
} CalendarExports;

/* Runs --digest or --calls YEAR on stdout; returns the exit status (2: bad arguments). */
int runDigestCommand(const CalendarExports* exports, int argc, char** argv);

#endif /* CALENDAR_EXPORT_DIGEST_H */
