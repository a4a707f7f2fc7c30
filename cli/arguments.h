// The command line of quorcal, read and checked before the library is asked
// anything.
#ifndef CLI_ARGUMENTS_H
#define CLI_ARGUMENTS_H

#include <stdexcept>
#include <string>
#include <vector>

#include "dates.h"
#include "terminal.h"
#include "text_codec.h"

namespace quor::cli {

// Bad input: the message names what was wrong and what is accepted.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command { Day, Month, Year, Horoscope, Lunar, Terms, Help, Version };

struct Request {
    Command command = Command::Month;
    // Day and Horoscope: the date; Lunar: the Gregorian date of the lunar
    // one; Month: year and month; Year and Terms: the year
    Date date{};
    int hour = 0;    // Horoscope
    int minute = 0;  // Horoscope
    CalendarKind calendar = CalendarKind::True;
    bool leapMonth = false;                     // Lunar: the date is in the leap month
    int offsetMinutes = kBeijingOffsetMinutes;  // Horoscope and Terms: the zone of clock times
    bool json = false;
    bool mondayFirst = false;
    Encoding encoding = Encoding::Utf8;
    ColorChoice color = ColorChoice::Auto;
    int monthsPerRow = 0;  // Year text: 0 for as many as the output's width holds
};

// Reads the arguments after the program name. Throws UsageError.
Request parseArguments(const std::vector<std::string>& arguments);

}  // namespace quor::cli

#endif  // CLI_ARGUMENTS_H
