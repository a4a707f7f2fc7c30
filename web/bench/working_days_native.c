/*
 * The native figures beside web/bench/working_days.bench.mjs: a date plus N
 * working days (QuorAddWorkingDays), the counts between two dates
 * (QuorCountDays) and a day's holiday block (QuorHolidayBlockOf) over the
 * same inputs, made by the same generator, the fastest of five runs in
 * nanoseconds per call on one line each. Built by web/bench/run.sh against
 * the native shared library; the Node benchmark runs it and sets the two
 * side by side.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "Quortruecalendar.h"

enum { RUNS = 5, INPUTS = 100000 };

/* The generator the Node benchmark shares: 31 bits of a 32-bit LCG. */
static uint32_t seed = 20260215u;
static int32_t next(int32_t below) {
    seed = (seed * 1103515245u + 12345u) & 0x7fffffffu;
    return (int32_t)(seed % (uint32_t)below);
}

static QuorCivilDate anyDate(void) {
    const int32_t year = 1950 + next(350), month = 1 + next(12), day = 1 + next(28);
    return (QuorCivilDate){year, month, day};
}

static int before(QuorCivilDate a, QuorCivilDate b) {
    return a.year != b.year ? a.year < b.year : a.month != b.month ? a.month < b.month : a.day < b.day;
}

/* Half the block days in the first week of October (国庆), half any day. */
static QuorCivilDate blockDate(int32_t i) {
    if (i % 2 == 0) {
        const int32_t year = 1950 + next(350), day = 1 + next(8);
        return (QuorCivilDate){year, 10, day};
    }
    return anyDate();
}

static double seconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static int byValue(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(void) {
    static QuorCivilDate addFrom[INPUTS], countFirst[INPUTS], countLast[INPUTS], blockDays[INPUTS];
    static int32_t counts[INPUTS];
    for (int32_t i = 0; i < INPUTS; i++) {
        addFrom[i] = anyDate();
        counts[i] = next(521) - 260;
    }
    for (int32_t i = 0; i < INPUTS; i++) {
        QuorCivilDate a = anyDate(), b = anyDate();
        if (before(b, a)) {
            const QuorCivilDate swap = a;
            a = b;
            b = swap;
        }
        countFirst[i] = a;
        countLast[i] = b;
    }
    for (int32_t i = 0; i < INPUTS; i++) blockDays[i] = blockDate(i);

    const char* names[] = {"addWorkingDays", "countDays", "holidayBlock"};
    double times[3][RUNS];
    long sink = 0;
    for (int run = 0; run <= RUNS; run++) {  /* the first run warms up */
        for (int call = 0; call < 3; call++) {
            const double started = seconds();
            for (int32_t i = 0; i < INPUTS; i++) {
                if (call == 0) {
                    QuorCivilDate out;
                    sink += QuorAddWorkingDays(addFrom[i].year, addFrom[i].month, addFrom[i].day, counts[i],
                                               QUOR_WORK_OFFICES, NULL, &out) == QUOR_TRUE_OK ? out.day : 0;
                } else if (call == 1) {
                    QuorDayCounts out;
                    sink += QuorCountDays(&countFirst[i], &countLast[i], QUOR_WORK_OFFICES, NULL, &out) == QUOR_TRUE_OK
                                ? out.workingDays : 0;
                } else {
                    QuorHolidayBlock out;
                    sink += QuorHolidayBlockOf(blockDays[i].year, blockDays[i].month, blockDays[i].day, NULL, &out) ==
                                    QUOR_TRUE_OK
                                ? out.length : 0;
                }
            }
            if (run > 0) times[call][run - 1] = (seconds() - started) / INPUTS * 1e9;
        }
    }
    if (sink == 0) return 1;
    for (int call = 0; call < 3; call++) {
        qsort(times[call], RUNS, sizeof times[call][0], byValue);
        printf("%s %.1f\n", names[call], times[call][0]);
    }
    return 0;
}
