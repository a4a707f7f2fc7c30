// quorcal: the Chinese perpetual calendar and the Western horoscope of the
// Calendar library, for a person at a terminal or for a script (--json).
// It asks the library only through the public C interface of Calendar.h.
#include <clocale>
#include <cstdio>
#include <exception>
#include <string>

#include "Arguments.h"
#include "Jsonviews.h"
#include "Terminal.h"
#include "Textviews.h"

#ifndef QUORCAL_VERSION
#define QUORCAL_VERSION "unknown"
#endif

namespace {

std::string helpText() {
    const std::string first = isoText(firstServedDate());
    const std::string last = isoText(lastServedDate());
    return R"(NAME
    quorcal - Chinese perpetual calendar and Western horoscope

SYNOPSIS
    quorcal [--json] [--encoding E] YYYY-MM-DD
    quorcal [--json] [--encoding E] [--monday] [--color[=WHEN]] [YYYY-MM]
    quorcal [--json] [--encoding E] [--monday] [--color[=WHEN]] [--columns N] YYYY
    quorcal [--json] [--encoding E] horoscope YYYY-MM-DD HH:MM
    quorcal --help | --version

DESCRIPTION
    quorcal YYYY-MM-DD
        The day: the Gregorian date and weekday; the lunar date, with the
        lunar year's stem-branch name and animal (丙戌狗年 八月十五); the
        stem-branch names of year, month and day; the solar term; the lunar
        festival; the Gregorian festivals. Lines with nothing to show are left
        out. The stem-branch year changes on the day of 立春 (Start of Spring),
        the lunar year on the lunar new year, so around February the two may
        differ.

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

    quorcal horoscope YYYY-MM-DD HH:MM
        The sun sign and the moon sign of a birth date and time (24-hour
        clock, 00:00 to 23:59), in Chinese and in English.

    The calendar serves the dates from )" +
           first + " to " + last + R"(. A date
    outside that range, a date that does not exist (2006-02-30), a time
    such as 25:00 or -1:00, an unknown option, an option that does not
    apply to the form asked for (--monday with a day) or a malformed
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
        an array).

    --encoding E, E one of utf-8 and gbk
        The encoding of the text form; utf-8 by default. With gbk the
        library's own GBK bytes are written unchanged, and quorcal's words
        are converted to GBK. JSON is always UTF-8.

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
    and --encoding apply to every report, --monday and --color to month
    and year grids, --columns to a year; none but --json to JSON.

ENVIRONMENT
    COLUMNS     the width the year is laid out in
    NO_COLOR    when set and not empty, no reverse video (unless --color)
    TERM        dumb, or unset: no reverse video (unless --color)

EXIT STATUS
    0   the report was written
    1   the report could not be written, or the library gave no answer
    2   bad input: an unknown option, a malformed or out-of-range argument

EXAMPLES
    quorcal 2006-10-06
    quorcal --monday 2006-08
    quorcal --columns 3 2024
    quorcal --json 2006-01-28 | python3 -m json.tool
    quorcal horoscope 1990-06-15 14:20
)";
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
        case Command::Day: {
            const DayFacts facts = reportOf(date);
            return request.json ? dayJson(facts) + "\n" : dayView(codec, facts);
        }
        case Command::Month:
            return request.json ? monthJson({date.year, date.month}) + "\n"
                                : monthView(codec, {date.year, date.month}, style);
        case Command::Year:
            return request.json ? yearJson(date.year) + "\n" : yearView(codec, date.year, style, yearLayout(outputColumns(), request.monthsPerRow));
        case Command::Horoscope: {
            const HoroscopeFacts facts = horoscopeOf(date, request.hour, request.minute);
            return request.json ? horoscopeJson(date, request.hour, request.minute, facts) + "\n"
                                : horoscopeView(codec, date, request.hour, request.minute, facts);
        }
    }
    return std::string();
}

bool writeAll(const std::string& output) {
    return std::fwrite(output.data(), 1, output.size(), stdout) == output.size() && std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv) {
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
