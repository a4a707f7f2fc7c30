// quorcal: the Chinese perpetual calendar and the Western horoscope of the
// Calendar library, for a person at a terminal or for a script (--json).
// It asks the library only through its public C interfaces: the true
// calendar of quor/true_calendar.h, and Calendar.h's exports for --classic and
// the library's signs. The true signs come from the astronomy (ERFA).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "json_views.h"
#include "terminal.h"
#include "text_views.h"
#include "almanac_command.h"
#include "ics_command.h"
#include "workdays_command.h"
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
        of TZ, else on China's clock of that day (Asia/Shanghai: UTC+08:00,
        with summer time, UTC+09:00, from 1986 to 1991); a named zone's
        summer time is its own (a time its clocks skipped or showed twice is
        refused, naming the offsets to choose from). Births run from
        )" + first + " to " + last + R"(. --classic gives instead the library's
        old signs (QuorHoroscope: the sun sign by fixed dates, the moon sign
        by the lunar day), for births to )" + classicLast + R"(; --compare-classic adds
        them as a last line 旧版星座.

    quorcal horoscope YYYY-MM-DD
        The sun sign of a date alone, in the same zone: one sign all day
        (全天), or on the day the Sun enters the next sign, at a major term,
        both, with the second from which the later one holds (双鱼座 Pisces，
        15:35:15 起 白羊座 Aries（春分）). The moon sign needs the time.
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
        in the same format (a regular file of at most 1 MiB).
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
               (options.empty() ? "" : "\n    Options: " + options + "\n") + "\n    quorcal --help shows every form, man quorcal the whole manual.\n";
    }
    return std::string();
}

// A list of words, commas between them, in lines of at most 78 columns, the
// lines after the first indented so many columns.
std::string wrapped(const std::string& list, std::size_t indent) {
    constexpr std::size_t kWidth = 78;
    std::string text;
    std::size_t column = indent;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(", ", start);
        end = end == std::string::npos ? list.size() : end + 1;  // the word and its comma
        const std::string word = list.substr(start, end - start);
        if (column > indent && column + 1 + word.size() > kWidth) {
            text += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        start = end + (end < list.size() ? 1 : 0);
    }
    return text;
}

// quorcal --help: the forms, the commands and the options in a screen; the
// manual page has the whole of it.
std::string usageText() {
    const std::string first = isoText(firstServedDate(CalendarKind::True));
    const std::string last = isoText(lastServedDate(CalendarKind::True));
    const std::string classicLast = isoText(lastServedDate(CalendarKind::Classic));
    std::string commands;
    for (const std::string& name : commandNames()) commands += (commands.empty() ? "" : ", ") + name;
    return R"(usage: quorcal [OPTIONS] [DATE | YYYY-MM | M YYYY | YYYY]
       quorcal [OPTIONS] lunar [--leap] YYYY-MM-DD
       quorcal [OPTIONS] terms YYYY
       quorcal [OPTIONS] holidays YYYY
       quorcal [OPTIONS] horoscope YYYY-MM-DD [HH:MM]
       quorcal ics ... | quorcal [--json] anniversaries ...
       quorcal [--json] [--exchanges] workdays ...
       quorcal [--json] blocks YYYY
       quorcal [--json] almanac DATE
       quorcal help [COMMAND] | --help | --version

The Chinese calendar of a day, a month (the current one by default) or a
year, from )" + first + " to " + last + R"( (--classic: the library's old answers,
to )" + classicLast + R"(); the day of a lunar date, the solar terms and the days off of
a year, the sun and moon signs of a birth; calendar files and anniversaries;
working days and the blocks of days off; the almanac (黄历) of a day.
A DATE is YYYY-MM-DD, YYYY/M/D, YYYYMMDD or today.

Commands: )" + wrapped(commands + ", ics, anniversaries, workdays, blocks, almanac", 10) + R"(
Options:  )" + wrapped(optionList(), 10) + R"(

quorcal help COMMAND describes a command and its options;
man quorcal describes every form, option and JSON field.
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
    if (!request.birthTimeGiven) {
        const DaySunSign day = daySunSignOf(request.date, request.zone);
        return request.json ? daySunSignJson(day, request.zone) + "\n" : daySunSignView(codec, day, request.zone);
    }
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
            if (request.helpTopic.empty()) return usageText();
            if (isFeedCommandName(request.helpTopic)) return feedHelp();
            if (request.helpTopic == "almanac") return almanacHelp();
            if (isOwnLineCommandName(request.helpTopic)) return workdaysAnswer({request.helpTopic, "--help"});
            return commandHelp(request.helpTopic);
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


}  // namespace

}  // namespace quor::cli

int main(int argc, char** argv) {
    using namespace quor::cli;
    // Display widths of UTF-8 text come from wcwidth(3) under this locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // Whatever goes wrong ends in one line on standard error and an exit
    // status, never in std::terminate.
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (quor::cli::isFeedCommand(arguments)) return quor::cli::runFeedCommand(arguments);
        if (isWorkdaysCommand(arguments)) return writeAnswer(workdaysAnswer(arguments));
        if (isAlmanacCommand(arguments)) return writeAnswer(almanacAnswer(arguments));
        const Request request = parseArguments(arguments, std::getenv("TZ"));
        if (!request.holidaysFile.empty()) {
            if (request.calendar == CalendarKind::Classic) {
                throw UsageError("--holidays does not apply to --classic: the classic report has no days off");
            }
            quor::cli::useHolidayScheduleFile(request.holidaysFile);
        }
        return writeAnswer(render(request));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "quorcal: %s\n", error.what());
        return 2;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "quorcal: out of memory\n");
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorcal: %s\n", error.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "quorcal: an unexpected error\n");
        return 1;
    }
}
