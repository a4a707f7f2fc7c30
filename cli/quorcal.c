/* quorcal: one day of the perpetual calendar, in UTF-8. */
#include <errno.h>
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Calendar.h"

/* GBK text to UTF-8 through iconv(3); an empty result where it cannot convert. */
static void gbkToUtf8(const char* gbk, char* utf8, size_t size) {
    iconv_t cd = iconv_open("UTF-8", "GBK");
    char* in = (char*)gbk;
    size_t inLeft = strlen(gbk);
    char* out = utf8;
    size_t outLeft = size - 1;
    utf8[0] = '\0';
    if (cd == (iconv_t)-1) return;
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == (size_t)-1) out = utf8;
    *out = '\0';
    iconv_close(cd);
}

static void printText(const char* label, const char* gbk) {
    char utf8[256];
    gbkToUtf8(gbk, utf8, sizeof utf8);
    printf("%-20s %s\n", label, utf8);
}

int main(int argc, char** argv) {
    int year, month, day;
    char extra;
    if (argc != 2 || sscanf(argv[1], "%d-%d-%d%c", &year, &month, &day, &extra) != 3) {
        fprintf(stderr, "usage: quorcal YYYY-MM-DD\n");
        return 2;
    }
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], term[QUOR_SOLAR_TERM_SIZE];
    int32_t lunarYear, lunarMonth, lunarDay, leapMonth, monthLength;
    unsigned char yearIsLeap, monthIsLeap;
    QuorCalendar(year, month, day, weekday, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName, dayName, animal,
                 lunarFestival, festival, term, &yearIsLeap, &monthIsLeap, &leapMonth, &monthLength);
    if (lunarYear == 0) {
        fprintf(stderr, "quorcal: %s is not a date from 1900-01-31 to 2050-12-31\n", argv[1]);
        return 2;
    }
    printf("%-20s %04d-%02d-%02d\n", "date", year, month, day);
    printText("weekday", weekday);
    printf("%-20s %d-%02d-%02d%s\n", "lunar date", lunarYear, lunarMonth, lunarDay, monthIsLeap ? " (leap month)" : "");
    printText("year name", yearName);
    printText("month name", monthName);
    printText("day name", dayName);
    printText("animal", animal);
    printText("solar term", term);
    printText("lunar festival", lunarFestival);
    printText("festivals", festival);
    printf("%-20s %s\n", "leap year", yearIsLeap ? "yes" : "no");
    printf("%-20s %d\n", "leap month of year", leapMonth);
    printf("%-20s %d\n", "lunar month length", monthLength);
    return 0;
}
