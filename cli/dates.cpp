#include "dates.h"

#include <cstdio>
#include <ctime>
#include <tuple>

#include "quor/chinese_calendar.h"
#include "gregorian.h"

namespace quor::cli {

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

namespace {

// The library's served range of a calendar.
quor::ServedRange rangeOf(CalendarKind calendar) {
    return quor::servedRange(calendar == CalendarKind::Classic ? quor::Rules::Classic : quor::Rules::True);
}

Date dateOf(std::chrono::year_month_day date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

Date firstServedDate(CalendarKind calendar) { return dateOf(rangeOf(calendar).first); }

Date lastServedDate(CalendarKind calendar) { return dateOf(rangeOf(calendar).last); }

bool isServedDate(Date date, CalendarKind calendar) {
    return isRealDate(date) && ordered(firstServedDate(calendar)) <= ordered(date) &&
           ordered(date) <= ordered(lastServedDate(calendar));
}

bool isServedMonth(YearMonth month, CalendarKind calendar) {
    const Date first = firstServedDate(calendar);
    const Date last = lastServedDate(calendar);
    const auto key = std::make_tuple(month.year, month.month);
    return month.month >= 1 && month.month <= 12 && std::make_tuple(first.year, first.month) <= key &&
           key <= std::make_tuple(last.year, last.month);
}

bool isServedYear(int year, CalendarKind calendar) {
    return year >= firstServedDate(calendar).year && year <= lastServedDate(calendar).year;
}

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

std::int64_t utcSecondsOf(Date date, int hour, int minute, int offsetMinutes) {
    return gregorian::daysFromCivil(date.year, date.month, date.day) * gregorian::kSecondsPerDay +
           (hour * 60 + minute - offsetMinutes) * std::int64_t{60};
}

ZonedTime zonedTimeOf(std::int64_t utcSeconds, int offsetMinutes) {
    const std::int64_t local = utcSeconds + offsetMinutes * std::int64_t{60};
    const gregorian::Date day = gregorian::civilFromDays(gregorian::floorDiv(local, gregorian::kSecondsPerDay));
    const std::int64_t minuteOfDay = gregorian::floorMod(local, gregorian::kSecondsPerDay) / 60;
    return {{static_cast<int>(day.year), day.month, day.day}, static_cast<int>(minuteOfDay / 60),
            static_cast<int>(minuteOfDay % 60)};
}

std::string clockText(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

std::string zoneText(int offsetMinutes) {
    if (offsetMinutes == 0) return "UTC";
    const int minutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return std::string("UTC") + (offsetMinutes < 0 ? "-" : "+") + clockText(minutes / 60, minutes % 60);
}

YearMonth currentMonth() {
    const std::tm local = localNow();
    return {local.tm_year + 1900, local.tm_mon + 1};
}

Date today() {
    const std::tm local = localNow();
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace quor::cli
