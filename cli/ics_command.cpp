#include "ics_command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <regex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arguments.h"
#include "day_facts.h"
#include "holiday_views.h"
#include "lunar_names.h"
#include "shown_argument.h"
#include "terminal.h"

namespace quor::cli {

namespace {

const char* const kUsage = R"(quorcal ics: a calendar file (RFC 5545) for calendar programs
    quorcal ics --lunar YYYY-MM-DD [--leap] [--title TEXT] --years A..B
                [--leap-month regular|leap|both] [--day30 29th|next|skip]
                [--eve eve|date] [--rscale]
                [--terms] [--festivals[=major|all]] [--zone Z | --utc]
                [--days-off [--holidays FILE]] [--name CALENDAR] [-o FILE]
quorcal anniversaries: the days of a lunar anniversary (text, or --json)
    quorcal [--json] anniversaries --lunar YYYY-MM-DD [--leap] --years A..B
                [--leap-month ...] [--day30 ...] [--eve ...]

--lunar        the lunar date (year it happened, month, day); --leap: in the
               leap month
--years A..B   lunar years for the anniversary (one day each, between its
               New Year and the next), Gregorian years for terms,
               festivals and days off; A alone for one year
--leap-month   a leap-month date: regular (default), leap (in the leap month
               when the year has one), both
--day30        day 30 in a 29-day month: 29th (default), next (the next
               day), skip
--eve          a date that was 除夕: eve (default, 除夕 every year), date
               (the plain month and day)
--terms        the 24 solar terms, timed, in --zone: Asia/Shanghai
               (default), UTC, or +HH:MM / -HH:MM; --utc is --zone UTC
--festivals    the festivals: major (default) or all
--days-off     the days off (春节 休) and make-up working days (春节 调休上班)
               of mainland China, a block of days one all-day event;
               provisional years (no notice known) say so in the description
--holidays F   the days off from schedule file F (the format of quorcal
               --holidays) for the years it arranges
--rscale       add the RSCALE=CHINESE rule (RFC 7529) to the listed days,
               for readers that know it; without it every day is listed
-o FILE        write FILE whole or not at all (standard output otherwise),
               keeping its permissions; a link's target is written
See docs/ics.md and man quorcal.
)";

struct Options {
    std::optional<std::string> lunar, title, years, leapMonth, day30, eve, zone, name, output, festivals, holidays;
    bool leap = false, terms = false, utc = false, rscale = false, json = false, help = false, daysOff = false;
};

// The options that take a value, and where it goes.
struct ValueOption {
    const char* name;
    std::optional<std::string> Options::*field;
};
const ValueOption kValueOptions[] = {
    {"--lunar", &Options::lunar},   {"--title", &Options::title}, {"--years", &Options::years},
    {"--leap-month", &Options::leapMonth}, {"--day30", &Options::day30}, {"--eve", &Options::eve},
    {"--zone", &Options::zone},     {"--name", &Options::name},   {"-o", &Options::output},
    {"--output", &Options::output}, {"--holidays", &Options::holidays},
};
struct FlagOption {
    const char* name;
    bool Options::*field;
};
const FlagOption kFlagOptions[] = {
    {"--leap", &Options::leap}, {"--terms", &Options::terms}, {"--utc", &Options::utc},
    {"--rscale", &Options::rscale}, {"--json", &Options::json}, {"--help", &Options::help},
    {"--days-off", &Options::daysOff},
    {"-h", &Options::help},
};

// A text with no control character, in valid UTF-8.
bool isCleanText(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) return false;
        std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (code >= 0x80 && code <= 0x9F) return false;  // the C1 controls
        i += length;
    }
    return true;
}

void setValue(Options& options, const std::string& name, std::optional<std::string> Options::*field,
              const std::string& value) {
    if (options.*field) throw UsageError(name + " is given twice: give it once");
    options.*field = value;
}

Options readOptions(const std::vector<std::string>& arguments, std::string& command) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (command.empty() && isFeedCommandName(argument)) {
            command = argument;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        bool known = false;
        for (const FlagOption& flag : kFlagOptions) {
            if (name != flag.name) continue;
            if (equals != std::string::npos) throw UsageError(name + " takes no value: " + shownArgument(argument));
            if (options.*(flag.field)) throw UsageError(name + " is given twice: give it once");
            options.*(flag.field) = true;
            known = true;
        }
        if (name == "--festivals") {
            setValue(options, name, &Options::festivals, equals == std::string::npos ? "major" : argument.substr(equals + 1));
            known = true;
        }
        for (const ValueOption& option : kValueOptions) {
            if (name != option.name) continue;
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                throw UsageError(name + " needs a value");
            }
            setValue(options, name, option.field, value);
            known = true;
        }
        if (!known) {
            const std::string of = command.empty() ? std::string("ics") : command;
            // A mistyped option, or one without its dashes (quorcal ics terms).
            const bool dashed = name.size() > 2 && name[0] == '-' && name[1] == '-';
            const std::string nearest =
                dashed ? nearestWord(name, feedOptionNames())
                       : name.empty() || name[0] == '-' ? std::string() : nearestWord("--" + name, feedOptionNames());
            if (!nearest.empty()) {
                throw UsageError(std::string(dashed ? "unknown option " : "unexpected argument ") +
                                 shownArgument(argument) + " for quorcal " + of + "; did you mean '" + nearest + "'?");
            }
            throw UsageError("unexpected argument " + shownArgument(argument) + " for quorcal " + of +
                             " (quorcal ics --help)");
        }
    }
    return options;
}

struct Years {
    int first, last;
};

Years yearsOf(const std::string& text) {
    static const std::regex form(R"((\d{4})(?:\.\.(\d{4}))?)");
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) {
        throw UsageError("--years " + shownArgument(text) + ": expected A..B or A, years of four digits (2026..2075)");
    }
    const Years years{std::stoi(parts[1]), parts[2].matched ? std::stoi(parts[2]) : std::stoi(parts[1])};
    if (years.first > years.last) {
        throw UsageError("--years " + shownArgument(text) + ": the first year comes after the last");
    }
    if (years.first < QUOR_TRUE_FIRST_YEAR || years.last > QUOR_TRUE_LAST_YEAR) {
        throw UsageError("--years " + shownArgument(text) + " is outside the calendar: years from " +
                         std::to_string(QUOR_TRUE_FIRST_YEAR) + " to " + std::to_string(QUOR_TRUE_LAST_YEAR));
    }
    return years;
}

// The lunar date of --lunar, checked as quorcal lunar checks it.
AnniversaryRequest anniversaryOf(const std::string& text, bool leap) {
    static const std::regex form(R"((\d{4})-(\d{1,2})-(\d{1,2}))");
    std::smatch parts;
    const std::string shown = "--lunar " + std::string(leap ? "--leap " : "") + shownArgument(text);
    if (!std::regex_match(text, parts, form)) {
        throw UsageError(shown + " is not a lunar date: expected YYYY-MM-DD, the lunar year, month and day");
    }
    AnniversaryRequest a;
    a.lunarYear = std::stoi(parts[1]);
    a.lunarMonth = std::stoi(parts[2]);
    a.lunarDay = std::stoi(parts[3]);
    a.leapMonth = leap;
    if (a.lunarMonth < 1 || a.lunarMonth > 12) throw UsageError(shown + " is not a lunar date: months run from 1 to 12");
    if (a.lunarDay < 1 || a.lunarDay > 30) throw UsageError(shown + " is not a lunar date: days run from 1 to 30");
    const GregorianOfLunar found = gregorianOf({a.lunarYear, a.lunarMonth, a.lunarDay, leap});
    using Answer = GregorianOfLunar::Answer;
    switch (found.answer) {
        case Answer::Found:
            return a;
        case Answer::OutOfRange:
            throw UsageError(shown + " is outside the calendar: lunar years from " +
                             std::to_string(QUOR_TRUE_FIRST_YEAR) + " to " + std::to_string(QUOR_TRUE_LAST_YEAR));
        case Answer::NoSuchMonth:
            throw UsageError(shown + " does not exist: lunar year " + std::to_string(a.lunarYear) +
                             " has no leap month " + std::to_string(a.lunarMonth) +
                             (found.leapMonthOfYear == 0 ? " (it has none)"
                                                         : " (its leap month is " +
                                                               std::to_string(found.leapMonthOfYear) + ")"));
        case Answer::NoSuchDay:
            throw UsageError(shown + " does not exist: " + (leap ? "leap month " : "month ") +
                             std::to_string(a.lunarMonth) + " of lunar year " + std::to_string(a.lunarYear) +
                             " has " + std::to_string(found.monthDays) + " days");
    }
    return a;
}

std::int32_t ruleNamed(const char* option, const std::string& value, std::initializer_list<const char*> names) {
    std::int32_t index = 0;
    std::string list;
    for (const char* name : names) {
        if (value == name) return index;
        list += (index == 0 ? "" : ", ") + std::string(name);
        ++index;
    }
    throw UsageError(std::string(option) + " " + shownArgument(value) + ": one of " + list);
}

// Whether a lunar date was the last day of its year: its next day is 正月初一.
bool wasNewYearsEve(const AnniversaryRequest& a) {
    std::int32_t count = 0;
    QuorAnniversary day{};
    return QuorLunarAnniversaries(a.lunarYear, a.lunarMonth, a.leapMonth, a.lunarDay, 0, 0, QUOR_EVE_KEPT,
                                  a.lunarYear, a.lunarYear, &day, 1, &count) == QUOR_TRUE_OK &&
           count == 1 && day.placement == QUOR_PLACED_ON_EVE;
}

FeedZone zoneNamed(const std::string& text) {
    static const std::regex offset(R"(([+-])(\d{2}):(\d{2}))");
    if (text == "Asia/Shanghai") return {ZoneKind::Shanghai, 0};
    if (text == "UTC") return {ZoneKind::Utc, 0};
    std::smatch parts;
    if (std::regex_match(text, parts, offset) && std::stoi(parts[3]) < 60) {
        const int minutes = (parts[1] == "-" ? -1 : 1) * (std::stoi(parts[2]) * 60 + std::stoi(parts[3]));
        if (minutes >= -12 * 60 && minutes <= 14 * 60) return {ZoneKind::Fixed, minutes};
    }
    throw UsageError("--zone " + shownArgument(text) +
                     ": the zones are Asia/Shanghai (Beijing time, the default), UTC and offsets from -12:00 to +14:00");
}

// The file -o replaces: the path itself, or where a symbolic link leads, so
// that the link stays and its target gets the calendar. Only a regular file
// is replaced (a device, a FIFO or a directory is refused), or a new file
// made.
std::string outputTarget(const std::string& path) {
    const std::string shown = "-o " + shownArgument(path);
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return path;  // a new file, or an error when it is written
    std::string target = path;
    if (S_ISLNK(status.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            throw UsageError(shown + ": a symbolic link that leads nowhere (" + std::strerror(errno) +
                             "); give the file it should name");
        }
        target = resolved;
        std::free(resolved);
        if (::stat(target.c_str(), &status) != 0) throw UsageError(shown + ": " + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        const char* kind = S_ISDIR(status.st_mode) ? "a directory" : S_ISFIFO(status.st_mode) ? "a FIFO" : "a device";
        throw UsageError(shown + ": it is " + std::string(kind) +
                         ", not a regular file; -o replaces a file whole (leave out -o to write to standard output)");
    }
    return target;
}

void refuse(bool given, const char* option, const std::string& why) {
    if (given) throw UsageError(std::string(option) + " does not apply: " + why);
}

}  // namespace

std::vector<std::string> feedOptionNames() {
    std::vector<std::string> names{"--festivals"};
    for (const ValueOption& option : kValueOptions) names.emplace_back(option.name);
    for (const FlagOption& flag : kFlagOptions) names.emplace_back(flag.name);
    return names;
}

std::string feedHelp() { return kUsage; }

bool isFeedCommand(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--json" || argument.rfind("--holidays=", 0) == 0) continue;
        if (argument == "--holidays") {
            ++i;  // its file
            continue;
        }
        return isFeedCommandName(argument);
    }
    return false;
}

FeedRequest parseFeedArguments(const std::vector<std::string>& arguments, std::int64_t nowSeconds) {
    std::string command;
    const Options options = readOptions(arguments, command);
    FeedRequest request;
    request.ics = command == "ics";
    request.json = options.json;
    request.stampSeconds = nowSeconds;
    if (options.help) {
        if (arguments.size() != 2) throw UsageError("--help stands alone: quorcal " + command + " --help");
        return request;
    }
    const bool anniversary = options.lunar.has_value();
    refuse(!anniversary && options.leap, "--leap", "it reads the --lunar date in the leap month");
    refuse(!anniversary && options.title.has_value(), "--title", "it names the --lunar anniversary");
    refuse(!anniversary && options.leapMonth.has_value(), "--leap-month", "it is a rule of the --lunar anniversary");
    refuse(!anniversary && options.day30.has_value(), "--day30", "it is a rule of the --lunar anniversary");
    refuse(!anniversary && options.eve.has_value(), "--eve", "it is a rule of the --lunar anniversary");
    refuse(!anniversary && options.rscale, "--rscale", "it concerns the --lunar anniversary's rule");
    if (request.ics) {
        refuse(options.json, "--json", "quorcal ics writes iCalendar; quorcal --json anniversaries gives JSON");
        refuse(!options.terms && (options.zone || options.utc), options.zone ? "--zone" : "--utc",
               "it sets the zone of the times of --terms");
        refuse(options.zone && options.utc, "--utc", "--zone is given too");
        refuse(!options.daysOff && options.holidays.has_value(), "--holidays",
               "it is the schedule of the --days-off feed");
        if (!anniversary && !options.terms && !options.festivals && !options.daysOff) {
            throw UsageError("quorcal ics needs something to write: --lunar DATE, --terms, --festivals or --days-off "
                             "(quorcal ics --help)");
        }
    } else {
        const char* const why = "quorcal anniversaries lists days; quorcal ics writes calendars";
        refuse(options.terms, "--terms", why);
        refuse(options.festivals.has_value(), "--festivals", why);
        refuse(options.daysOff, "--days-off", why);
        refuse(options.holidays.has_value(), "--holidays", why);
        refuse(options.zone.has_value() || options.utc, options.zone ? "--zone" : "--utc", why);
        refuse(options.name.has_value(), "--name", why);
        refuse(options.output.has_value(), "-o", why);
        refuse(options.rscale, "--rscale", why);
        if (!anniversary) throw UsageError("quorcal anniversaries needs --lunar YYYY-MM-DD (quorcal ics --help)");
    }
    if (!options.years) throw UsageError("quorcal " + command + " needs --years A..B (such as --years 2026..2075)");
    const Years years = yearsOf(*options.years);
    request.firstYear = years.first;
    request.lastYear = years.last;

    if (anniversary) {
        AnniversaryRequest a = anniversaryOf(*options.lunar, options.leap);
        if (options.title) {
            if (options.title->empty() || !isCleanText(*options.title)) {
                throw UsageError("--title " + shownArgument(*options.title) +
                                 ": a title is text in UTF-8, not empty, without control characters");
            }
            a.title = *options.title;
        } else {
            a.title = std::string("农历") + (a.leapMonth ? lunar::kLeapMark : "") + lunar::monthName(a.lunarMonth) +
                      lunar::dayName(a.lunarDay);
        }
        if (options.leapMonth) {
            refuse(!a.leapMonth, "--leap-month", "it is the rule for a date in a leap month (--leap)");
            a.leapRule = ruleNamed("--leap-month", *options.leapMonth, {"regular", "leap", "both"});
        }
        if (options.day30) {
            refuse(a.lunarDay != 30, "--day30", "it is the rule for day 30, and the date is not a 30th");
            a.day30Rule = ruleNamed("--day30", *options.day30, {"29th", "next", "skip"});
        }
        if (options.eve) {
            refuse(!wasNewYearsEve(a), "--eve", "it is the rule for a date that was 除夕, and this one was not");
            a.eveRule = ruleNamed("--eve", *options.eve, {"eve", "date"});
        }
        request.anniversary = a;
    }
    request.terms = options.terms;
    request.daysOff = options.daysOff;
    if (options.holidays) {
        // Read and checked here, so that a bad schedule is an error before
        // anything is written.
        useHolidayScheduleFile(*options.holidays);
        request.holidaySchedule = holidayScheduleInUse();
    }
    if (options.festivals) {
        request.festivals = static_cast<FestivalChoice>(
            1 + ruleNamed("--festivals", *options.festivals, {"major", "all"}));
    }
    if (options.utc) request.zone = {ZoneKind::Utc, 0};
    if (options.zone) request.zone = zoneNamed(*options.zone);
    request.rscale = options.rscale;
    if (options.name) {
        if (options.name->empty() || !isCleanText(*options.name)) {
            throw UsageError("--name " + shownArgument(*options.name) +
                             ": a calendar's name is text in UTF-8, not empty, without control characters");
        }
        request.calendarName = *options.name;
    }
    if (options.output) {
        if (options.output->empty()) throw UsageError("-o needs a file name");
        request.outputPath = outputTarget(*options.output);
    }
    return request;
}

namespace {

// The whole text into path (a regular file or none: outputTarget), or
// nothing there: a new file beside it, synced, then renamed over it.
bool writeFileWhole(const std::string& path, const std::string& text, std::string& error) {
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // A file replaced keeps its permissions (and, where the user may give
    // them, its owner and group); a new one gets those a new file gets
    // (mkstemp makes it 0600).
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
        if (fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // Not the owner's to give: the file becomes the writer's, as any
            // program that rewrites it makes it.
        }
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = written == text.size() && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

std::int64_t stampNow() {
    // SOURCE_DATE_EPOCH, when set, makes the file the same at every run.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0') return seconds;
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace

int runFeedCommand(const std::vector<std::string>& arguments) {
    std::string output;
    FeedRequest request;
    try {
        request = parseFeedArguments(arguments, stampNow());
        if (!request.anniversary && !request.terms && request.festivals == FestivalChoice::None && !request.daysOff) {
            output = kUsage;  // --help
        } else if (request.ics) {
            output = icsCalendar(request);
        } else {
            output = request.json ? anniversariesJson(request) : anniversariesText(request);
        }
    } catch (const UsageError& error) {
        std::fprintf(stderr, "quorcal: %s\n", error.what());
        return 2;
    }
    if (!request.outputPath.empty()) {
        std::string error;
        if (!writeFileWhole(request.outputPath, output, error)) {
            std::fprintf(stderr, "quorcal: cannot write %s: %s\n", shownArgument(request.outputPath).c_str(),
                         error.c_str());
            return 1;
        }
        return 0;
    }
    return writeAnswer(output);
}

}  // namespace quor::cli
