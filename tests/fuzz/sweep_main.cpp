// Both exports over a sample of the served range (every 7th day, the time of
// birth turning with it) and over a grid of inputs around and far outside it,
// each answer checked as the fuzzer checks it. Small enough to run under
// valgrind.
#include <cstdint>
#include <cstdio>
#include <limits>

#include "quor/calendar.h"
#include "export_check.h"

namespace {

constexpr std::int32_t kStepDays = 7;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Date {
    std::int32_t year, month, day;
};

Date later(Date date, std::int32_t days) {
    date.day += days;
    while (date.day > exportcheck::daysInMonth(date.year, date.month)) {
        date.day -= exportcheck::daysInMonth(date.year, date.month);
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

bool notAfter(Date a, Date b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day <= b.day;
}

std::size_t sweepServedRange() {
    constexpr Date kFirst{QUOR_FIRST_YEAR, QUOR_FIRST_MONTH, QUOR_FIRST_DAY};
    constexpr Date kLast{QUOR_LAST_YEAR, QUOR_LAST_MONTH, QUOR_LAST_DAY};
    const auto check = [](Date date, std::int32_t turn) {
        exportcheck::checkCalendar(date.year, date.month, date.day);
        exportcheck::checkHoroscope(date.year, date.month, date.day, turn % 24, (turn * 7) % 60);
    };
    std::int32_t turn = 0;
    for (Date date = kFirst; notAfter(date, kLast); date = later(date, kStepDays)) check(date, turn++);
    check(kLast, turn++);  // the steps need not land on it
    return 2 * static_cast<std::size_t>(turn);
}

std::size_t sweepEdges() {
    const std::int32_t years[] = {kMin, -1, 0, 1, QUOR_FIRST_YEAR - 1, QUOR_FIRST_YEAR, 2000,
                                  QUOR_LAST_YEAR, QUOR_LAST_YEAR + 1, kMax};
    const std::int32_t months[] = {kMin, -1, 0, 1, 2, 11, 12, 13, kMax};
    const std::int32_t days[] = {kMin, -1, 0, 1, 28, 29, 30, 31, 32, kMax};
    const std::int32_t times[] = {kMin, -1, 0, 23, 24, 59, 60, kMax};
    std::size_t calls = 0;
    for (const std::int32_t year : years) {
        for (const std::int32_t month : months) {
            for (const std::int32_t day : days) {
                exportcheck::checkCalendar(year, month, day);
                ++calls;
                for (const std::int32_t hour : times) {
                    for (const std::int32_t minute : times) {
                        exportcheck::checkHoroscope(year, month, day, hour, minute);
                        ++calls;
                    }
                }
            }
        }
    }
    return calls;
}

}  // namespace

int main() {
    const std::size_t served = sweepServedRange();
    const std::size_t edges = sweepEdges();
    std::printf("%zu checked calls over the served range, %zu around and outside it: all checks held\n", served,
                edges);
    return 0;
}
