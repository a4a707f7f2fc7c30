#include "Arguments.h"

#include <cctype>
#include <optional>
#include <regex>

#include "Shownargument.h"

namespace {

// ---- Ranges and dates -------------------------------------------------------

std::string dateRangeText() { return "dates from " + isoText(firstServedDate()) + " to " + isoText(lastServedDate()); }

std::string monthRangeText() {
    const Date first = firstServedDate();
    const Date last = lastServedDate();
    return "months from " + isoText(YearMonth{first.year, first.month}) + " to " +
           isoText(YearMonth{last.year, last.month});
}

std::string yearRangeText() {
    return "years from " + std::to_string(firstServedDate().year) + " to " + std::to_string(lastServedDate().year);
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
Date checkedDate(const std::string& text, Date date) {
    const int year = date.year;
    const int month = date.month;
    if (month < 1 || month > 12) {
        throw UsageError(shownArgument(text) + " is not a date: months run from 01 to 12 (" + dateRangeText() + ")");
    }
    if (!isRealDate(date)) {
        throw UsageError(shownArgument(text) + " is not a date: " + kMonthNames[month - 1] + " " +
                         std::to_string(year) + " has " + std::to_string(daysInMonth({year, month})) + " days (" +
                         dateRangeText() + ")");
    }
    if (!isServedDate(date)) throw UsageError(shownArgument(text) + " is outside the calendar: " + dateRangeText());
    return date;
}

// ---- The forms: what the operands ask for ------------------------------------

// YYYY-MM-DD, YYYY-MM or YYYY: the calendar of a day, a month or a year.
void readCalendarArgument(const std::string& text, Request& request) {
    static const std::regex monthForm(R"((\d{4})-(\d{1,2}))");
    static const std::regex yearForm(R"(\d{4})");
    std::smatch parts;
    if (const auto date = dateForm(text)) {
        request.command = Command::Day;
        request.date = checkedDate(text, *date);
    } else if (std::regex_match(text, parts, monthForm)) {
        const YearMonth month{std::stoi(parts[1]), std::stoi(parts[2])};
        if (month.month < 1 || month.month > 12) {
            throw UsageError(shownArgument(text) + " is not a month: months run from 01 to 12 (" + monthRangeText() +
                             ")");
        }
        if (!isServedMonth(month)) throw UsageError(shownArgument(text) + " is outside the calendar: " + monthRangeText());
        request.command = Command::Month;
        request.date = {month.year, month.month, 1};
    } else if (std::regex_match(text, yearForm)) {
        const int year = std::stoi(text);
        if (!isServedYear(year)) throw UsageError(shownArgument(text) + " is outside the calendar: " + yearRangeText());
        request.command = Command::Year;
        request.date = {year, 1, 1};
    } else {
        throw UsageError(shownArgument(text) + " is not a date, month or year: expected YYYY-MM-DD, YYYY-MM or YYYY (" +
                         dateRangeText() + ")");
    }
}

void readCurrentMonth(Request& request) {
    const YearMonth month = currentMonth();
    if (!isServedMonth(month)) {
        throw UsageError("the current month " + isoText(month) + " is outside the calendar: " + monthRangeText());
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

// operands: horoscope DATE TIME.
void readBirth(const std::vector<std::string>& operands, Request& request) {
    if (operands.size() != 3) {
        throw UsageError(std::string("horoscope takes a birth date and time: quorcal ") + kHoroscopeUsage + " (" +
                         dateRangeText() + ")");
    }
    const auto date = dateForm(operands[1]);
    if (!date) {
        throw UsageError(shownArgument(operands[1]) + " is not a birth date: expected YYYY-MM-DD (" + dateRangeText() +
                         ")");
    }
    request.command = Command::Horoscope;
    request.date = checkedDate(operands[1], *date);
    readTime(operands[2], request);
}

// A form named by its first operand; its reader takes all the operands.
struct KeywordForm {
    const char* keyword;
    const char* usage;
    void (*read)(const std::vector<std::string>& operands, Request& request);
};

const KeywordForm kKeywordForms[] = {
    {"horoscope", kHoroscopeUsage, readBirth},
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
constexpr Forms kReports = kGrids | formsOf(Command::Day) | formsOf(Command::Horoscope);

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
