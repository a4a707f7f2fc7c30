// Checks of the two exports against what Calendar.h promises a host: each
// call writes into buffers of exactly the documented sizes, fenced by guard
// bytes, and every promise about those bytes is checked afterwards. A broken
// promise prints the input and aborts, so that libFuzzer, valgrind and ctest
// all see it as a failure.
#ifndef TESTS_FUZZ_EXPORTCHECK_H
#define TESTS_FUZZ_EXPORTCHECK_H

#include <cstdint>

namespace exportcheck {

// QuorCalendar serves real Gregorian dates from QUOR_FIRST_* to QUOR_LAST_*.
bool isServedRealDate(std::int32_t year, std::int32_t month, std::int32_t day);
// QuorHoroscope serves month 1..12 and day 1..31, a day past the month's end
// counting on into the next month, when the date it lands on is served.
bool isServedCountedDate(std::int32_t year, std::int32_t month, std::int32_t day);

// Days in a Gregorian month; 0 for a month outside 1..12.
std::int32_t daysInMonth(std::int32_t year, std::int32_t month);

// Calls QuorCalendar twice for the date and checks both answers.
void checkCalendar(std::int32_t year, std::int32_t month, std::int32_t day);
// Calls QuorHoroscope twice for the birth date and time and checks both answers.
void checkHoroscope(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                    std::int32_t minute);

}  // namespace exportcheck

#endif  // TESTS_FUZZ_EXPORTCHECK_H
