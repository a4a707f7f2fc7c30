// quorcal: the Chinese perpetual calendar and the Western horoscope of the
// Calendar library, for a person at a terminal or for a script (--json).
// It asks the library only through its public C interfaces: the true
// calendar of Quortruecalendar.h, and Calendar.h's exports for --classic and
// the library's signs. The true signs come from the astronomy (ERFA).
#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "arguments.h"
#include "json_views.h"
#include "terminal.h"
#include "text_views.h"

namespace quor::cli {

#ifndef QUORCAL_VERSION
#define QUORCAL_VERSION "unknown"
#endif

namespace {

std::string helpText() {
    const std::string first = isoText(firstServedDate(CalendarKind::True));
    const std::string last = isoText(lastServedDate(CalendarKind::True));
    const std::string classicLast = isoText(lastServedDate(CalendarKind::Classic));
    return R"(NAME
    quorcal - Chinese perpetual calendar and Western horoscope

SYNOPSIS
    quorcal [--json] [--encoding E] [--classic] YYYY-MM-DD
    quorcal [--json] [--encoding E] [--classic] [--monday] [--color[=WHEN]]
            [YYYY-MM]
    quorcal [--json] [--encoding E] [--classic] [--monday] [--color[=WHEN]]
            [--columns N] YYYY
    quorcal [--json] [--encoding E] lunar [--leap] YYYY-MM-DD
    quorcal [--json] [--encoding E] [--zone Z | --utc] terms YYYY
    quorcal [--json] [--encoding E] [--zone Z | --utc | --classic]
            horoscope YYYY-MM-DD HH:MM
    quorcal --help | --version

DESCRIPTION
    quorcal shows the true calendar: the Chinese calendar by the rules of
    the national standard, days reckoned in Beijing time, from )" +
           first + R"(
    to )" + last + R"(. --classic shows instead what the library's old
    export QuorCalendar gives, from )" +
           first + " to " + classicLast + R"(; its solar terms
    are sometimes a day off.

    quorcal YYYY-MM-DD
        The day: the Gregorian date and weekday; the lunar date, with the
        lunar year's stem-branch name and animal (丙戌狗年 八月十五); the
        stem-branch names of year, month and day; the solar term and its
        time in Beijing time (夏至 22:57); the lunar festival; the Gregorian
        festivals; 法定假日 on a public holiday. Lines with nothing to show
        are left out. The stem-branch year changes on the day of 立春 (Start
        of Spring), the month on the day of each month's first term, the
        lunar year on the lunar new year, so around February the two years
        may differ. Where --classic says otherwise, a last line 旧版答案
        shows what it says (--classic: 节气 夏至).

        Lunar months are named 正月, 二月 ... 十月, 冬月, 腊月 (the traditional
        names of months 1, 11 and 12); a leap month is the month it follows
        with 闰 before it (闰七月). Lunar days are 初一 ... 初十, 十一 ... 十九,
        二十, 廿一 ... 廿九, 三十.

    quorcal YYYY-MM, or quorcal alone for the current month
        A month grid, weeks from Sunday. Each cell is the Gregorian day over
        one short text, the first of these that the day has:
            1. the lunar festival (春节, 中秋节, 除夕 ...)
            2. the solar term (立春, 清明 ...)
            3. the lunar month's name, on the first day of a lunar month
            4. the first Gregorian festival of the day
            5. the lunar day (初二, 十五 ...)
        A cell is 8 columns wide (four Chinese characters); a longer text
        is cut and ends in … to show it. The title names the lunar year, or
        both lunar years when one begins in the month. Today is shown in
        reverse video on a terminal (see --color). The current month is read
        from the system clock in local time.

    quorcal YYYY
        The twelve month grids of the year, side by side as many as the
        width holds in whole rows (12, 6, 4, 3, 2 or 1 a row), with cells
        of 7 columns when that lets one more month stand in a row: three
        on a terminal 180 columns wide, two on 128, one on 80. The width
        is COLUMNS when set, else the terminal's; written to a file or a
        pipe, the year is one month a row. --columns N sets the months a
        row.

    quorcal lunar YYYY-MM-DD, quorcal lunar --leap YYYY-MM-DD
        The Gregorian date of a lunar date (year, month 1 to 12, day 1 to
        30) on a line of its own, then that day. --leap reads the month as
        the leap month that follows it: lunar --leap 2006-07-01 is 闰七月初一
        of 2006. A lunar date that does not exist (a leap month the year
        lacks, day 30 of a 29-day month) is an error.

    quorcal terms YYYY
        The 24 solar terms of the Gregorian year, 小寒 first, each with its
        date and time (to the minute, seconds dropped) in Beijing time
        (UTC+08:00), or in the zone of --zone or --utc.

    quorcal horoscope YYYY-MM-DD HH:MM
        The true sun sign and moon sign of a birth: the signs of the
        ecliptic (30° each from the equinox, 牡羊座 Aries first) the Sun
        and the Moon stood in at that instant, with their longitudes. The
        time (24-hour clock, 00:00 to 23:59) is Beijing time (UTC+08:00)
        unless --zone or --utc names another zone. A last line 旧版星座
        gives the library's signs (QuorHoroscope: the sun sign by fixed
        dates, the moon sign by the lunar day), which --classic shows
        alone. Birth dates run from )" +
           first + " to " + classicLast + R"(.

    A date outside the range, a date that does not exist (2006-02-30), a
    time such as 25:00 or -1:00, an unknown option, an option that does
    not apply to the form asked for (--monday with a day) or a malformed
    argument is reported in one line on standard error, with exit status
    2. The line shows at most 80 characters of the argument, with control
    characters and bytes that are not UTF-8 escaped (\n, \x1b, \xff).

OPTIONS
    --json
        Write one JSON value in UTF-8 instead of text: an object for a day
        or a horoscope, an array of day objects for a month, and for a year
        an object {"year": YYYY, "months": [twelve month arrays]}. A day
        object carries every field of the library's report under its C
        parameter name (weekdayText, lunarYear, lunarMonth, lunarDay,
        yearName, monthName, dayName, animalName, lunarFestivalText,
        festivalText, solarTermText, yearIsLeap, monthIsLeap,
        leapMonthOfYear, lunarMonthLength), with date, year, month, day,
        lunarDateText, lunarYearName and festivals (the festival names as
        an array); a day of the true calendar adds solarTermTime (the
        term's instant, 2023-06-21T22:57:37+08:00) and isHoliday. lunar
        writes its day's object; terms writes {"year", "zone",
        "offsetMinutes", "terms": [{"index", "name", "date", "time",
        "instant", "utcSeconds"}]}; a horoscope adds to the library's
        signs (sunSignCn, sunSignEn, moonSignCn, moonSignEn) zone,
        offsetMinutes, trueSunSignCn, trueSunSignEn, sunLongitude,
        trueMoonSignCn, trueMoonSignEn and moonLongitude (degrees).

    --encoding E, E one of utf-8 and gbk
        The encoding of the text form; utf-8 by default. With gbk the
        library's own GBK bytes are written unchanged, and quorcal's words
        are converted to GBK. JSON is always UTF-8.

    --classic
        Show what the library's old exports give: QuorCalendar's day, month
        and year, for )" +
           first + " to " + classicLast + R"(, and QuorHoroscope's signs.

    --leap
        lunar: the month is the leap month.

    --zone Z, Z one of UTC, +HH:MM and -HH:MM (-12:00 to +14:00)
        The zone of a birth time and of the times of terms; +08:00, Beijing
        time, by default.

    --utc
        The same as --zone UTC.

    --monday
        Start the weeks of month and year grids on Monday.

    --columns N
        Set N months of a year side by side (1 to 12), whatever the width.

    --color[=auto|always|never]
        Whether today is shown in reverse video in month and year grids.
        auto, the default, shows it only when standard output is a terminal,
        TERM is set and not dumb, and NO_COLOR is unset or empty; always
        (also --color alone) and never override those.

    -h, --help
        Show this text.

    -V, --version
        Show the version.

    An option given with a form it does not apply to is refused: --json
    and --encoding apply to every report, --classic to days, months, years
    and the horoscope, --leap to lunar, --zone and --utc to terms and the
    horoscope (not with --classic), --monday and --color to month and year
    grids, --columns to a year; none but --json, --classic, --leap, --zone
    and --utc to JSON.

ENVIRONMENT
    COLUMNS     the width the year is laid out in
    NO_COLOR    when set and not empty, no reverse video (unless --color)
    TERM        dumb, or unset: no reverse video (unless --color)

EXIT STATUS
    0   the report was written
    1   the report could not be written, or the library gave no answer
    2   bad input: an unknown option, a malformed or out-of-range argument

EXAMPLES
    quorcal 2023-06-21
    quorcal --classic 2023-06-22
    quorcal --monday 2006-08
    quorcal --columns 3 2024
    quorcal lunar 2030-08-15
    quorcal lunar --leap 2006-07-01
    quorcal terms 2025
    quorcal --utc --json terms 2025
    quorcal --json 2006-01-28 | python3 -m json.tool
    quorcal horoscope 1990-06-15 14:20
    quorcal --zone -05:00 horoscope 1990-06-15 14:20
)";
}

// A true day's view, with what the classic calendar says where it differs.
std::string trueDayView(const TextCodec& codec, Date date) {
    std::optional<DayFacts> classic;
    if (isServedDate(date, CalendarKind::Classic)) classic = reportOf(date, CalendarKind::Classic);
    return dayView(codec, reportOf(date, CalendarKind::True), classic);
}

std::string dayReport(const Request& request, const TextCodec& codec) {
    if (request.json) return dayJson(reportOf(request.date, request.calendar)) + "\n";
    if (request.calendar == CalendarKind::Classic) return dayView(codec, reportOf(request.date, request.calendar), {});
    return trueDayView(codec, request.date);
}

std::string horoscopeReport(const Request& request, const TextCodec& codec) {
    const Birth birth{request.date, request.hour, request.minute, request.offsetMinutes};
    const LibrarySigns library = librarySignsOf(birth);
    if (request.calendar == CalendarKind::Classic) {
        return request.json ? horoscopeJson(birth, library, nullptr) + "\n"
                            : classicHoroscopeView(codec, birth, library);
    }
    const TrueSigns signs = trueSignsOf(birth);
    return request.json ? horoscopeJson(birth, library, &signs) + "\n" : horoscopeView(codec, birth, signs, library);
}

std::string render(const Request& request) {
    const TextCodec codec(request.encoding);
    GridStyle style;
    style.mondayFirst = request.mondayFirst;
    if (wantsHighlight(request.color)) style.highlighted = today();
    const Date date = request.date;
    switch (request.command) {
        case Command::Help:
            return helpText();
        case Command::Version:
            return std::string("quorcal ") + QUORCAL_VERSION + "\n";
        case Command::Day:
            return dayReport(request, codec);
        case Command::Lunar:
            return request.json ? dayReport(request, codec) : isoText(date) + "\n" + dayReport(request, codec);
        case Command::Month:
            return request.json ? monthJson({date.year, date.month}, request.calendar) + "\n"
                                : monthView(codec, {date.year, date.month}, request.calendar, style);
        case Command::Year:
            return request.json ? yearJson(date.year, request.calendar) + "\n"
                                : yearView(codec, date.year, request.calendar, style,
                                           yearLayout(outputColumns(), request.monthsPerRow));
        case Command::Horoscope:
            return horoscopeReport(request, codec);
        case Command::Terms: {
            const std::vector<TermFacts> terms = solarTermsOf(date.year);
            return request.json ? termsJson(date.year, terms, request.offsetMinutes) + "\n"
                                : termsView(codec, date.year, terms, request.offsetMinutes);
        }
    }
    return std::string();
}

bool writeAll(const std::string& output) {
    return std::fwrite(output.data(), 1, output.size(), stdout) == output.size() && std::fflush(stdout) == 0;
}

}  // namespace

}  // namespace quor::cli

int main(int argc, char** argv) {
    using namespace quor::cli;
    // Display widths of UTF-8 text come from wcwidth(3) under this locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    try {
        const Request request = parseArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (!writeAll(render(request))) {
            std::fprintf(stderr, "quorcal: cannot write the report to standard output\n");
            return 1;
        }
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "quorcal: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorcal: %s\n", error.what());
        return 1;
    }
}
