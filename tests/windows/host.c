/*
 * A Windows host of Calendar.dll, written the way hosts use it: load the DLL
 * by name, find the exports by name and by ordinal, call them through cdecl
 * function pointers with buffers of exactly the documented sizes, and compare
 * the GBK bytes they write. Every buffer sits between canary bytes so that a
 * write past its NUL, past its size or before its start shows up.
 *
 * Prints every failure and "N passed, M failed"; exits 1 on any failure.
 * With --digest or --calls YEAR it prints instead what export_digest.h
 * describes, through the DLL, for comparison with the native build.
 */
#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "Calendar.h"
#include "export_digest.h"

typedef void(__cdecl* UnitFunction)(void);

/* The host's declarations must be the library's own. */
_Static_assert(__builtin_types_compatible_p(__typeof__(&QuorCalendar), QuorCalendarFunction),
               "QuorCalendar in Calendar.h differs from the host's cdecl declaration");
_Static_assert(__builtin_types_compatible_p(__typeof__(&QuorHoroscope), QuorHoroscopeFunction),
               "QuorHoroscope in Calendar.h differs from the host's cdecl declaration");

static int passed;
static int failed;

static void check(int ok, const char* what, const char* detail) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        printf("FAIL %s%s%s\n", what, detail[0] ? ": " : "", detail);
    }
}

/* --- Canary-guarded buffers ------------------------------------------------ */

enum { GUARD_BYTES = 8, CANARY = 0xA5, LARGEST_BUFFER = QUOR_FESTIVAL_TEXT_SIZE };
_Static_assert(QUOR_WEEKDAY_TEXT_SIZE <= LARGEST_BUFFER && QUOR_CYCLICAL_NAME_SIZE <= LARGEST_BUFFER &&
                   QUOR_ANIMAL_NAME_SIZE <= LARGEST_BUFFER && QUOR_LUNAR_FESTIVAL_SIZE <= LARGEST_BUFFER &&
                   QUOR_SOLAR_TERM_SIZE <= LARGEST_BUFFER && QUOR_SIGN_CN_SIZE <= LARGEST_BUFFER &&
                   QUOR_SIGN_EN_SIZE <= LARGEST_BUFFER,
               "a documented buffer is larger than the guarded area");

/* `size` bytes handed to the DLL, with canary bytes before and after them. */
typedef struct {
    size_t size;
    _Alignas(8) unsigned char area[GUARD_BYTES + LARGEST_BUFFER + GUARD_BYTES];
} Guarded;

static void* arm(Guarded* buffer, size_t size) {
    buffer->size = size;
    memset(buffer->area, CANARY, sizeof buffer->area);
    return buffer->area + GUARD_BYTES;
}

/* The bytes the DLL was given. */
static const unsigned char* payload(const Guarded* buffer) { return buffer->area + GUARD_BYTES; }

/* No byte of the area outside [GUARD_BYTES + from, GUARD_BYTES + to) changed. */
static int canariesIntactOutside(const Guarded* buffer, size_t from, size_t to) {
    for (size_t at = 0; at < sizeof buffer->area; ++at) {
        const int written = at >= GUARD_BYTES + from && at < GUARD_BYTES + to;
        if (!written && buffer->area[at] != CANARY) return 0;
    }
    return 1;
}

static void describeBytes(char* out, size_t outSize, const unsigned char* bytes, size_t count) {
    size_t used = 0;
    out[0] = '\0';
    for (size_t at = 0; at < count && used + 4 < outSize; ++at)
        used += (size_t)snprintf(out + used, outSize - used, "%02x ", bytes[at]);
}

/* A text: NUL within its size, nothing touched past the NUL, the expected bytes
   (NULL expected: any text). */
static void checkText(const char* what, const Guarded* buffer, const char* expected) {
    char detail[400];
    const unsigned char* text = payload(buffer);
    const unsigned char* nul = memchr(text, '\0', buffer->size);
    if (!nul) {
        check(0, what, "no NUL within the documented size");
        return;
    }
    const size_t length = (size_t)(nul - text);
    check(canariesIntactOutside(buffer, 0, length + 1), what, "bytes written outside the text and its NUL");
    if (!expected) return;
    char got[200];
    char want[200];
    describeBytes(got, sizeof got, text, length);
    describeBytes(want, sizeof want, (const unsigned char*)expected, strlen(expected));
    snprintf(detail, sizeof detail, "got [%s] want [%s]", got, want);
    check(length == strlen(expected) && memcmp(text, expected, length) == 0, what, detail);
}

/* A value the DLL writes whole: exactly its own bytes changed. */
#define ANY_NUMBER INT32_MIN

static void checkNumber(const char* what, const Guarded* buffer, int32_t expected) {
    char detail[80];
    int32_t got;
    memcpy(&got, payload(buffer), sizeof got);
    check(canariesIntactOutside(buffer, 0, sizeof got), what, "bytes written beside the number");
    if (expected == ANY_NUMBER) {
        int32_t untouched;
        memset(&untouched, CANARY, sizeof untouched);
        check(got != untouched, what, "not written");
        return;
    }
    snprintf(detail, sizeof detail, "got %ld want %ld", (long)got, (long)expected);
    check(got == expected, what, detail);
}

/* A flag: exactly one byte written, 0 or 1 (expected -1: either). */
static void checkFlag(const char* what, const Guarded* buffer, int expected) {
    char detail[80];
    const unsigned char got = payload(buffer)[0];
    check(canariesIntactOutside(buffer, 0, 1), what, "more than one byte written");
    snprintf(detail, sizeof detail, "got %d want %d", got, expected);
    check(expected < 0 ? got <= 1 : got == expected, what, detail);
}

/* --- Expected results ------------------------------------------------------ */

/* Texts are GBK bytes (the UTF-8 text in the comment); NULL and ANY_NUMBER
   leave a field to the canary checks alone. */
typedef struct {
    int32_t year, month, day;
    const char* weekday;
    int32_t lunarYear, lunarMonth, lunarDay;
    const char *yearName, *monthName, *dayName, *animal, *lunarFestival, *festival, *solarTerm;
    int yearIsLeap, monthIsLeap; /* -1: any */
    int32_t leapMonthOfYear, lunarMonthLength;
} CalendarCase;

#define EMPTY_STATE "", 0, 0, 0, "", "", "", "", "", "", "", 0, 0, 0, 0

static const CalendarCase calendarCases[] = {
    /* 五 2006-08-15 丙戌 丁酉 戊辰 狗 中秋节 "老人节 " */
    {2006, 10, 6, "\xce\xe5", 2006, 8, 15, "\xb1\xfb\xd0\xe7", "\xb6\xa1\xd3\xcf", "\xce\xec\xb3\xbd", "\xb9\xb7",
     "\xd6\xd0\xc7\xef\xbd\xda", "\xc0\xcf\xc8\xcb\xbd\xda ", "", 0, 0, 7, 30},
    /* first served day: 三 1900-01-01 己亥 丁丑 甲辰 鼠 春节 */
    {1900, 1, 31, "\xc8\xfd", 1900, 1, 1, "\xbc\xba\xba\xa5", "\xb6\xa1\xb3\xf3", "\xbc\xd7\xb3\xbd", "\xca\xf3",
     "\xb4\xba\xbd\xda", "", "", 0, 0, 8, 29},
    /* first day of the leap seventh month */
    {2006, 8, 24, NULL, 2006, 7, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, -1, 1, 7, ANY_NUMBER},
    /* solar term: 六 2006-01-07 丙戌 庚寅 甲子 狗, term 立春 */
    {2006, 2, 4, "\xc1\xf9", 2006, 1, 7, "\xb1\xfb\xd0\xe7", "\xb8\xfd\xd2\xfa", "\xbc\xd7\xd7\xd3", "\xb9\xb7", "",
     "", "\xc1\xa2\xb4\xba", -1, -1, ANY_NUMBER, ANY_NUMBER},
    /* the longest festival text, 63 bytes:
       "国庆节假日 国际和平与民主自由斗争日 国际减轻自然灾害日(减灾日) " */
    {1901, 10, 2, NULL, ANY_NUMBER, ANY_NUMBER, ANY_NUMBER, NULL, NULL, NULL, NULL, NULL,
     "\xb9\xfa\xc7\xec\xbd\xda\xbc\xd9\xc8\xd5 "
     "\xb9\xfa\xbc\xca\xba\xcd\xc6\xbd\xd3\xeb\xc3\xf1\xd6\xf7\xd7\xd4\xd3\xc9\xb6\xb7\xd5\xf9\xc8\xd5 "
     "\xb9\xfa\xbc\xca\xbc\xf5\xc7\xe1\xd7\xd4\xc8\xbb\xd4\xd6\xba\xa6\xc8\xd5(\xbc\xf5\xd4\xd6\xc8\xd5) ",
     NULL, -1, -1, ANY_NUMBER, ANY_NUMBER},
    /* three festivals: "世界保健日 国际教师节 黑色星期五 " */
    {2006, 10, 13, NULL, ANY_NUMBER, ANY_NUMBER, ANY_NUMBER, NULL, NULL, NULL, NULL, NULL,
     "\xca\xc0\xbd\xe7\xb1\xa3\xbd\xa1\xc8\xd5 \xb9\xfa\xbc\xca\xbd\xcc\xca\xa6\xbd\xda "
     "\xba\xda\xc9\xab\xd0\xc7\xc6\xda\xce\xe5 ",
     NULL, -1, -1, ANY_NUMBER, ANY_NUMBER},
    /* 中秋节 in a 29-day month */
    {1996, 9, 27, NULL, 1996, 8, 15, NULL, NULL, NULL, NULL, "\xd6\xd0\xc7\xef\xbd\xda", NULL, NULL, -1, -1,
     ANY_NUMBER, 29},
    /* leap eleventh month, and the regular eighth month of the same year */
    {2033, 12, 22, NULL, 2033, 11, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, -1, 1, 11, ANY_NUMBER},
    {2033, 8, 25, NULL, 2033, 8, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, -1, 0, ANY_NUMBER, ANY_NUMBER},
    /* 除夕 of the previous lunar year */
    {2006, 1, 28, NULL, 2005, 12, 29, NULL, NULL, NULL, NULL, "\xb3\xfd\xcf\xa6", NULL, NULL, -1, -1, ANY_NUMBER,
     ANY_NUMBER},
    /* last served day: 2050-11-18 庚午 戊子 乙酉 马 */
    {2050, 12, 31, NULL, 2050, 11, 18, "\xb8\xfd\xce\xe7", "\xce\xec\xd7\xd3", "\xd2\xd2\xd3\xcf", "\xc2\xed", NULL,
     NULL, NULL, -1, -1, ANY_NUMBER, ANY_NUMBER},
    /* outside the range, and not dates at all */
    {2051, 1, 1, EMPTY_STATE},
    {1900, 1, 30, EMPTY_STATE},
    {2006, 2, 29, EMPTY_STATE},
    {2006, 13, 1, EMPTY_STATE},
};

typedef struct {
    int32_t year, month, day, hour, minute;
    const char *sunCn, *sunEn, *moonCn, *moonEn;
} HoroscopeCase;

static const HoroscopeCase horoscopeCases[] = {
    /* 双子座 Gemini, 双鱼座 Pisces */
    {1990, 6, 15, 14, 20, "\xcb\xab\xd7\xd3\xd7\xf9", "Gemini", "\xcb\xab\xd3\xe3\xd7\xf9", "Pisces"},
    /* 水瓶座 Aquarius twice */
    {2000, 2, 5, 9, 0, "\xcb\xae\xc6\xbf\xd7\xf9", "Aquarius", "\xcb\xae\xc6\xbf\xd7\xf9", "Aquarius"},
    /* 魔羯座 Capricorn, 水瓶座 Aquarius */
    {1976, 12, 22, 23, 59, "\xc4\xa7\xf4\xc9\xd7\xf9", "Capricorn", "\xcb\xae\xc6\xbf\xd7\xf9", "Aquarius"},
    /* the longest English name fills its buffer exactly */
    {2000, 11, 25, 12, 0, NULL, "Sagittarius", NULL, NULL},
    {1900, 1, 30, 0, 0, "", "", "", ""},
};

/* --- The runs -------------------------------------------------------------- */

static void runCalendarCase(QuorCalendarFunction quorCalendar, const CalendarCase* expected) {
    Guarded weekday, lunarYear, lunarMonth, lunarDay, yearName, monthName, dayName, animal, lunarFestival, festival,
        solarTerm, yearIsLeap, monthIsLeap, leapMonthOfYear, lunarMonthLength;
    quorCalendar(expected->year, expected->month, expected->day, arm(&weekday, QUOR_WEEKDAY_TEXT_SIZE),
                 arm(&lunarYear, sizeof(int32_t)), arm(&lunarMonth, sizeof(int32_t)),
                 arm(&lunarDay, sizeof(int32_t)), arm(&yearName, QUOR_CYCLICAL_NAME_SIZE),
                 arm(&monthName, QUOR_CYCLICAL_NAME_SIZE), arm(&dayName, QUOR_CYCLICAL_NAME_SIZE),
                 arm(&animal, QUOR_ANIMAL_NAME_SIZE), arm(&lunarFestival, QUOR_LUNAR_FESTIVAL_SIZE),
                 arm(&festival, QUOR_FESTIVAL_TEXT_SIZE), arm(&solarTerm, QUOR_SOLAR_TERM_SIZE),
                 arm(&yearIsLeap, 1), arm(&monthIsLeap, 1), arm(&leapMonthOfYear, sizeof(int32_t)),
                 arm(&lunarMonthLength, sizeof(int32_t)));

    char what[80];
#define WHAT(field) (snprintf(what, sizeof what, "QuorCalendar(%04d-%02d-%02d) %s", (int)expected->year, \
                              (int)expected->month, (int)expected->day, field), what)
    checkText(WHAT("weekdayText"), &weekday, expected->weekday);
    checkNumber(WHAT("lunarYear"), &lunarYear, expected->lunarYear);
    checkNumber(WHAT("lunarMonth"), &lunarMonth, expected->lunarMonth);
    checkNumber(WHAT("lunarDay"), &lunarDay, expected->lunarDay);
    checkText(WHAT("yearName"), &yearName, expected->yearName);
    checkText(WHAT("monthName"), &monthName, expected->monthName);
    checkText(WHAT("dayName"), &dayName, expected->dayName);
    checkText(WHAT("animalName"), &animal, expected->animal);
    checkText(WHAT("lunarFestivalText"), &lunarFestival, expected->lunarFestival);
    checkText(WHAT("festivalText"), &festival, expected->festival);
    checkText(WHAT("solarTermText"), &solarTerm, expected->solarTerm);
    checkFlag(WHAT("yearIsLeap"), &yearIsLeap, expected->yearIsLeap);
    checkFlag(WHAT("monthIsLeap"), &monthIsLeap, expected->monthIsLeap);
    checkNumber(WHAT("leapMonthOfYear"), &leapMonthOfYear, expected->leapMonthOfYear);
    checkNumber(WHAT("lunarMonthLength"), &lunarMonthLength, expected->lunarMonthLength);
#undef WHAT
}

static void runHoroscopeCase(QuorHoroscopeFunction quorHoroscope, const HoroscopeCase* expected) {
    Guarded sunCn, sunEn, moonCn, moonEn;
    quorHoroscope(expected->year, expected->month, expected->day, expected->hour, expected->minute,
                  arm(&sunCn, QUOR_SIGN_CN_SIZE), arm(&sunEn, QUOR_SIGN_EN_SIZE), arm(&moonCn, QUOR_SIGN_CN_SIZE),
                  arm(&moonEn, QUOR_SIGN_EN_SIZE));

    char what[80];
#define WHAT(field) (snprintf(what, sizeof what, "QuorHoroscope(%04d-%02d-%02d %02d:%02d) %s", (int)expected->year, \
                              (int)expected->month, (int)expected->day, (int)expected->hour,                      \
                              (int)expected->minute, field), what)
    checkText(WHAT("sunSignCn"), &sunCn, expected->sunCn);
    checkText(WHAT("sunSignEn"), &sunEn, expected->sunEn);
    checkText(WHAT("moonSignCn"), &moonCn, expected->moonCn);
    checkText(WHAT("moonSignEn"), &moonEn, expected->moonEn);
#undef WHAT
}

/* The exports hosts look up, at their ordinals. */
static const struct {
    const char* name;
    WORD ordinal;
} exportsByOrdinal[] = {
    {"@@Unitcalelem@Initialize", 1},  {"@@Unitcalelem@Finalize", 2},    {"@@Unitcalendar@Initialize", 3},
    {"@@Unitcalendar@Finalize", 4},   {"_QuorCalendar", 5},             {"_QuorHoroscope", 6},
    {"@@Unitdllfunc@Initialize", 7},  {"@@Unitdllfunc@Finalize", 8},    {"@@Unithoroscope@Initialize", 9},
    {"@@Unithoroscope@Finalize", 10}, {"___CPPdebugHook", 11},
};

/* The unit functions in the order a host's run-time calls them. */
static const char* const unitInitializers[] = {"@@Unitcalelem@Initialize", "@@Unitcalendar@Initialize",
                                               "@@Unitdllfunc@Initialize", "@@Unithoroscope@Initialize"};
static const char* const unitFinalizers[] = {"@@Unithoroscope@Finalize", "@@Unitdllfunc@Finalize",
                                             "@@Unitcalendar@Finalize", "@@Unitcalelem@Finalize"};

static void checkExports(HMODULE dll) {
    for (size_t at = 0; at < sizeof exportsByOrdinal / sizeof exportsByOrdinal[0]; ++at) {
        char detail[120];
        const FARPROC byName = GetProcAddress(dll, exportsByOrdinal[at].name);
        const FARPROC byOrdinal = GetProcAddress(dll, MAKEINTRESOURCEA(exportsByOrdinal[at].ordinal));
        snprintf(detail, sizeof detail, "by name %p, by ordinal %u %p", (void*)byName,
                 exportsByOrdinal[at].ordinal, (void*)byOrdinal);
        check(byName != NULL && byName == byOrdinal, exportsByOrdinal[at].name, detail);
    }
}

static UnitFunction unitFunction(HMODULE dll, const char* name) {
    return (UnitFunction)(void (*)(void))GetProcAddress(dll, name);
}

static void callUnits(HMODULE dll, const char* const* names, size_t count) {
    for (size_t at = 0; at < count; ++at) {
        const UnitFunction unit = unitFunction(dll, names[at]);
        check(unit != NULL, names[at], "not found");
        if (unit) unit();
    }
}

int main(int argc, char** argv) {
    HMODULE dll = LoadLibraryA("Calendar.dll");
    if (!dll) {
        printf("FAIL LoadLibraryA(\"Calendar.dll\"): error %lu\n0 passed, 1 failed\n", (unsigned long)GetLastError());
        return 1;
    }

    if (argc > 1) {
        const CalendarExports exports = {
            (QuorCalendarFunction)(void (*)(void))GetProcAddress(dll, "_QuorCalendar"),
            (QuorHoroscopeFunction)(void (*)(void))GetProcAddress(dll, "_QuorHoroscope"),
        };
        if (!exports.calendar || !exports.horoscope) {
            printf("FAIL _QuorCalendar or _QuorHoroscope not exported\n");
            return 1;
        }
        return runDigestCommand(&exports, argc, argv);
    }

    checkExports(dll);

    const volatile int32_t* debugHook = (const volatile int32_t*)(void*)GetProcAddress(dll, "___CPPdebugHook");
    check(debugHook != NULL && *debugHook == 0, "___CPPdebugHook", "missing or not 0");

    callUnits(dll, unitInitializers, sizeof unitInitializers / sizeof unitInitializers[0]);

    const QuorCalendarFunction quorCalendar =
        (QuorCalendarFunction)(void (*)(void))GetProcAddress(dll, "_QuorCalendar");
    const QuorHoroscopeFunction quorHoroscope =
        (QuorHoroscopeFunction)(void (*)(void))GetProcAddress(dll, "_QuorHoroscope");
    if (quorCalendar) {
        for (size_t at = 0; at < sizeof calendarCases / sizeof calendarCases[0]; ++at)
            runCalendarCase(quorCalendar, &calendarCases[at]);
    }
    if (quorHoroscope) {
        for (size_t at = 0; at < sizeof horoscopeCases / sizeof horoscopeCases[0]; ++at)
            runHoroscopeCase(quorHoroscope, &horoscopeCases[at]);
    }

    callUnits(dll, unitFinalizers, sizeof unitFinalizers / sizeof unitFinalizers[0]);
    check(FreeLibrary(dll) != 0, "FreeLibrary", "failed");

    printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
