#include "arguments.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <regex>

#include "day_facts.h"
#include "ics_command.h"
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

// The numbers of a date as people write it, not yet checked: YYYY-MM-DD,
// YYYY/M/D or YYYYMMDD; and today, where a Gregorian date is asked for.
std::optional<Date> dateForm(const std::string& text, bool todayToo) {
    static const std::regex dashes(R"((\d{4})-(\d{1,2})-(\d{1,2}))");
    static const std::regex slashes(R"((\d{4})/(\d{1,2})/(\d{1,2}))");
    static const std::regex digits(R"((\d{4})(\d{2})(\d{2}))");
    if (todayToo && text == "today") return today();
    std::smatch parts;
    if (!std::regex_match(text, parts, dashes) && !std::regex_match(text, parts, slashes) &&
        !std::regex_match(text, parts, digits)) {
        return std::nullopt;
    }
    return Date{std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3])};
}

const char* const kDateForms = "YYYY-MM-DD, YYYY/M/D, YYYYMMDD or today";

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

void readMonth(const std::string& text, YearMonth month, Request& request) {
    const CalendarKind calendar = request.calendar;
    if (month.month < 1 || month.month > 12) {
        throw UsageError(shownArgument(text) + " is not a month: months run from 01 to 12 (" +
                         monthRangeText(calendar) + ")");
    }
    if (!isServedMonth(month, calendar)) {
        throw UsageError(shownArgument(text) + " is outside the calendar: " + monthRangeText(calendar));
    }
    request.command = Command::Month;
    request.date = {month.year, month.month, 1};
}

// A date (YYYY-MM-DD and the other forms of dateForm), a month (YYYY-MM,
// YYYY/M) or YYYY: the calendar of a day, a month or a year.
void readCalendarArgument(const std::string& text, Request& request) {
    static const std::regex monthForm(R"((\d{4})[-/](\d{1,2}))");
    static const std::regex yearForm(R"(\d{4})");
    const CalendarKind calendar = request.calendar;
    std::smatch parts;
    if (const auto date = dateForm(text, true)) {
        request.command = Command::Day;
        request.date = checkedDate(text, *date, calendar);
    } else if (std::regex_match(text, parts, monthForm)) {
        readMonth(text, {std::stoi(parts[1]), std::stoi(parts[2])}, request);
    } else if (std::regex_match(text, yearForm)) {
        const int year = std::stoi(text);
        if (!isServedYear(year, calendar)) {
            throw UsageError(shownArgument(text) + " is outside the calendar: " + yearRangeText(calendar));
        }
        request.command = Command::Year;
        request.date = {year, 1, 1};
    } else {
        throw UsageError(shownArgument(text) + " is not a date, month or year: expected " + kDateForms +
                         "; YYYY-MM or M YYYY; or YYYY (" + dateRangeText(calendar) + ")");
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

const char* const kHoroscopeUsage = "horoscope YYYY-MM-DD [HH:MM]";

// operands: horoscope DATE [TIME]. The true signs are given for the true
// calendar's range, QuorHoroscope's (--classic) for the classic one, which
// needs the time.
void readBirth(const std::vector<std::string>& operands, Request& request) {
    const CalendarKind calendar = request.calendar;
    if (operands.size() == 2 && (calendar == CalendarKind::Classic || request.compareClassic)) {
        throw UsageError(std::string(calendar == CalendarKind::Classic ? "--classic" : "--compare-classic") +
                         " horoscope takes a birth time too: the library's signs need it (quorcal " +
                         (calendar == CalendarKind::Classic ? "--classic" : "--compare-classic") +
                         " horoscope YYYY-MM-DD HH:MM)");
    }
    if (operands.size() != 2 && operands.size() != 3) {
        throw UsageError(std::string("horoscope takes a birth date, and its time where known: quorcal ") +
                         kHoroscopeUsage + " (" +
                         dateRangeText(calendar) + ")");
    }
    const auto date = dateForm(operands[1], true);
    if (!date) {
        throw UsageError(shownArgument(operands[1]) + " is not a birth date: expected " + kDateForms + " (" +
                         dateRangeText(calendar) + ")");
    }
    request.command = Command::Horoscope;
    request.date = checkedDate(operands[1], *date, calendar);
    request.birthTimeGiven = operands.size() == 3;
    if (request.birthTimeGiven) readTime(operands[2], request);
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
    const auto numbers = dateForm(text, false);
    if (!numbers) {
        throw UsageError(shownArgument(text) + " is not a lunar date: expected YYYY-MM-DD (or YYYY/M/D, YYYYMMDD), " +
                         "the lunar year, month and day (--leap for a leap month)");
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

const char* const kHelpUsage = "help [COMMAND]";

// operands: help, or help COMMAND.
void readHelp(const std::vector<std::string>& operands, Request& request);

const char* const kHolidaysUsage = "holidays YYYY";

// operands: holidays YEAR.
void readHolidaysYear(const std::vector<std::string>& operands, Request& request) {
    if (operands.size() != 2) throw UsageError(std::string("holidays takes one year: quorcal ") + kHolidaysUsage);
    readTermsYear({"terms", operands[1]}, request);
    request.command = Command::Holidays;
}

// A form named by its first operand; its reader takes all the operands.
struct KeywordForm {
    const char* keyword;
    const char* usage;
    Command command;
    void (*read)(const std::vector<std::string>& operands, Request& request);
};

const KeywordForm kKeywordForms[] = {
    {"horoscope", kHoroscopeUsage, Command::Horoscope, readBirth},
    {"lunar", kLunarUsage, Command::Lunar, readLunarDate},
    {"terms", kTermsUsage, Command::Terms, readTermsYear},
    {"holidays", kHolidaysUsage, Command::Holidays, readHolidaysYear},
    {"help", kHelpUsage, Command::Help, readHelp},
};

const KeywordForm* keywordForm(const std::string& word) {
    for (const KeywordForm& form : kKeywordForms) {
        if (word == form.keyword) return &form;
    }
    return nullptr;
}

// The commands of quorcal ics's own command line, and how each begins.
struct FeedForm {
    const char* keyword;
    const char* usage;
};
const FeedForm kFeedForms[] = {
    {"ics", "ics --lunar YYYY-MM-DD --years A..B | --terms | --festivals | --days-off ..."},
    {"anniversaries", "anniversaries --lunar YYYY-MM-DD --years A..B"},
};
// The other commands with a command line of their own (workdays_command.cpp,
// almanac_command.cpp), and how each begins.
const FeedForm kOwnLineForms[] = {
    {"workdays", "workdays DATE [+N|-N] | FIRST LAST | YYYY[-MM]"},
    {"blocks", "blocks YYYY"},
    {"almanac", "almanac DATE"},
};

std::string commandList() {
    std::string list;
    for (const KeywordForm& form : kKeywordForms) list += std::string(list.empty() ? "" : ", ") + form.keyword;
    for (const FeedForm& form : kFeedForms) list += std::string(", ") + form.keyword;
    for (const FeedForm& form : kOwnLineForms) list += std::string(", ") + form.keyword;
    return list;
}

// The edits (a letter added, dropped, changed, or two neighbours swapped)
// that turn one word into the other.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// The words that name a command: quorcal's forms, ics and anniversaries,
// workdays and blocks, and today.
std::vector<std::string> everyCommandName() {
    std::vector<std::string> names = commandNames();
    for (const FeedForm& form : kFeedForms) names.emplace_back(form.keyword);
    for (const FeedForm& form : kOwnLineForms) names.emplace_back(form.keyword);
    names.emplace_back("today");
    return names;
}

std::vector<std::string> optionNames();  // the long names of the options, below

// A word that is not a command: the command it is nearest to, when only a
// slip of a letter or two away, or the option it would be with its dashes.
[[noreturn]] void unknownCommand(const std::string& word) {
    const std::string nearest = nearestWord(word, everyCommandName());
    if (!nearest.empty()) {
        std::string usage = nearest;
        if (const KeywordForm* form = keywordForm(nearest)) usage = form->usage;
        for (const FeedForm& form : kFeedForms) {
            if (nearest == form.keyword) usage = form.usage;
        }
        for (const FeedForm& form : kOwnLineForms) {
            if (nearest == form.keyword) usage = form.usage;
        }
        throw UsageError("unknown command " + shownArgument(word) + "; did you mean '" + nearest + "'? (quorcal " +
                         usage + ")");
    }
    // An option without its dashes (quorcal json 2026).
    const std::string option = nearestWord("--" + word, optionNames());
    if (!option.empty()) {
        throw UsageError("unknown command " + shownArgument(word) + "; did you mean the option '" + option + "'?");
    }
    throw UsageError("unknown command " + shownArgument(word) + ": the commands are " + commandList() +
                     ", or give a date, month or year");
}

// A word of letters (and - or _ after the first): a command's name, or a
// mistyped one. (A loop: the regex library recurses on long arguments.)
bool looksLikeCommand(const std::string& word) {
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0])) || word == "today") return false;
    return std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

void readHelp(const std::vector<std::string>& operands, Request& request) {
    if (operands.size() > 2) throw UsageError(std::string("help takes at most one command: quorcal ") + kHelpUsage);
    request.command = Command::Help;
    if (operands.size() == 1) return;
    if (isFeedCommandName(operands[1]) || isOwnLineCommandName(operands[1])) {
        request.helpTopic = operands[1];
        return;
    }
    const KeywordForm* form = keywordForm(operands[1]);
    if (form == nullptr) unknownCommand(operands[1]);
    request.helpTopic = form->keyword;
}

// M YYYY, as cal(1) takes a month: 2 2026.
bool readMonthAndYear(const std::vector<std::string>& operands, Request& request) {
    static const std::regex monthNumber(R"(\d{1,2})");
    static const std::regex yearForm(R"(\d{4})");
    if (operands.size() != 2 || !std::regex_match(operands[0], monthNumber) ||
        !std::regex_match(operands[1], yearForm)) {
        return false;
    }
    readMonth(operands[0] + " " + operands[1], {std::stoi(operands[1]), std::stoi(operands[0])}, request);
    return true;
}

void readForm(const std::vector<std::string>& operands, Request& request) {
    if (operands.empty()) return readCurrentMonth(request);
    if (const KeywordForm* form = keywordForm(operands[0])) return form->read(operands, request);
    if (isFeedCommandName(operands[0])) {
        throw UsageError("quorcal " + operands[0] + " takes its options after its name: quorcal " + operands[0] +
                         " --help");
    }
    if (looksLikeCommand(operands[0])) unknownCommand(operands[0]);
    if (readMonthAndYear(operands, request)) return;
    if (operands.size() > 1) {
        std::string forms = "one date, month (YYYY-MM or M YYYY) or year";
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
        case Command::Holidays:
            return "holidays";
    }
    return std::string();
}

// ---- The options -------------------------------------------------------------

using Forms = unsigned;  // a set of commands
constexpr Forms formsOf(Command command) { return 1u << static_cast<unsigned>(command); }
constexpr Forms kGrids = formsOf(Command::Month) | formsOf(Command::Year);
constexpr Forms kCalendars = kGrids | formsOf(Command::Day);
constexpr Forms kClocks = formsOf(Command::Horoscope) | formsOf(Command::Terms);
constexpr Forms kCompared = formsOf(Command::Day) | formsOf(Command::Lunar) | formsOf(Command::Horoscope);
constexpr Forms kReports =
    kCalendars | formsOf(Command::Horoscope) | formsOf(Command::Lunar) | formsOf(Command::Terms) |
    formsOf(Command::Holidays);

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

FestivalChoice festivalsNamed(const std::string& name) {
    if (name == "major") return FestivalChoice::Major;
    if (name == "all") return FestivalChoice::All;
    if (name == "none") return FestivalChoice::None;
    throw UsageError("--festivals " + shownArgument(name) + ": the choices are all, major (the default) and none");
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

const char* const kZoneForms =
    "a zone of the time zone database such as America/New_York or Asia/Shanghai, an abbreviation it knows "
    "(EST, UTC), or an offset from -12:00 to +14:00 (+08:00, -5, +0530)";

// An offset east of UTC: +HH:MM, +HHMM, +H or +HH; or nothing.
std::optional<int> offsetMinutesOf(const std::string& text) {
    static const std::regex offset(R"(([+-])(\d{1,2})(?::?(\d{2}))?)");
    std::smatch parts;
    if (!std::regex_match(text, parts, offset)) return std::nullopt;
    const int minutes = parts[3].matched ? std::stoi(parts[3]) : 0;
    if (minutes >= 60) return std::nullopt;
    return (parts[1] == "-" ? -1 : 1) * (std::stoi(parts[2]) * 60 + minutes);
}

// UTC, an offset, or a zone of the database; nothing for none of them.
std::optional<quor::cli::Zone> zoneOf(const std::string& text, std::string& problem) {
    using quor::cli::Zone;
    constexpr std::size_t kLongestZoneName = 128;  // far past any the database has
    if (text.size() > kLongestZoneName) return std::nullopt;
    if (text == "UTC" || text == "Z") return Zone::fixed(0);
    if (const auto minutes = offsetMinutesOf(text)) {
        if (*minutes >= kWestmostOffsetMinutes && *minutes <= kEastmostOffsetMinutes) return Zone::fixed(*minutes);
        problem = "offsets run from -12:00 to +14:00";
        return std::nullopt;
    }
    return Zone::named(text, &problem);
}

quor::cli::Zone zoneNamed(const std::string& text) {
    std::string problem;
    if (const auto zone = zoneOf(text, problem)) return *zone;
    throw UsageError("--zone " + shownArgument(text) + " is not a zone" + (problem.empty() ? "" : ": " + problem) +
                     ": give " + kZoneForms);
}

// The zone TZ names, as the C library reads it: a database name, perhaps
// after a colon or as a path into the database (:Asia/Shanghai,
// /usr/share/zoneinfo/Asia/Shanghai), or a fixed POSIX zone (CST-8: eight
// hours east, the POSIX sign being west).
quor::cli::Zone zoneOfTz(const std::string& tz) {
    std::string name = tz.substr(tz[0] == ':' ? 1 : 0);
    const std::size_t database = name.find("zoneinfo/");
    if (name[0] == '/' && database != std::string::npos) name = name.substr(database + 9);
    std::string problem;
    if (const auto zone = zoneOf(name, problem)) return *zone;
    static const std::regex posix(R"([A-Za-z]{3,}([+-]?)(\d{1,2})(?::(\d{2}))?)");
    std::smatch parts;
    if (name.size() < 32 && std::regex_match(name, parts, posix)) {
        const int west = std::stoi(parts[2]) * 60 + (parts[3].matched ? std::stoi(parts[3]) : 0);
        const int east = parts[1] == "-" ? west : -west;
        if (east >= kWestmostOffsetMinutes && east <= kEastmostOffsetMinutes) return quor::cli::Zone::fixed(east);
    }
    throw UsageError("TZ=" + shownArgument(tz) + " is not a zone quorcal knows" +
                     (problem.empty() ? "" : ": " + problem) + ": set TZ to " + kZoneForms + ", or give --zone");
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
    {"--zone", nullptr, "Z", Value::Required, nullptr, kClocks, true,
     "it sets the zone of the birth time and of the times of the terms",
     [](Request& request, const std::string& value) {
         request.zone = zoneNamed(value);
         request.zoneGiven = true;
     }},
    {"--utc", nullptr, nullptr, Value::None, nullptr, kClocks, true, "it is --zone UTC",
     [](Request& request, const std::string&) {
         request.zone = quor::cli::Zone::fixed(0);
         request.zoneGiven = true;
     }},
    {"--compare-classic", nullptr, nullptr, Value::None, nullptr, kCompared, true,
     "it adds what the library's old exports (--classic) say",
     [](Request& request, const std::string&) { request.compareClassic = true; }},
    {"--festivals", nullptr, "all|major|none", Value::Required, nullptr, kGrids, false,
     "it chooses the festivals the cells of month and year grids show",
     [](Request& request, const std::string& value) { request.festivals = festivalsNamed(value); }},
    {"--holidays", nullptr, "FILE", Value::Required, nullptr,
     kCalendars | formsOf(Command::Lunar) | formsOf(Command::Holidays), true,
     "it reads a schedule of days off (the format of the notices the library holds)",
     [](Request& request, const std::string& value) { request.holidaysFile = value; }},
    {"--help", "-h", nullptr, Value::None, nullptr, formsOf(Command::Help), false, "it shows the help",
     [](Request& request, const std::string&) { request.command = Command::Help; }},
    {"--version", "-V", nullptr, Value::None, nullptr, formsOf(Command::Version), false, "it shows the version",
     [](Request& request, const std::string&) { request.command = Command::Version; }},
};

std::vector<std::string> optionNames() {
    std::vector<std::string> names;
    for (const OptionRule& rule : kOptions) names.emplace_back(rule.name);
    return names;
}

bool standsAlone(const OptionRule& rule) { return (rule.forms & kReports) == 0; }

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

// An option quorcal does not know: the one meant, when it is a slip away, or
// the command it belongs to.
UsageError unknownOption(const std::string& argument) {
    const std::string name = argument.substr(0, argument.find('='));
    for (const std::string& feedOption : feedOptionNames()) {
        if (name == feedOption) {
            return UsageError("unknown option " + shownArgument(argument) + ": " + name +
                              " is an option of quorcal ics and quorcal anniversaries, after their name " +
                              "(quorcal help ics)");
        }
    }
    const std::string nearest = name.size() > 2 && name[1] == '-' ? nearestWord(name, optionNames()) : std::string();
    if (!nearest.empty()) {
        return UsageError("unknown option " + shownArgument(argument) + "; did you mean '" + nearest + "'?");
    }
    return UsageError("unknown option " + shownArgument(argument) + ": the options are " + optionList());
}

// Reads the option at arguments[i], and its value (moving i past it);
// nothing for an option quorcal does not know.
std::optional<GivenOption> readOption(const std::vector<std::string>& arguments, std::size_t& i, Request& request) {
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
        return GivenOption{&rule,
                           equals == std::string::npos && rule.value == Value::Required ? name + " " + value : argument};
    }
    return std::nullopt;
}

// Each option once: a second --zone (or --utc with --zone) would leave one
// of them unheard.
void checkGivenOnce(const std::vector<GivenOption>& options) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (options[j].rule == options[i].rule) {
                const bool sameWords = options[j].spelling == options[i].spelling;
                throw UsageError(std::string(options[i].rule->name) + " is given twice" +
                                 (sameWords ? "" : " (" + shownArgument(options[j].spelling) + ", " +
                                                       shownArgument(options[i].spelling) + ")") +
                                 ": give it once");
            }
            const bool bothSetTheZone =
                (options[j].rule->forms & ~kClocks) == 0 && (options[i].rule->forms & ~kClocks) == 0;
            if (bothSetTheZone) {
                throw UsageError(shownArgument(options[j].spelling) + " and " + shownArgument(options[i].spelling) +
                                 " both set the zone: give one");
            }
        }
    }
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
    if (request.calendar == CalendarKind::Classic && request.compareClassic) {
        throw UsageError("--compare-classic does not apply to --classic: --classic shows the old answers alone");
    }
}

std::string clockOfZoneText(Date date, int hour, int minute) { return clockText(hour, minute) + " on " + isoText(date); }

std::string offsetNamed(int offsetSeconds, const std::string& abbreviation) {
    return (abbreviation.empty() || abbreviation[0] == '+' || abbreviation[0] == '-' ? "" : abbreviation + ", ") +
           "UTC" + quor::cli::offsetText(offsetSeconds);
}

// The birth instant of a clock time in the request's zone; a time the
// clocks skipped or showed twice is refused, naming the offsets to choose.
void placeBirth(Request& request) {
    const quor::cli::ClockInstants found = request.zone.instantsOf(request.date, request.hour, request.minute);
    const std::string shown = clockOfZoneText(request.date, request.hour, request.minute);
    const std::string zone = request.zone.name();
    const std::string choice = "--zone " + quor::cli::offsetText(found.offsetSeconds[0]) + " or --zone " +
                               quor::cli::offsetText(found.offsetSeconds[1]);
    if (found.count == 0) {
        throw UsageError(shown + " did not happen in " + zone + ": its clocks went on from " +
                         offsetNamed(found.offsetSeconds[0], found.abbreviation[0]) + " to " +
                         offsetNamed(found.offsetSeconds[1], found.abbreviation[1]) +
                         " then; give the offset of the clock that was read, " + choice);
    }
    if (found.count == 2) {
        throw UsageError(shown + " happened twice in " + zone + ", in " +
                         offsetNamed(found.offsetSeconds[0], found.abbreviation[0]) + " and then in " +
                         offsetNamed(found.offsetSeconds[1], found.abbreviation[1]) + ": give " + choice);
    }
    request.birthUtcSeconds = found.utcSeconds[0];
    request.birthOffsetSeconds = found.offsetSeconds[0];
    request.birthAbbreviation = found.abbreviation[0];
}

// --help after a command's name, or a command's name after --help: that
// command's help.
bool asksForCommandHelp(const std::vector<GivenOption>& options, const std::vector<std::string>& operands) {
    return options.size() == 1 && std::string(options[0].rule->name) == "--help" && operands.size() == 1 &&
           (keywordForm(operands[0]) != nullptr || isFeedCommandName(operands[0]));
}

}  // namespace

std::vector<std::string> commandNames() {
    std::vector<std::string> names;
    for (const KeywordForm& form : kKeywordForms) names.emplace_back(form.keyword);
    return names;
}

std::string commandUsage(const std::string& name) {
    const KeywordForm* form = keywordForm(name);
    return form != nullptr ? form->usage : "";
}

std::string optionsOf(const std::string& name) {
    const KeywordForm* form = keywordForm(name);
    if (form == nullptr) return std::string();
    std::string list;
    for (const OptionRule& rule : kOptions) {
        if ((rule.forms & formsOf(form->command)) == 0 || standsAlone(rule)) continue;
        if (!list.empty()) list += ", ";
        list += rule.name;
        if (rule.value == Value::Required) list += std::string(" ") + rule.valueText;
        if (rule.value == Value::OptionalAfterEquals) list += std::string("[=") + rule.valueText + "]";
    }
    return list;
}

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

void takeOptionOnce(std::vector<std::string>& given, const std::string& name) {
    if (std::find(given.begin(), given.end(), name) != given.end()) {
        throw UsageError(name + " is given twice: give it once");
    }
    given.push_back(name);
}

bool isFeedCommandName(const std::string& word) {
    for (const FeedForm& form : kFeedForms) {
        if (word == form.keyword) return true;
    }
    return false;
}

bool isOwnLineCommandName(const std::string& word) {
    for (const FeedForm& form : kOwnLineForms) {
        if (word == form.keyword) return true;
    }
    return false;
}

std::string nearestWord(const std::string& word, const std::vector<std::string>& candidates) {
    constexpr std::size_t kLongestWord = 64;  // past any candidate: no slip of one
    if (word.size() > kLongestWord) return std::string();
    std::string lowered;
    for (const char c : word) lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string nearest;
    std::size_t nearestEdits = 0;
    for (const std::string& candidate : candidates) {
        // Two slips in any word, one more for each four letters past eight
        // (anniversary for anniversaries); never half the word.
        const std::size_t allowed = std::max<std::size_t>(2, candidate.size() / 4);
        const std::size_t edits = editDistance(lowered, candidate);
        if (edits <= allowed && edits < candidate.size() / 2 + 1 && (nearest.empty() || edits < nearestEdits)) {
            nearest = candidate;
            nearestEdits = edits;
        }
    }
    return nearest;
}

Request parseArguments(const std::vector<std::string>& arguments, const char* tz) {
    Request request;
    std::vector<GivenOption> options;
    std::vector<std::string> operands;
    std::optional<UsageError> unknown;  // the first unknown option
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (optionsEnded || !looksLikeOption(arguments[i])) {
            operands.push_back(arguments[i]);
        } else if (arguments[i] == "--") {
            optionsEnded = true;
        } else if (const std::optional<GivenOption> option = readOption(arguments, i, request)) {
            options.push_back(*option);
        } else if (!unknown) {
            unknown = unknownOption(arguments[i]);
        }
    }
    // A mistyped command first: its options are unknown here because the
    // command was not recognised (quorcal anniversary --lunar ...).
    if (unknown && !operands.empty() && isFeedCommandName(operands[0])) {
        throw UsageError("quorcal " + operands[0] + " takes its options after its name: quorcal " + operands[0] +
                         " --help");
    }
    if (unknown && !operands.empty() && !keywordForm(operands[0]) && looksLikeCommand(operands[0]) &&
        !nearestWord(operands[0], everyCommandName()).empty()) {
        unknownCommand(operands[0]);
    }
    if (unknown) throw *unknown;
    checkGivenOnce(options);
    if (asksForCommandHelp(options, operands)) {
        request.helpTopic = operands[0];
        return request;
    }
    for (const GivenOption& option : options) {
        if (standsAlone(*option.rule) && arguments.size() > 1) {
            throw UsageError(shownArgument(option.spelling) + " stands alone: quorcal " + option.rule->name +
                             (std::string(option.rule->name) == "--help" ? ", or quorcal help COMMAND" : ""));
        }
    }
    if (request.command == Command::Help || request.command == Command::Version) return request;

    readForm(operands, request);
    if (request.command == Command::Help) {
        if (!options.empty()) throw UsageError(shownArgument(options[0].spelling) + " does not apply to help");
        return request;
    }
    for (const GivenOption& option : options) checkApplies(option, request);
    const bool usesClock = request.command == Command::Terms ||
                           (request.command == Command::Horoscope && request.calendar == CalendarKind::True);
    const bool trueSigns = request.command == Command::Horoscope && request.calendar == CalendarKind::True;
    if (usesClock && !request.zoneGiven && tz != nullptr && tz[0] != '\0') {
        request.zone = zoneOfTz(tz);
    } else if (trueSigns && !request.zoneGiven) {
        // A birth in China is read on China's clock of its day, summer time
        // (1986 to 1991) included.
        request.zone = chinaClock();
    }
    if (trueSigns && request.birthTimeGiven) placeBirth(request);
    return request;
}

}  // namespace quor::cli
