#include "arguments.h"

#include <cctype>
#include <optional>
#include <regex>

#include "day_facts.h"
#include "shown_argument.h"

namespace quor::cli {

namespace {

// ---- Ranges and dates -------------------------------------------------------

// " with --classic" after the range of the classic calendar.
std::string calendarNote(CalendarKind calendar) { return calendar == CalendarKind::Classic ? " with --classic" : ""; }

std::string dateRangeText(CalendarKind calendar) {
    return "dates from " + isoText(firstServedDate(calendar)) + " to " + isoText(lastServedDate(calendar)) +
           calendarNote(calendar);
}

std::string monthRangeText(CalendarKind calendar) {
    const Date first = firstServedDate(calendar);
    const Date last = lastServedDate(calendar);
    return "months from " + isoText(YearMonth{first.year, first.month}) + " to " +
           isoText(YearMonth{last.year, last.month}) + calendarNote(calendar);
}

std::string yearRangeText(CalendarKind calendar) {
    return "years from " + std::to_string(firstServedDate(calendar).year) + " to " +
           std::to_string(lastServedDate(calendar).year) + calendarNote(calendar);
}

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// The numbers of YYYY-MM-DD, not yet checked.
std::optional<Date> dateForm(const std::string& text) {
    static const std::regex form(R"((\d{4})-(\d{1,2})-(\d{1,2}))");
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) return std::nullopt;
    return Date{std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3])};
}

// A date of the served range, or the reason it is not one.
Date checkedDate(const std::string& text, Date date, CalendarKind calendar) {
    const int year = date.year;
    const int month = date.month;
    if (month < 1 || month > 12) {
        throw UsageError(shownArgument(text) + " is not a date: months run from 01 to 12 (" + dateRangeText(calendar) +
                         ")");
    }
    if (!isRealDate(date)) {
        throw UsageError(shownArgument(text) + " is not a date: " + kMonthNames[month - 1] + " " +
                         std::to_string(year) + " has " + std::to_string(daysInMonth({year, month})) + " days (" +
                         dateRangeText(calendar) + ")");
    }
    if (!isServedDate(date, calendar)) {
        throw UsageError(shownArgument(text) + " is outside the calendar: " + dateRangeText(calendar));
    }
    return date;
}

// ---- The forms: what the operands ask for ------------------------------------

// YYYY-MM-DD, YYYY-MM or YYYY: the calendar of a day, a month or a year.
void readCalendarArgument(const std::string& text, Request& request) {
    static const std::regex monthForm(R"((\d{4})-(\d{1,2}))");
    static const std::regex yearForm(R"(\d{4})");
    const CalendarKind calendar = request.calendar;
    std::smatch parts;
    if (const auto date = dateForm(text)) {
        request.command = Command::Day;
        request.date = checkedDate(text, *date, calendar);
    } else if (std::regex_match(text, parts, monthForm)) {
        const YearMonth month{std::stoi(parts[1]), std::stoi(parts[2])};
        if (month.month < 1 || month.month > 12) {
            throw UsageError(shownArgument(text) + " is not a month: months run from 01 to 12 (" +
                             monthRangeText(calendar) + ")");
        }
        if (!isServedMonth(month, calendar)) {
            throw UsageError(shownArgument(text) + " is outside the calendar: " + monthRangeText(calendar));
        }
        request.command = Command::Month;
        request.date = {month.year, month.month, 1};
    } else if (std::regex_match(text, yearForm)) {
        const int year = std::stoi(text);
        if (!isServedYear(year, calendar)) {
            throw UsageError(shownArgument(text) + " is outside the calendar: " + yearRangeText(calendar));
        }
        request.command = Command::Year;
        request.date = {year, 1, 1};
    } else {
        throw UsageError(shownArgument(text) + " is not a date, month or year: expected YYYY-MM-DD, YYYY-MM or YYYY (" +
                         dateRangeText(calendar) + ")");
    }
}

void readCurrentMonth(Request& request) {
    const YearMonth month = currentMonth();
    if (!isServedMonth(month, request.calendar)) {
        throw UsageError("the current month " + isoText(month) + " is outside the calendar: " +
                         monthRangeText(request.calendar));
    }
    request.command = Command::Month;
    request.date = {month.year, month.month, 1};
}

// HH:MM, 00:00 to 23:59.
void readTime(const std::string& text, Request& request) {
    static const std::regex timeForm(R"((\d{1,2}):(\d{2}))");
    std::smatch parts;
    if (!std::regex_match(text, parts, timeForm)) {
        throw UsageError(shownArgument(text) + " is not a time of day: expected HH:MM, from 00:00 to 23:59");
    }
    request.hour = std::stoi(parts[1]);
    request.minute = std::stoi(parts[2]);
    if (request.hour > 23 || request.minute > 59) {
        throw UsageError(shownArgument(text) + " is not a time of day: hours run from 00 to 23, minutes from 00 to 59");
    }
}

const char* const kHoroscopeUsage = "horoscope YYYY-MM-DD HH:MM";
// The horoscope shows the library's signs too, which QuorHoroscope gives for
// the classic range.
constexpr CalendarKind kBirthCalendar = CalendarKind::Classic;

// operands: horoscope DATE TIME.
void readBirth(const std::vector<std::string>& operands, Request& request) {
    if (operands.size() != 3) {
        throw UsageError(std::string("horoscope takes a birth date and time: quorcal ") + kHoroscopeUsage + " (" +
                         dateRangeText(kBirthCalendar) + ")");
    }
    const auto date = dateForm(operands[1]);
    if (!date) {
        throw UsageError(shownArgument(operands[1]) + " is not a birth date: expected YYYY-MM-DD (" +
                         dateRangeText(kBirthCalendar) + ")");
    }
    request.command = Command::Horoscope;
    request.date = checkedDate(operands[1], *date, kBirthCalendar);
    readTime(operands[2], request);
}

const char* const kLunarUsage = "lunar [--leap] YYYY-MM-DD";

std::string lunarRangeText() {
    return "lunar years from " + std::to_string(firstServedDate(CalendarKind::True).year) + " to " +
           std::to_string(lastServedDate(CalendarKind::True).year) + ", up to " +
           isoText(lastServedDate(CalendarKind::True));
}

// operands: lunar DATE, the lunar year, month and day; --leap for the leap month.
void readLunarDate(const std::vector<std::string>& operands, Request& request) {
    if (operands.size() != 2) throw UsageError(std::string("lunar takes one lunar date: quorcal ") + kLunarUsage);
    const std::string& text = operands[1];
    const auto numbers = dateForm(text);
    if (!numbers) {
        throw UsageError(shownArgument(text) + " is not a lunar date: expected YYYY-MM-DD, the lunar year, month and " +
                         "day (--leap for a leap month)");
    }
    const LunarDate lunar{numbers->year, numbers->month, numbers->day, request.leapMonth};
    const std::string shown = "lunar " + std::string(lunar.isLeapMonth ? "--leap " : "") + shownArgument(text);
    if (lunar.month < 1 || lunar.month > 12) {
        throw UsageError(shown + " is not a lunar date: lunar months run from 1 to 12");
    }
    if (lunar.day < 1 || lunar.day > 30) throw UsageError(shown + " is not a lunar date: lunar days run from 1 to 30");
    const GregorianOfLunar found = gregorianOf(lunar);
    using Answer = GregorianOfLunar::Answer;
    switch (found.answer) {
        case Answer::Found:
            request.command = Command::Lunar;
            request.date = found.date;
            return;
        case Answer::OutOfRange:
            throw UsageError(shown + " is outside the calendar: " + lunarRangeText());
        case Answer::NoSuchMonth:
            throw UsageError(shown + " does not exist: lunar year " + std::to_string(lunar.year) +
                             " has no leap month " + std::to_string(lunar.month) +
                             (found.leapMonthOfYear == 0 ? " (it has none)"
                                                         : " (its leap month is " +
                                                               std::to_string(found.leapMonthOfYear) + ")"));
        case Answer::NoSuchDay:
            throw UsageError(shown + " does not exist: " + (lunar.isLeapMonth ? "leap month " : "month ") +
                             std::to_string(lunar.month) + " of lunar year " + std::to_string(lunar.year) + " has " +
                             std::to_string(found.monthDays) + " days");
    }
}

const char* const kTermsUsage = "terms YYYY";

// operands: terms YEAR.
void readTermsYear(const std::vector<std::string>& operands, Request& request) {
    static const std::regex yearForm(R"(\d{4})");
    if (operands.size() != 2) throw UsageError(std::string("terms takes one year: quorcal ") + kTermsUsage);
    const std::string& text = operands[1];
    if (!std::regex_match(text, yearForm)) {
        throw UsageError(shownArgument(text) + " is not a year: expected YYYY (" + yearRangeText(CalendarKind::True) +
                         ")");
    }
    const int year = std::stoi(text);
    if (!isServedYear(year, CalendarKind::True)) {
        throw UsageError(shownArgument(text) + " is outside the calendar: " + yearRangeText(CalendarKind::True));
    }
    request.command = Command::Terms;
    request.date = {year, 1, 1};
}

// A form named by its first operand; its reader takes all the operands.
struct KeywordForm {
    const char* keyword;
    const char* usage;
    void (*read)(const std::vector<std::string>& operands, Request& request);
};

const KeywordForm kKeywordForms[] = {
    {"horoscope", kHoroscopeUsage, readBirth},
    {"lunar", kLunarUsage, readLunarDate},
    {"terms", kTermsUsage, readTermsYear},
};

void readForm(const std::vector<std::string>& operands, Request& request) {
    if (operands.empty()) return readCurrentMonth(request);
    for (const KeywordForm& form : kKeywordForms) {
        if (operands[0] == form.keyword) return form.read(operands, request);
    }
    if (operands.size() > 1) {
        std::string forms = "one date, month or year";
        for (const KeywordForm& form : kKeywordForms) forms += std::string(", or ") + form.usage;
        throw UsageError("unexpected argument " + shownArgument(operands[1]) + ": quorcal takes " + forms);
    }
    readCalendarArgument(operands[0], request);
}

std::string formName(Command command) {
    switch (command) {
        case Command::Day:
            return "a day";
        case Command::Month:
            return "a month";
        case Command::Year:
            return "a year";
        case Command::Horoscope:
            return "horoscope";
        case Command::Lunar:
            return "lunar";
        case Command::Terms:
            return "terms";
        case Command::Help:
            return "--help";
        case Command::Version:
            return "--version";
    }
    return std::string();
}

// ---- The options -------------------------------------------------------------

using Forms = unsigned;  // a set of commands
constexpr Forms formsOf(Command command) { return 1u << static_cast<unsigned>(command); }
constexpr Forms kGrids = formsOf(Command::Month) | formsOf(Command::Year);
constexpr Forms kCalendars = kGrids | formsOf(Command::Day);
constexpr Forms kClocks = formsOf(Command::Horoscope) | formsOf(Command::Terms);
constexpr Forms kReports =
    kCalendars | formsOf(Command::Horoscope) | formsOf(Command::Lunar) | formsOf(Command::Terms);

enum class Value { None, Required, OptionalAfterEquals };

// An option, the forms it applies to and what it does there. An option given
// with a form it does not apply to is refused, so that nothing is silently
// ignored. --help and --version are forms of their own and stand alone.
struct OptionRule {
    const char* name;
    const char* shortName;  // or nullptr
    const char* valueText;  // the values, as the option list shows them
    Value value;
    const char* bareValue;  // OptionalAfterEquals: the value of the option alone
    Forms forms;
    bool withJson;        // applies to the JSON form too, not only to text
    const char* purpose;  // what it is for, to say why it does not apply
    void (*apply)(Request& request, const std::string& value);
};

Encoding encodingNamed(const std::string& name) {
    if (name == "utf-8" || name == "UTF-8" || name == "utf8") return Encoding::Utf8;
    if (name == "gbk" || name == "GBK" || name == "cp936") return Encoding::Gbk;
    throw UsageError("unknown encoding " + shownArgument(name) + ": the encodings are utf-8 and gbk");
}

ColorChoice colorNamed(const std::string& name) {
    if (name == "auto") return ColorChoice::Auto;
    if (name == "always") return ColorChoice::Always;
    if (name == "never") return ColorChoice::Never;
    throw UsageError("unknown colour choice " + shownArgument(name) + ": --color=auto, --color=always or --color=never");
}

constexpr int kMostMonthsPerRow = 12;

int monthsPerRowNamed(const std::string& text) {
    static const std::regex number(R"(\d{1,2})");
    if (std::regex_match(text, number)) {
        const int months = std::stoi(text);
        if (months >= 1 && months <= kMostMonthsPerRow) return months;
    }
    throw UsageError("--columns " + shownArgument(text) + ": the number of months side by side runs from 1 to " +
                     std::to_string(kMostMonthsPerRow));
}

// The largest offsets of the world's zones.
constexpr int kWestmostOffsetMinutes = -12 * 60;
constexpr int kEastmostOffsetMinutes = 14 * 60;

// UTC, or +HH:MM / -HH:MM east of UTC.
int offsetMinutesNamed(const std::string& text) {
    static const std::regex offset(R"(([+-])(\d{2}):(\d{2}))");
    if (text == "UTC") return 0;
    std::smatch parts;
    if (std::regex_match(text, parts, offset) && std::stoi(parts[3]) < 60) {
        const int minutes = (parts[1] == "-" ? -1 : 1) * (std::stoi(parts[2]) * 60 + std::stoi(parts[3]));
        if (minutes >= kWestmostOffsetMinutes && minutes <= kEastmostOffsetMinutes) return minutes;
    }
    throw UsageError("--zone " + shownArgument(text) + ": a zone is UTC or an offset from -12:00 to +14:00, " +
                     "such as +08:00 (Beijing time) or -05:00");
}

// name, short name, values, how the value is given, value when bare, forms,
// with --json, purpose, effect
const OptionRule kOptions[] = {
    {"--json", nullptr, nullptr, Value::None, nullptr, kReports, true, "it writes the report as JSON",
     [](Request& request, const std::string&) { request.json = true; }},
    {"--encoding", nullptr, "utf-8|gbk", Value::Required, nullptr, kReports, false,
     "it sets the encoding of the text form (JSON is always UTF-8)",
     [](Request& request, const std::string& value) { request.encoding = encodingNamed(value); }},
    {"--monday", nullptr, nullptr, Value::None, nullptr, kGrids, false,
     "it starts the weeks of month and year grids on Monday",
     [](Request& request, const std::string&) { request.mondayFirst = true; }},
    {"--columns", nullptr, "N", Value::Required, nullptr, formsOf(Command::Year), false,
     "it sets how many months of a year's grids stand side by side",
     [](Request& request, const std::string& value) { request.monthsPerRow = monthsPerRowNamed(value); }},
    {"--color", nullptr, "auto|always|never", Value::OptionalAfterEquals, "always", kGrids, false,
     "it turns the highlight of today in month and year grids on or off",
     [](Request& request, const std::string& value) { request.color = colorNamed(value); }},
    {"--classic", nullptr, nullptr, Value::None, nullptr, kCalendars | formsOf(Command::Horoscope), true,
     "it shows what the library's QuorCalendar and QuorHoroscope export",
     [](Request& request, const std::string&) { request.calendar = CalendarKind::Classic; }},
    {"--leap", nullptr, nullptr, Value::None, nullptr, formsOf(Command::Lunar), true,
     "it reads a lunar date in the leap month",
     [](Request& request, const std::string&) { request.leapMonth = true; }},
    {"--zone", nullptr, "UTC|+HH:MM", Value::Required, nullptr, kClocks, true,
     "it sets the zone of the birth time and of the times of the terms",
     [](Request& request, const std::string& value) { request.offsetMinutes = offsetMinutesNamed(value); }},
    {"--utc", nullptr, nullptr, Value::None, nullptr, kClocks, true, "it is --zone UTC",
     [](Request& request, const std::string&) { request.offsetMinutes = 0; }},
    {"--help", "-h", nullptr, Value::None, nullptr, formsOf(Command::Help), false, "it shows the help",
     [](Request& request, const std::string&) { request.command = Command::Help; }},
    {"--version", "-V", nullptr, Value::None, nullptr, formsOf(Command::Version), false, "it shows the version",
     [](Request& request, const std::string&) { request.command = Command::Version; }},
};

bool standsAlone(const OptionRule& rule) { return (rule.forms & kReports) == 0; }

std::string optionList() {
    std::string list;
    for (const OptionRule& rule : kOptions) {
        if (!list.empty()) list += ", ";
        list += rule.name;
        if (rule.value == Value::Required) list += std::string(" ") + rule.valueText;
        if (rule.value == Value::OptionalAfterEquals) list += std::string("[=") + rule.valueText + "]";
    }
    return list;
}

// An option as the user gave it: the rule and the words, for messages.
struct GivenOption {
    const OptionRule* rule;
    std::string spelling;
};

// Options start with '-'; "-1:00" and "-5" are operands, wrong ones, that
// their form reports.
bool looksLikeOption(const std::string& argument) {
    return argument.size() >= 2 && argument[0] == '-' && !std::isdigit(static_cast<unsigned char>(argument[1]));
}

// Reads the option at arguments[i], and its value (moving i past it).
GivenOption readOption(const std::vector<std::string>& arguments, std::size_t& i, Request& request) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    for (const OptionRule& rule : kOptions) {
        if (name != rule.name && (rule.shortName == nullptr || name != rule.shortName)) continue;
        std::string value;
        if (equals != std::string::npos) {
            if (rule.value == Value::None) {
                throw UsageError(std::string(rule.name) + " takes no value: " + shownArgument(argument));
            }
            value = argument.substr(equals + 1);
        } else if (rule.value == Value::Required) {
            if (i + 1 == arguments.size()) {
                throw UsageError(std::string(rule.name) + " needs a value: " + rule.name + " " + rule.valueText);
            }
            value = arguments[++i];
        } else if (rule.value == Value::OptionalAfterEquals) {
            value = rule.bareValue;
        }
        rule.apply(request, value);
        return {&rule, equals == std::string::npos && rule.value == Value::Required ? name + " " + value : argument};
    }
    throw UsageError("unknown option " + shownArgument(argument) + ": the options are " + optionList());
}

void checkApplies(const GivenOption& option, const Request& request) {
    if ((option.rule->forms & formsOf(request.command)) == 0) {
        throw UsageError(shownArgument(option.spelling) + " does not apply to " + formName(request.command) + ": " +
                         option.rule->purpose);
    }
    // The zone places the birth instant of the true signs; the library's
    // signs take the clock time as it is given.
    const bool setsTheZone = (option.rule->forms & ~kClocks) == 0;
    if (request.calendar == CalendarKind::Classic && setsTheZone) {
        throw UsageError(shownArgument(option.spelling) + " does not apply to --classic: the library's signs take " +
                         "the birth time as it is given");
    }
    if (request.json && !option.rule->withJson) {
        throw UsageError(shownArgument(option.spelling) + " does not apply to --json: " + option.rule->purpose);
    }
}

}  // namespace

Request parseArguments(const std::vector<std::string>& arguments) {
    Request request;
    std::vector<GivenOption> options;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (optionsEnded || !looksLikeOption(arguments[i])) {
            operands.push_back(arguments[i]);
        } else if (arguments[i] == "--") {
            optionsEnded = true;
        } else {
            options.push_back(readOption(arguments, i, request));
        }
    }
    for (const GivenOption& option : options) {
        if (standsAlone(*option.rule) && arguments.size() > 1) {
            throw UsageError(shownArgument(option.spelling) + " stands alone: quorcal " + option.rule->name);
        }
    }
    if (request.command == Command::Help || request.command == Command::Version) return request;

    readForm(operands, request);
    for (const GivenOption& option : options) checkApplies(option, request);
    return request;
}

}  // namespace quor::cli
