// quorcal: the Chinese perpetual calendar and the Western horoscope of the
// Calendar library, for a person at a terminal or for a script (--json).
// It asks the library only through its public C interfaces: the true
// calendar of quor/true_calendar.h, and Calendar.h's exports for --classic and
// the library's signs. The true signs come from the astronomy (ERFA).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "json_views.h"
#include "terminal.h"
#include "text_views.h"
#include "almanac_command.h"
#include "ics_command.h"
#include "holiday_views.h"

namespace quor::cli {

#ifndef QUORCAL_VERSION
#define QUORCAL_VERSION "unknown"
#endif

namespace {

// The help of each command, as the whole help and `quorcal help COMMAND`
// show it.
struct CommandHelp {
    std::string name;
    std::string text;
};

std::vector<CommandHelp> commandHelps() {
    const std::string first = isoText(firstServedDate(CalendarKind::True));
    const std::string last = isoText(lastServedDate(CalendarKind::True));
    const std::string classicLast = isoText(lastServedDate(CalendarKind::Classic));
    return {
        {"horoscope", R"(    quorcal horoscope YYYY-MM-DD HH:MM
        The sun sign and moon sign of a birth: the signs of the ecliptic
        (30° each from the equinox, 白羊座 Aries first) the Sun and the Moon
        stood in at that instant, with their longitudes. The time (24-hour
        clock, 00:00 to 23:59) is read in the zone of --zone or --utc, else
        of TZ, else Beijing time (UTC+08:00); a named zone's summer time is
        its own (a time its clocks skipped or showed twice is refused, naming
        the offsets to choose from). Births run from )" + first + " to " + last + R"(.
        --classic gives instead the library's old signs (QuorHoroscope: the
        sun sign by fixed dates, the moon sign by the lunar day), for births
        to )" + classicLast + R"(; --compare-classic adds them as a last line
        旧版星座.
)"},
        {"lunar", R"(    quorcal lunar YYYY-MM-DD, quorcal lunar --leap YYYY-MM-DD
        The Gregorian date of a lunar date (year, month 1 to 12, day 1 to
        30; also written YYYY/M/D or YYYYMMDD) on a line of its own, then
        that day. --leap reads the month as the leap month that follows it:
        lunar --leap 2006-07-01 is 闰七月初一 of 2006. A lunar date that does
        not exist (a leap month the year lacks, day 30 of a 29-day month) is
        an error.
)"},
        {"terms", R"(    quorcal terms YYYY
        The 24 solar terms of the Gregorian year, 小寒 first, each with its
        date and time (to the minute, seconds dropped) in the zone of --zone
        or --utc, else of TZ, else Beijing time (UTC+08:00). In a named zone
        each time ends in the name of the offset its clock had (EST, EDT).
)"},
        {"holidays", R"(    quorcal holidays YYYY
        The year's days off and make-up working days, each with its holiday
        and kind (法定节假日, 调休休息日, 调休上班日), after the titles and
        addresses of the State Council's notices they come from; for a year
        without a known notice, the statutory days of the holiday regulation
        in force, marked as computed. --holidays FILE reads a newer schedule
        in the same format.
)"},
        {"help", R"(    quorcal help [COMMAND], quorcal COMMAND --help
        This help, or a command's own.
)"},
    };
}

std::string commandHelp(const std::string& name) {
    for (const CommandHelp& help : commandHelps()) {
        if (help.name != name) continue;
        const std::string options = optionsOf(name);
        return "usage: quorcal [OPTIONS] " + commandUsage(name) + "\n\n" + help.text +
               (options.empty() ? "" : "\n    Options: " + options + "\n") + "\n    quorcal --help shows every form.\n";
    }
    return std::string();
}

std::string helpText() {
    const std::string first = isoText(firstServedDate(CalendarKind::True));
    const std::string last = isoText(lastServedDate(CalendarKind::True));
    const std::string classicLast = isoText(lastServedDate(CalendarKind::Classic));
    std::string commands;
    for (const CommandHelp& help : commandHelps()) commands += "\n" + help.text;
    return R"(NAME
    quorcal - Chinese perpetual calendar and Western horoscope

SYNOPSIS
    quorcal [--json] [--encoding E] [--classic | --compare-classic] DATE
    quorcal [--json] [--encoding E] [--classic] [--monday] [--color[=WHEN]]
            [--festivals F] [YYYY-MM | M YYYY]
    quorcal [--json] [--encoding E] [--classic] [--monday] [--color[=WHEN]]
            [--festivals F] [--columns N] YYYY
    quorcal [--json] [--encoding E] [--compare-classic] lunar [--leap] DATE
    quorcal [--json] [--encoding E] [--zone Z | --utc] terms YYYY
    quorcal [--json] [--encoding E] [--holidays FILE] holidays YYYY
    quorcal [--json] [--encoding E] [--zone Z | --utc | --classic |
            --compare-classic] horoscope DATE HH:MM
    quorcal ics ... | quorcal [--json] anniversaries ...
            (calendar files and lunar anniversaries: quorcal ics --help)
    quorcal help [COMMAND] | COMMAND --help | --help | --version

    A DATE is YYYY-MM-DD, YYYY/M/D, YYYYMMDD or today (not for lunar).

DESCRIPTION
    quorcal shows the true calendar: the Chinese calendar by the rules of
    the national standard, days reckoned in Beijing time, from )" +
           first + R"(
    to )" + last + R"(. --classic shows instead what the library's old
    export QuorCalendar gives, from )" +
           first + " to " + classicLast + R"(; its solar terms
    are sometimes a day off.

    quorcal DATE
        The day: the Gregorian date and weekday; the lunar date, with the
        lunar year's stem-branch name and animal (丙戌狗年 八月十五); the
        stem-branch names of year, month and day; the solar term and its
        time in Beijing time (夏至 22:57); the lunar festival; the Gregorian
        festivals; 假日 on a day off or a make-up working day (春节（法定节
        假日）, 春节（调休休息日）, 调休上班（春节）; in a year without a known
        notice, computed from the holiday regulation and marked （按放假办
        法推算，尚无通知）); the traditional marks: 三伏 (中伏第1天), 数九
        (二九第2天), 社日 (春社, 秋社), 梅雨 (入梅, 出梅) and 物候, the day's
        pentad of the 72 (小暑三候 鹰始挚). Lines with nothing to show
        are left out. The stem-branch year changes on the day of 立春 (Start
        of Spring), the month on the day of each month's first term, the
        lunar year on the lunar new year, so around February the two years
        may differ. With --compare-classic, where --classic says otherwise
        a last line 旧版答案 shows what it says (--classic: 节气 夏至).

        Lunar months are named 正月, 二月 ... 十月, 冬月, 腊月 (the traditional
        names of months 1, 11 and 12); a leap month is the month it follows
        with 闰 before it (闰七月). Lunar days are 初一 ... 初十, 十一 ... 十九,
        二十, 廿一 ... 廿九, 三十.

    quorcal YYYY-MM, quorcal M YYYY, or quorcal alone for the current month
        A month grid, weeks from Sunday. Each cell is the Gregorian day over
        one short text, the first of these that the day has:
            1. the lunar festival (春节, 中秋节, 除夕 ...)
            2. the solar term (立春, 清明 ...)
            3. the lunar month's name, on the first day of a lunar month
            4. the first major Gregorian festival (元旦节, 国庆节, 圣诞节 ...;
               observances such as 世界艾滋病日 only with --festivals all)
            5. the lunar day (初二, 十五 ...)
        A solar term is never hidden: on the day of a lunar festival it
        stands beside the day's number ( 7 立秋). A cell is 8 columns wide
        (four Chinese characters); a longer text is cut and ends in … to
        show it. The title names the lunar year, or both lunar years when
        one begins in the month. Today is shown in reverse video on a
        terminal (see --color). The current month is read from the system
        clock in local time. 休 after the day's number marks a day off for
        a holiday, 班 a weekend day worked instead.

    quorcal YYYY
        The twelve month grids of the year, side by side as many as the
        width holds in whole rows (12, 6, 4, 3, 2 or 1 a row), with cells
        of 7 columns when that lets one more month stand in a row: three
        on a terminal 180 columns wide, two on 128, one on 80. The width
        is COLUMNS when set, else the terminal's; written to a file or a
        pipe, the year is one month a row. --columns N sets the months a
        row.
)" + commands + R"(
    A date outside the range, a date that does not exist (2006-02-30), a
    time such as 25:00 or -1:00, an unknown command (with the command it
    is nearest to: did you mean 'lunar'?), an unknown option, an option
    that does not apply to the form asked for (--monday with a day) or a
    malformed argument is reported in one line on standard error, with
    exit status 2. The line shows at most 80 characters of the argument,
    with control characters and bytes that are not UTF-8 escaped (\n,
    \x1b, \xff).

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
        term's instant, 2023-06-21T22:57:50+08:00), isHoliday (a day off for a
        holiday), dayKind {"kind", "holiday", "provisional", "noticeYear",
        "noticeTitle", "noticeUrl"}, marks {"fu", "nine", "she", "plumRain",
        "pentad"}, and
        dayIsUncertain, uncertaintyNote and uncertainEvents: the new moons
        and terms so near Beijing midnight that their day is uncertain
        ([{"kind", "time", "secondsFromMidnight", "uncertaintySeconds",
        "mayShiftDays"}]). holidays writes {"year", "provisional", "notices": [{"title", "url"}],
        "days": [{"date", "kind", "holiday"}]}; lunar writes its day's object; terms writes
        {"year", "zone", "terms": [{"index", "name", "date", "time",
        "instant", "utcOffset", "utcSeconds"}]}; a horoscope writes the
        birth (date, year, month, day, hour, minute), zone, utcOffset,
        offsetSeconds, instant, utcSeconds and the true signs: sunSignCn,
        sunSignEn, sunLongitude, moonSignCn, moonSignEn, moonLongitude
        (degrees). The old answers (--classic, --compare-classic) are an
        object "classic": the day object of QuorCalendar, or QuorHoroscope's
        sunSignCn, sunSignEn, moonSignCn and moonSignEn.

    --holidays FILE
        Read a schedule of days off from FILE, in the format of the
        library's notices.txt (notice YEAR TITLE, url URL, then lines
        YYYY-MM-DD[..YYYY-MM-DD] holiday|rest|work HOLIDAY): it decides the
        years it arranges, for days, months, years, lunar and holidays. A
        file with an error is refused with its line number.

    --encoding E, E one of utf-8 and gbk
        The encoding of the text form; utf-8 by default. With gbk the
        library's own GBK bytes are written unchanged, and quorcal's words
        are converted to GBK. JSON is always UTF-8.

    --classic
        Show what the library's old exports give: QuorCalendar's day, month
        and year, for )" +
           first + " to " + classicLast + R"(, and QuorHoroscope's signs.

    --compare-classic
        To a day, a lunar date or a horoscope, add what --classic says: the
        line 旧版答案 where the old day differs, the line 旧版星座.

    --leap
        lunar: the month is the leap month.

    --zone Z
        The zone of a birth time and of the times of terms: a zone of the
        system's time zone database (America/New_York, Asia/Shanghai,
        Europe/London), an abbreviation it knows (EST, UTC), or an offset
        east of UTC from -12:00 to +14:00 (+08:00, -05:00, +0530, -5).
        Without it TZ, and without that Beijing time (UTC+08:00).

    --utc
        The same as --zone UTC.

    --monday
        Start the weeks of month and year grids on Monday.

    --festivals all|major|none
        The festivals grid cells may show: the lunar festivals and the
        major Gregorian ones (major, the default), every festival and
        observance (all), or none. The day's report shows them all.

    --columns N
        Set N months of a year side by side (1 to 12), whatever the width.

    --color[=auto|always|never]
        Whether today is shown in reverse video in month and year grids.
        auto, the default, shows it only when standard output is a terminal,
        TERM is set and not dumb, and NO_COLOR is unset or empty; always
        (also --color alone) and never override those.

    -h, --help
        Show this text; after a command, the command's help.

    -V, --version
        Show the version.

    An option given with a form it does not apply to is refused: --json
    and --encoding apply to every report, --classic to days, months, years
    and the horoscope, --compare-classic to days, lunar and the horoscope,
    --leap to lunar, --zone and --utc to terms and the horoscope (not with
    --classic), --monday, --color and --festivals to month and year grids,
    --columns to a year; none but --json, --classic, --compare-classic,
    --leap, --zone and --utc to JSON.

ENVIRONMENT
    TZ          the zone of birth times and terms without --zone or --utc,
                when set and not empty: a database name (America/New_York,
                :Asia/Shanghai) or a fixed POSIX zone (CST-8)
    COLUMNS     the width the year is laid out in
    NO_COLOR    when set and not empty, no reverse video (unless --color)
    TERM        dumb, or unset: no reverse video (unless --color)

EXIT STATUS
    0   the report was written
    1   the report could not be written, or the library gave no answer
    2   bad input: an unknown option, a malformed or out-of-range argument

EXAMPLES
    quorcal 2023-06-21
    quorcal today
    quorcal 2 2026
    quorcal --compare-classic 2023-06-22
    quorcal --classic 2023-06-22
    quorcal --monday 2006-08
    quorcal --festivals all 2026-12
    quorcal --columns 3 2024
    quorcal lunar 2030-08-15
    quorcal lunar --leap 2006-07-01
    quorcal terms 2025
    quorcal --zone America/New_York terms 2026
    quorcal holidays 2026
    quorcal --utc --json terms 2025
    quorcal --json 2006-01-28 | python3 -m json.tool
    quorcal horoscope 1990-06-15 14:20
    quorcal --zone -05:00 horoscope 1990-06-15 14:20
    TZ=Europe/London quorcal horoscope 2000-03-20 18:00
    quorcal help horoscope

COPYRIGHT
    Copyright (c) 2026 the Calendar authors; MIT License (the file
    LICENSE of the sources).
)";
}

// The day of the calendar asked for; with --compare-classic, what the
// classic calendar says too, on the days it serves.
std::string dayReport(const Request& request, const TextCodec& codec) {
    const DayFacts facts = reportOf(request.date, request.calendar);
    std::optional<DayFacts> classic;
    if (request.compareClassic && isServedDate(request.date, CalendarKind::Classic)) {
        classic = reportOf(request.date, CalendarKind::Classic);
    }
    if (request.json) return dayJson(facts, classic ? &*classic : nullptr) + "\n";
    return dayView(codec, facts, classic);
}

std::string horoscopeReport(const Request& request, const TextCodec& codec) {
    Birth birth;
    birth.date = request.date;
    birth.hour = request.hour;
    birth.minute = request.minute;
    if (request.calendar == CalendarKind::Classic) {
        const LibrarySigns library = librarySignsOf(birth);
        return request.json ? horoscopeJson(birth, nullptr, &library) + "\n"
                            : classicHoroscopeView(codec, birth, library);
    }
    birth.zone = request.zone.name();
    birth.offsetSeconds = request.birthOffsetSeconds;
    birth.abbreviation = request.birthAbbreviation;
    birth.utcSeconds = request.birthUtcSeconds;
    const TrueSigns signs = trueSignsOf(birth);
    std::optional<LibrarySigns> library;
    if (request.compareClassic && isServedDate(request.date, CalendarKind::Classic)) library = librarySignsOf(birth);
    const LibrarySigns* compared = library ? &*library : nullptr;
    return request.json ? horoscopeJson(birth, &signs, compared) + "\n"
                        : horoscopeView(codec, birth, signs, compared);
}

std::string render(const Request& request) {
    const TextCodec codec(request.encoding);
    GridStyle style;
    style.mondayFirst = request.mondayFirst;
    style.festivals = request.festivals;
    if (wantsHighlight(request.color)) style.highlighted = today();
    const Date date = request.date;
    switch (request.command) {
        case Command::Help:
            return request.helpTopic.empty() ? helpText() : commandHelp(request.helpTopic);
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
        case Command::Holidays:
            return request.json ? quor::cli::holidaysJson(date.year) + "\n" : quor::cli::holidaysView(codec, date.year);
        case Command::Terms: {
            const std::vector<TermFacts> terms = solarTermsOf(date.year);
            return request.json ? termsJson(date.year, terms, request.zone) + "\n"
                                : termsView(codec, date.year, terms, request.zone);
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
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (quor::cli::isFeedCommand(arguments)) return quor::cli::runFeedCommand(arguments);
    if (quor::cli::isAlmanacCommand(arguments)) return quor::cli::runAlmanacCommand(arguments);
    try {
        const Request request = parseArguments(arguments, std::getenv("TZ"));
        if (!request.holidaysFile.empty()) {
            if (request.calendar == CalendarKind::Classic) {
                throw UsageError("--holidays does not apply to --classic: the classic report has no days off");
            }
            quor::cli::useHolidayScheduleFile(request.holidaysFile);
        }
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
