// The command line of quorcal, read and checked before the library is asked
// anything.
#ifndef CLI_ARGUMENTS_H
#define CLI_ARGUMENTS_H

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dates.h"
#include "terminal.h"
#include "text_codec.h"
#include "text_views.h"
#include "time_zone.h"

namespace quor::cli {

// Bad input: the message names what was wrong and what is accepted.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command { Day, Month, Year, Horoscope, Lunar, Terms, Help, Version, Holidays };

struct Request {
    Command command = Command::Month;
    // Day and Horoscope: the date; Lunar: the Gregorian date of the lunar
    // one; Month: year and month; Year and Terms: the year
    Date date{};
    int hour = 0;    // Horoscope
    int minute = 0;  // Horoscope
    bool birthTimeGiven = true;  // Horoscope: false for a date alone, which the sun sign of the day answers
    CalendarKind calendar = CalendarKind::True;
    bool leapMonth = false;                     // Lunar: the date is in the leap month
    // Horoscope and Terms: the zone of clock times, from --zone or --utc, else
    // from TZ, else Beijing time (for Horoscope China's clock: Asia/Shanghai).
    quor::cli::Zone zone = quor::cli::beijingTime();
    bool zoneGiven = false;
    // Horoscope of the true signs: the birth instant, and the offset and its
    // abbreviation the zone's clock had then.
    std::int64_t birthUtcSeconds = 0;
    int birthOffsetSeconds = 0;
    std::string birthAbbreviation;
    bool compareClassic = false;  // Day, Lunar and Horoscope: add what --classic says
    FestivalChoice festivals = FestivalChoice::Major;  // Month and Year text
    std::string helpTopic;  // Help: a command's name, or empty for the whole help
    bool json = false;
    bool mondayFirst = false;
    Encoding encoding = Encoding::Utf8;
    ColorChoice color = ColorChoice::Auto;
    int monthsPerRow = 0;  // Year text: 0 for as many as the output's width holds
    std::string holidaysFile;  // --holidays: a schedule of days off in the notices' format
};

// Reads the arguments after the program name; TZ, when set and not empty,
// is the zone of clock times without --zone or --utc (nullptr: unset).
// Throws UsageError.
Request parseArguments(const std::vector<std::string>& arguments, const char* tz);

// The commands named by a first word (horoscope, lunar, terms, help), and the
// usage of each.
std::vector<std::string> commandNames();
std::string commandUsage(const std::string& name);
// The options that apply to a command, as the option list writes them.
std::string optionsOf(const std::string& name);
// Every option of the forms above, as the option list writes them.
std::string optionList();

// The commands with their own command line, quorcal ics and quorcal
// anniversaries (ics_command.h).
// Notes an option of a command that reads its own command line (workdays,
// almanac) as given; the second time refuses it, as every option of quorcal
// is given once at most.
void takeOptionOnce(std::vector<std::string>& given, const std::string& name);

bool isFeedCommandName(const std::string& word);
// workdays, blocks or almanac: the other commands with a command line of
// their own.
bool isOwnLineCommandName(const std::string& word);

// The candidate a mistyped word is nearest to, when it is only a slip away
// (a letter or two added, dropped, changed or swapped; a few more in a long
// word); empty for none. Case is ignored.
std::string nearestWord(const std::string& word, const std::vector<std::string>& candidates);

}  // namespace quor::cli

#endif  // CLI_ARGUMENTS_H
