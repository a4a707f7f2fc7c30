// Gregorian dates as the program reads and shows them, and the range of
// dates the calendar library serves (from Calendar.h).
#ifndef CLI_DATES_H
#define CLI_DATES_H

#include <string>

struct Date {
    int year, month, day;
};

struct YearMonth {
    int year, month;
};

int daysInMonth(YearMonth month);
bool isRealDate(Date date);
int weekdayOf(Date date);  // 0 = Sunday .. 6 = Saturday
bool isServedDate(Date date);
bool isServedMonth(YearMonth month);  // has at least one served day
bool isServedYear(int year);

Date firstServedDate();
Date lastServedDate();

std::string isoText(Date date);        // 2006-10-06
std::string isoText(YearMonth month);  // 2006-10

// The current month of the system clock, in local time.
YearMonth currentMonth();
// Today, in local time.
Date today();

#endif  // CLI_DATES_H
