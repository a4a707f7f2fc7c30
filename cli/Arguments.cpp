#include "Arguments.h"

#include <optional>
#include <regex>

namespace {

const char* const kOptionList = "--json, --encoding utf-8|gbk, --monday, --help, --version";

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
        throw UsageError(text + " is not a date: months run from 01 to 12 (" + dateRangeText() + ")");
    }
    if (!isRealDate(date)) {
        throw UsageError(text + " is not a date: " + kMonthNames[month - 1] + " " + std::to_string(year) + " has " +
                         std::to_string(daysInMonth({year, month})) + " days (" + dateRangeText() + ")");
    }
    if (!isServedDate(date)) throw UsageError(text + " is outside the calendar: " + dateRangeText());
    return date;
}

// YYYY-MM-DD, YYYY-MM or YYYY: the form of the calendar to show.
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
            throw UsageError(text + " is not a month: months run from 01 to 12 (" + monthRangeText() + ")");
        }
        if (!isServedMonth(month)) throw UsageError(text + " is outside the calendar: " + monthRangeText());
        request.command = Command::Month;
        request.date = {month.year, month.month, 1};
    } else if (std::regex_match(text, yearForm)) {
        const int year = std::stoi(text);
        if (!isServedYear(year)) throw UsageError(text + " is outside the calendar: " + yearRangeText());
        request.command = Command::Year;
        request.date = {year, 1, 1};
    } else {
        throw UsageError("'" + text + "' is not a date, month or year: expected YYYY-MM-DD, YYYY-MM or YYYY (" +
                         dateRangeText() + ")");
    }
}

// HH:MM, 00:00 to 23:59.
void readTime(const std::string& text, Request& request) {
    static const std::regex timeForm(R"((\d{1,2}):(\d{2}))");
    std::smatch parts;
    if (!std::regex_match(text, parts, timeForm)) {
        throw UsageError("'" + text + "' is not a time of day: expected HH:MM, from 00:00 to 23:59");
    }
    request.hour = std::stoi(parts[1]);
    request.minute = std::stoi(parts[2]);
    if (request.hour > 23 || request.minute > 59) {
        throw UsageError(text + " is not a time of day: hours run from 00 to 23, minutes from 00 to 59");
    }
}

void readBirth(const std::vector<std::string>& operands, Request& request) {
    if (operands.size() != 3) {
        throw UsageError("horoscope takes a birth date and time: quorcal horoscope YYYY-MM-DD HH:MM (" +
                         dateRangeText() + ")");
    }
    const auto date = dateForm(operands[1]);
    if (!date) {
        throw UsageError("'" + operands[1] + "' is not a birth date: expected YYYY-MM-DD (" + dateRangeText() + ")");
    }
    request.command = Command::Horoscope;
    request.date = checkedDate(operands[1], *date);
    readTime(operands[2], request);
}

Encoding encodingNamed(const std::string& name) {
    if (name == "utf-8" || name == "UTF-8" || name == "utf8") return Encoding::Utf8;
    if (name == "gbk" || name == "GBK" || name == "cp936") return Encoding::Gbk;
    throw UsageError("unknown encoding '" + name + "': the encodings are utf-8 and gbk");
}

}  // namespace

Request parseArguments(const std::vector<std::string>& arguments) {
    Request request;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            request.command = Command::Help;
            return request;
        } else if (argument == "--version" || argument == "-V") {
            request.command = Command::Version;
            return request;
        } else if (argument == "--json") {
            request.json = true;
        } else if (argument == "--monday") {
            request.mondayFirst = true;
        } else if (argument == "--encoding") {
            if (i + 1 == arguments.size()) throw UsageError("--encoding needs a value: utf-8 or gbk");
            request.encoding = encodingNamed(arguments[++i]);
        } else if (argument.rfind("--encoding=", 0) == 0) {
            request.encoding = encodingNamed(argument.substr(std::string("--encoding=").size()));
        } else {
            throw UsageError("unknown option '" + argument + "': the options are " + kOptionList);
        }
    }
    if (request.json && request.encoding == Encoding::Gbk) {
        throw UsageError("--encoding gbk is for the text form: --json always writes UTF-8");
    }

    if (!operands.empty() && operands[0] == "horoscope") {
        readBirth(operands, request);
    } else if (operands.size() > 1) {
        throw UsageError("unexpected argument '" + operands[1] +
                         "': quorcal takes one date, month or year, or horoscope YYYY-MM-DD HH:MM");
    } else if (operands.size() == 1) {
        readCalendarArgument(operands[0], request);
    } else {
        const YearMonth month = currentMonth();
        if (!isServedMonth(month)) {
            throw UsageError("the current month " + isoText(month) + " is outside the calendar: " + monthRangeText());
        }
        request.command = Command::Month;
        request.date = {month.year, month.month, 1};
    }
    return request;
}
