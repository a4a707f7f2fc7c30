/*
 * The native figure beside web/bench/day_answers.bench.mjs: QuorTrueDayReport
 * over every date of 1900-01-31 .. 2300-12-31, in date order and shuffled by
 * the same generator, the median of five runs in microseconds per call.
 * Built and run by web/bench/run.sh against the native shared library.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "Quortruecalendar.h"

enum { RUNS = 5 };

typedef struct Date {
    int32_t year, month, day;
} Date;

static int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[month - 1] + (month == 2 && leap);
}

static size_t servedDates(Date* dates) {
    size_t count = 0;
    for (int year = QUOR_TRUE_FIRST_YEAR; year <= QUOR_TRUE_LAST_YEAR; year++) {
        for (int month = 1; month <= 12; month++) {
            for (int day = year == QUOR_TRUE_FIRST_YEAR && month == 1 ? 31 : 1; day <= daysInMonth(year, month); day++) {
                if (dates) dates[count] = (Date){year, month, day};
                count++;
            }
        }
    }
    return count;
}

/* The shuffle of the Node benchmark: the same linear congruential generator. */
static void shuffle(Date* dates, size_t count) {
    uint64_t seed = 12345;
    for (size_t i = count - 1; i > 0; i--) {
        seed = (seed * 1103515245 + 12345) % 2147483648u;
        const size_t j = (size_t)(seed % (i + 1));
        const Date swap = dates[i];
        dates[i] = dates[j];
        dates[j] = swap;
    }
}

static double seconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static int ascending(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double medianMicroseconds(const Date* dates, size_t count) {
    double times[RUNS];
    QuorTrueDay report;
    long answered = 0;
    for (int run = 0; run <= RUNS; run++) {
        const double started = seconds();
        for (size_t i = 0; i < count; i++) {
            answered += QuorTrueDayReport(dates[i].year, dates[i].month, dates[i].day, -1, &report) == QUOR_TRUE_OK;
        }
        if (run > 0) times[run - 1] = (seconds() - started) / (double)count * 1e6; /* the first run warms up */
    }
    if (answered != (long)count * (RUNS + 1)) {
        fprintf(stderr, "unanswered dates\n");
        exit(1);
    }
    qsort(times, RUNS, sizeof times[0], ascending);
    return times[RUNS / 2];
}

int main(void) {
    const size_t count = servedDates(NULL);
    Date* dates = malloc(count * sizeof *dates);
    if (!dates) return 1;
    servedDates(dates);
    printf("native QuorTrueDayReport, median of %d runs\n", RUNS);
    printf("%-44s %.3f µs/call\n", "1900..2300 in date order", medianMicroseconds(dates, count));
    shuffle(dates, count);
    printf("%-44s %.3f µs/call\n", "1900..2300 shuffled", medianMicroseconds(dates, count));
    free(dates);
    return 0;
}
