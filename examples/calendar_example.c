/*
 * A host of the Calendar library in C: the old exports' report of 2006-10-06
 * and a horoscope, their GBK texts converted to UTF-8 with iconv(3); then the
 * true calendar's day (UTF-8), a lunar year and the sun sign of an instant.
 *
 *   cc calendar_example.c $(pkg-config --cflags --libs calendar) -o calendar_example
 */
#include <iconv.h>
#include <stdio.h>
#include <string.h>

#include <Calendar.h>
#include <Quortruecalendar.h>

/* GBK to UTF-8; the three bytes of each Chinese character fit in `size`
   when it holds twice the GBK length and the NUL. */
static const char* utf8(const char* gbk, char* out, size_t size) {
    iconv_t cd = iconv_open("UTF-8", "GBK");
    char* in = (char*)gbk;
    size_t inLeft = strlen(gbk);
    char* end = out;
    size_t outLeft = size - 1;
    if (cd == (iconv_t)-1) return "?";
    if (iconv(cd, &in, &inLeft, &end, &outLeft) == (size_t)-1) end = out;
    *end = '\0';
    iconv_close(cd);
    return out;
}

int main(void) {
    char weekday[QUOR_WEEKDAY_TEXT_SIZE], yearName[QUOR_CYCLICAL_NAME_SIZE], monthName[QUOR_CYCLICAL_NAME_SIZE],
        dayName[QUOR_CYCLICAL_NAME_SIZE], animal[QUOR_ANIMAL_NAME_SIZE], lunarFestival[QUOR_LUNAR_FESTIVAL_SIZE],
        festival[QUOR_FESTIVAL_TEXT_SIZE], term[QUOR_SOLAR_TERM_SIZE];
    char sunCn[QUOR_SIGN_CN_SIZE], sunEn[QUOR_SIGN_EN_SIZE], moonCn[QUOR_SIGN_CN_SIZE], moonEn[QUOR_SIGN_EN_SIZE];
    int32_t lunarYear, lunarMonth, lunarDay, leapMonth, monthLength;
    unsigned char yearIsLeap, monthIsLeap;
    char a[2 * QUOR_FESTIVAL_TEXT_SIZE], b[2 * QUOR_FESTIVAL_TEXT_SIZE], c[2 * QUOR_FESTIVAL_TEXT_SIZE],
        d[2 * QUOR_FESTIVAL_TEXT_SIZE];

    QuorCalendar(2006, 10, 6, weekday, &lunarYear, &lunarMonth, &lunarDay, yearName, monthName, dayName, animal,
                 lunarFestival, festival, term, &yearIsLeap, &monthIsLeap, &leapMonth, &monthLength);
    if (lunarYear == 0) {
        fprintf(stderr, "calendar_example: the library gave the empty state\n");
        return 1;
    }
    printf("2006-10-06 weekday %s, lunar %d-%d-%d%s\n", utf8(weekday, a, sizeof a), lunarYear, lunarMonth, lunarDay,
           monthIsLeap ? " (leap month)" : "");
    printf("%s %s %s, animal %s\n", utf8(yearName, a, sizeof a), utf8(monthName, b, sizeof b),
           utf8(dayName, c, sizeof c), utf8(animal, d, sizeof d));
    printf("lunar festival \"%s\", festivals \"%s\"\n", utf8(lunarFestival, a, sizeof a), utf8(festival, b, sizeof b));

    QuorHoroscope(1990, 6, 15, 14, 20, sunCn, sunEn, moonCn, moonEn);
    printf("1990-06-15 14:20 sun %s %s, moon %s %s\n", utf8(sunCn, a, sizeof a), sunEn, utf8(moonCn, b, sizeof b),
           moonEn);

    /* The true calendar: 2023-06-21 holds 夏至 in Beijing time. */
    QuorTrueDay day;
    QuorLunarYear year;
    QuorSign sign;
    if (QuorTrueDayReport(2023, 6, 21, 14, &day) != QUOR_TRUE_OK || QuorTrueLunarYear(2033, &year) != QUOR_TRUE_OK ||
        QuorTrueSunSign(645430800, &sign) != QUOR_TRUE_OK) {
        fprintf(stderr, "calendar_example: the true calendar gave no answer\n");
        return 1;
    }
    printf("true 2023-06-21 %s%s %s年 %s月 %s日 %s时, term %s\n", day.lunarMonthName, day.lunarDayName, day.yearName,
           day.monthName, day.dayName, day.hourName, day.solarTerm.name);
    printf("lunar year 2033 %s%s, %d months, %s from %d-%02d-%02d\n", year.name, year.animal, year.monthCount,
           year.months[11].name, year.months[11].firstYear, year.months[11].firstMonth, year.months[11].firstDay);
    printf("1990-06-15 14:20 Beijing: the Sun in %s %s\n", sign.chinese, sign.english);
    return 0;
}
