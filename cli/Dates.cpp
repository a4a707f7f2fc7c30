#include "Dates.h"

#include <cstdio>
#include <ctime>
#include <tuple>

#include "Calendar.h"
#include "Gregorian.h"

namespace {

auto ordered(Date date) { return std::make_tuple(date.year, date.month, date.day); }

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

int daysInMonth(YearMonth month) { return gregorian::monthLength(month.year, month.month); }

bool isRealDate(Date date) { return gregorian::isRealDate(date.year, date.month, date.day); }

int weekdayOf(Date date) { return gregorian::weekdayOf(date.year, date.month, date.day); }

Date firstServedDate() { return {QUOR_FIRST_YEAR, QUOR_FIRST_MONTH, QUOR_FIRST_DAY}; }
Date lastServedDate() { return {QUOR_LAST_YEAR, QUOR_LAST_MONTH, QUOR_LAST_DAY}; }

bool isServedDate(Date date) {
    return isRealDate(date) && ordered(firstServedDate()) <= ordered(date) && ordered(date) <= ordered(lastServedDate());
}

bool isServedMonth(YearMonth month) {
    const auto key = std::make_tuple(month.year, month.month);
    return month.month >= 1 && month.month <= 12 && std::make_tuple(QUOR_FIRST_YEAR, QUOR_FIRST_MONTH) <= key &&
           key <= std::make_tuple(QUOR_LAST_YEAR, QUOR_LAST_MONTH);
}

bool isServedYear(int year) { return year >= QUOR_FIRST_YEAR && year <= QUOR_LAST_YEAR; }

std::string isoText(Date date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string isoText(YearMonth month) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
    return text;
}

YearMonth currentMonth() {
    const std::tm local = localNow();
    return {local.tm_year + 1900, local.tm_mon + 1};
}

Date today() {
    const std::tm local = localNow();
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
