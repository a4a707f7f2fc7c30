#include "export_digest.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Calendar.h"

enum { FILL = 0xA5 };

/* Birth times: midnight, noon, the day's last minute, and two half hours on
   which the moon ranges change. */
static const struct {
    int32_t hour, minute;
} birthTimes[] = {{0, 0}, {4, 30}, {12, 0}, {17, 30}, {23, 59}};

/* --- One call's outputs as a list of fields -------------------------------- */

typedef enum { TEXT, NUMBER, FLAG } FieldKind;

typedef struct {
    const char* name;
    const void* bytes;
    size_t size;
    FieldKind kind;
} Field;

typedef struct {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE];
    int32_t lunarYear, lunarMonth, lunarDay;
    char yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE], dayName[QUOR_CYCLICAL_NAME_SIZE];
    char animal[QUOR_ANIMAL_NAME_SIZE];
    char lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE];
    char festival[QUOR_FESTIVAL_TEXT_SIZE];
    char solarTerm[QUOR_SOLAR_TERM_SIZE];
    unsigned char yearIsLeap, monthIsLeap;
    int32_t leapMonthOfYear, lunarMonthLength;
} CalendarOutputs;

typedef struct {
    char sunCn[QUOR_SIGN_CN_SIZE], sunEn[QUOR_SIGN_EN_SIZE], moonCn[QUOR_SIGN_CN_SIZE], moonEn[QUOR_SIGN_EN_SIZE];
} HoroscopeOutputs;

enum { CALENDAR_FIELDS = 15, HOROSCOPE_FIELDS = 4, MOST_FIELDS = CALENDAR_FIELDS };

#define FIELD(outputs, member, kind) {#member, &(outputs)->member, sizeof (outputs)->member, kind}

static size_t callCalendar(const CalendarExports* exports, int32_t year, int32_t month, int32_t day,
                           CalendarOutputs* out, Field* fields) {
    memset(out, FILL, sizeof *out);
    exports->calendar(year, month, day, out->weekday, &out->lunarYear, &out->lunarMonth, &out->lunarDay,
                      out->yearName, out->monthName, out->dayName, out->animal, out->lunarFestival, out->festival,
                      out->solarTerm, &out->yearIsLeap, &out->monthIsLeap, &out->leapMonthOfYear,
                      &out->lunarMonthLength);
    const Field list[CALENDAR_FIELDS] = {
        FIELD(out, weekday, TEXT),         FIELD(out, lunarYear, NUMBER),       FIELD(out, lunarMonth, NUMBER),
        FIELD(out, lunarDay, NUMBER),      FIELD(out, yearName, TEXT),          FIELD(out, monthName, TEXT),
        FIELD(out, dayName, TEXT),         FIELD(out, animal, TEXT),            FIELD(out, lunarFestival, TEXT),
        FIELD(out, festival, TEXT),        FIELD(out, solarTerm, TEXT),         FIELD(out, yearIsLeap, FLAG),
        FIELD(out, monthIsLeap, FLAG),     FIELD(out, leapMonthOfYear, NUMBER), FIELD(out, lunarMonthLength, NUMBER),
    };
    memcpy(fields, list, sizeof list);
    return CALENDAR_FIELDS;
}

static size_t callHoroscope(const CalendarExports* exports, int32_t year, int32_t month, int32_t day, int32_t hour,
                            int32_t minute, HoroscopeOutputs* out, Field* fields) {
    memset(out, FILL, sizeof *out);
    exports->horoscope(year, month, day, hour, minute, out->sunCn, out->sunEn, out->moonCn, out->moonEn);
    const Field list[HOROSCOPE_FIELDS] = {FIELD(out, sunCn, TEXT), FIELD(out, sunEn, TEXT), FIELD(out, moonCn, TEXT),
                                          FIELD(out, moonEn, TEXT)};
    memcpy(fields, list, sizeof list);
    return HOROSCOPE_FIELDS;
}

/* --- Visiting every call of a year ------------------------------------------ */

/* What is done with each call: its input as text and its outputs. */
typedef struct {
    void (*visit)(void* context, const char* input, const Field* fields, size_t count);
    void* context;
} CallVisitor;

static int daysInMonth(int32_t year, int32_t month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[month - 1] + (month == 2 && leap);
}

static int isServed(int32_t year, int32_t month, int32_t day) {
    const long date = (long)year * 10000 + month * 100 + day;
    return date >= (long)QUOR_FIRST_YEAR * 10000 + QUOR_FIRST_MONTH * 100 + QUOR_FIRST_DAY &&
           date <= (long)QUOR_LAST_YEAR * 10000 + QUOR_LAST_MONTH * 100 + QUOR_LAST_DAY;
}

static void visitYear(const CalendarExports* exports, int32_t year, const CallVisitor* visitor) {
    char input[64];
    Field fields[MOST_FIELDS];
    CalendarOutputs calendar;
    HoroscopeOutputs horoscope;
    for (int32_t month = 1; month <= 12; ++month) {
        for (int32_t day = 1; day <= daysInMonth(year, month); ++day) {
            if (!isServed(year, month, day)) continue;
            size_t count = callCalendar(exports, year, month, day, &calendar, fields);
            snprintf(input, sizeof input, "QuorCalendar(%04d-%02d-%02d)", (int)year, (int)month, (int)day);
            visitor->visit(visitor->context, input, fields, count);
            for (size_t at = 0; at < sizeof birthTimes / sizeof birthTimes[0]; ++at) {
                count = callHoroscope(exports, year, month, day, birthTimes[at].hour, birthTimes[at].minute,
                                      &horoscope, fields);
                snprintf(input, sizeof input, "QuorHoroscope(%04d-%02d-%02d %02d:%02d)", (int)year, (int)month,
                         (int)day, (int)birthTimes[at].hour, (int)birthTimes[at].minute);
                visitor->visit(visitor->context, input, fields, count);
            }
        }
    }
}

/* --- --digest: FNV-1a over inputs and outputs ------------------------------- */

typedef struct {
    uint64_t hash;
    long calls;
} Digest;

static void hashBytes(Digest* digest, const void* bytes, size_t size) {
    const unsigned char* byte = bytes;
    for (size_t at = 0; at < size; ++at) {
        digest->hash ^= byte[at];
        digest->hash *= UINT64_C(0x100000001b3);
    }
}

static void hashCall(void* context, const char* input, const Field* fields, size_t count) {
    Digest* digest = context;
    hashBytes(digest, input, strlen(input) + 1);
    for (size_t at = 0; at < count; ++at) hashBytes(digest, fields[at].bytes, fields[at].size);
    ++digest->calls;
}

static void printDigests(const CalendarExports* exports) {
    for (int32_t year = QUOR_FIRST_YEAR; year <= QUOR_LAST_YEAR; ++year) {
        Digest digest = {UINT64_C(0xcbf29ce484222325), 0};
        const CallVisitor visitor = {hashCall, &digest};
        visitYear(exports, year, &visitor);
        /* Two halves: msvcrt's printf knows no %llx. */
        printf("%d %ld %08lx%08lx\n", (int)year, digest.calls, (unsigned long)(digest.hash >> 32),
               (unsigned long)(digest.hash & 0xffffffffu));
    }
}

/* --- --calls YEAR: every call written out ------------------------------------ */

static void printCall(void* context, const char* input, const Field* fields, size_t count) {
    (void)context;
    printf("%s", input);
    for (size_t at = 0; at < count; ++at) {
        printf(" %s=", fields[at].name);
        int32_t number;
        switch (fields[at].kind) {
        case NUMBER:
            memcpy(&number, fields[at].bytes, sizeof number);
            printf("%ld", (long)number);
            break;
        case FLAG:
            printf("%u", *(const unsigned char*)fields[at].bytes);
            break;
        case TEXT:
            for (size_t byte = 0; byte < fields[at].size; ++byte)
                printf("%02x", ((const unsigned char*)fields[at].bytes)[byte]);
            break;
        }
    }
    printf("\n");
}

int runDigestCommand(const CalendarExports* exports, int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--digest") == 0) {
        printDigests(exports);
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "--calls") == 0) {
        const long year = strtol(argv[2], NULL, 10);
        if (year < QUOR_FIRST_YEAR || year > QUOR_LAST_YEAR) {
            fprintf(stderr, "--calls: year %s outside %d..%d\n", argv[2], QUOR_FIRST_YEAR, QUOR_LAST_YEAR);
            return 2;
        }
        const CallVisitor visitor = {printCall, NULL};
        visitYear(exports, (int32_t)year, &visitor);
        return 0;
    }
    fprintf(stderr, "usage: %s --digest | --calls YEAR\n", argv[0]);
    return 2;
}
