#include "workdays_command.h"

#include <cstdio>
#include <optional>

#include "Quortruecalendar.h"
#include "arguments.h"
#include "dates.h"
#include "day_facts.h"
#include "holiday_views.h"
#include "json_views.h"
#include "shown_argument.h"

namespace quor::cli {

namespace {

constexpr const char* kUsage =
    "usage: quorcal [--json] [--exchanges] [--holidays FILE] workdays DATE [+N|-N]\n"
    "       quorcal [--json] [--exchanges] [--holidays FILE] workdays FIRST LAST\n"
    "       quorcal [--json] [--exchanges] [--holidays FILE] workdays YYYY[-MM]\n"
    "       quorcal [--json] [--holidays FILE] blocks YYYY\n";

constexpr const char* kHelp = R"(
    quorcal workdays DATE +N       the Nth working day after DATE (-N: before it), DATE not
                                   counted; +0 is DATE when it is worked, else the next one
    quorcal workdays FIRST LAST    days, working days, rest days and days off for a holiday
                                   from FIRST to LAST, both included
    quorcal workdays YYYY-MM       the same for a month; YYYY for a year
    quorcal workdays DATE          whether DATE is worked, its block of days off, the working
                                   days before and after it, the next block
    quorcal blocks YYYY            the blocks of days off that end in the year, as the notices
                                   state them: 春节 2月15日–23日 9天 · 2月14日、28日上班
    --exchanges                    the trading days of the Shanghai and Shenzhen stock
                                   exchanges: Monday to Friday except every day off
    --json                         the answer as JSON
    --holidays FILE                a newer schedule in the format of notices.txt
)";

struct Options {
    std::string command;
    std::vector<std::string> operands;
    bool json = false;
    bool exchanges = false;
    bool help = false;
};

Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    std::vector<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            takeOptionOnce(given, "--help");
            options.help = true;
        } else if (argument == "--json") {
            takeOptionOnce(given, argument);
            options.json = true;
        } else if (argument == "--exchanges") {
            takeOptionOnce(given, argument);
            options.exchanges = true;
        } else if (argument == "--holidays" || argument.rfind("--holidays=", 0) == 0) {
            takeOptionOnce(given, "--holidays");
            const bool joined = argument != "--holidays";
            if (!joined && i + 1 == arguments.size()) throw UsageError("--holidays needs a file");
            useHolidayScheduleFile(joined ? argument.substr(11) : arguments[++i]);
        } else if (argument.size() > 1 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9')) {
            throw UsageError("the option " + shownArgument(argument) + " does not apply to " +
                             (options.command.empty() ? std::string("workdays") : options.command) + "\n" + kUsage);
        } else if (options.command.empty()) {
            options.command = argument;
        } else {
            options.operands.push_back(argument);
        }
    }
    if (options.exchanges && options.command == "blocks") {
        throw UsageError("--exchanges does not apply to blocks: the blocks are the days off of everyone");
    }
    return options;
}

std::optional<int> digits(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// YYYY-MM-DD, YYYY-MM or YYYY, as written: the parts it has.
struct DateOperand {
    int year = 0, month = 0, day = 0;  // 0 for a part not given
};
std::optional<DateOperand> dateOperand(const std::string& text) {
    DateOperand date;
    const auto year = digits(text.substr(0, 4));
    if (text.size() < 4 || !year) return std::nullopt;
    date.year = *year;
    if (text.size() == 4) return date;
    const auto month = text.size() >= 7 && text[4] == '-' ? digits(text.substr(5, 2)) : std::nullopt;
    if (!month) return std::nullopt;
    date.month = *month;
    if (text.size() == 7) return date;
    const auto day = text.size() == 10 && text[7] == '-' ? digits(text.substr(8, 2)) : std::nullopt;
    if (!day) return std::nullopt;
    date.day = *day;
    return date;
}

Date servedDate(const std::string& text) {
    const auto date = dateOperand(text);
    if (!date || date->day == 0) throw UsageError("not a date (YYYY-MM-DD): " + shownArgument(text));
    const Date value{date->year, date->month, date->day};
    if (!isRealDate(value)) throw UsageError("no such date: " + shownArgument(text));
    if (!isServedDate(value, CalendarKind::True)) {
        throw UsageError("outside the served days " + isoText(firstServedDate(CalendarKind::True)) + " .. " +
                         isoText(lastServedDate(CalendarKind::True)) + ": " + shownArgument(text));
    }
    return value;
}

// +N, -N or N: a count of working days, |N| up to a million.
std::optional<int> countOperand(const std::string& text) {
    const bool signed_ = !text.empty() && (text[0] == '+' || text[0] == '-');
    const auto value = digits(signed_ ? text.substr(1) : text);
    if (!value || *value > 1000000) return std::nullopt;
    return text[0] == '-' ? -*value : *value;
}

int32_t calendarOf(const Options& options) { return options.exchanges ? QUOR_WORK_EXCHANGES : QUOR_WORK_OFFICES; }
std::string calendarName(const Options& options) { return options.exchanges ? "exchanges" : "offices"; }
std::string workingDayName(const Options& options) { return options.exchanges ? "交易日" : "工作日"; }

Date dateOf(const QuorCivilDate& date) { return {date.year, date.month, date.day}; }

std::string dayWithWeekday(Date date) { return isoText(date) + " " + weekdayLabel(weekdayOf(date)); }

// 2月15日; with the year when it is not the year shown.
std::string monthDay(const QuorCivilDate& date, int shownYear) {
    const std::string day = std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
    return date.year == shownYear ? day : std::to_string(date.year) + "年" + day;
}

// 春节 2月15日–23日 9天 · 2月14日、28日上班
std::string blockText(const QuorHolidayBlock& block, int shownYear) {
    std::string text = std::string(block.holidayNames) + " " + monthDay(block.first, shownYear);
    if (block.length > 1) {
        const bool sameMonth = block.first.year == block.last.year && block.first.month == block.last.month;
        text += "–" + (sameMonth ? std::to_string(block.last.day) + "日" : monthDay(block.last, shownYear));
    }
    text += " " + std::to_string(block.length) + "天";
    for (int32_t i = 0; i < block.makeUpCount; ++i) {
        const QuorCivilDate& day = block.makeUpDays[i];
        const bool sameMonth = i > 0 && day.year == block.makeUpDays[i - 1].year && day.month == block.makeUpDays[i - 1].month;
        text += (i == 0 ? " · " : "、") + (sameMonth ? std::to_string(day.day) + "日" : monthDay(day, shownYear));
    }
    if (block.makeUpCount > 0) text += "上班";
    return text;
}

std::string blockJson(const QuorHolidayBlock& block) {
    std::string holidays, makeUp;
    for (int32_t i = 0; i < block.makeUpCount; ++i) {
        makeUp += (i ? ", " : "") + jsonString(isoText(dateOf(block.makeUpDays[i])));
    }
    return "{\"holidays\": " + jsonString(block.holidayNames) + ", \"first\": " + jsonString(isoText(dateOf(block.first))) +
           ", \"last\": " + jsonString(isoText(dateOf(block.last))) + ", \"length\": " + std::to_string(block.length) +
           ", \"makeUpDays\": [" + makeUp + "], \"provisional\": " +
           (block.source == QUOR_DAY_SOURCE_REGULATION ? "true" : "false") +
           ", \"sourceNote\": " + jsonString(block.sourceNoteText) +
           ", \"notice\": " + (block.noticeYear ? "{\"title\": " + jsonString(block.noticeTitle) + ", \"url\": " +
                                                   jsonString(block.noticeUrl) + "}"
                                             : std::string("null")) + "}";
}

void check(int32_t status, const std::string& what) {
    if (status == QUOR_TRUE_OUT_OF_RANGE) throw UsageError(what + ": the answer lies outside the served days");
    if (status != QUOR_TRUE_OK) throw std::runtime_error(what + ": the library gives no answer");
}

// The library's words on a provisional block's source, in brackets: （按放假办法推算，尚无通知）; empty for a notice's.
std::string provisionalNote(const QuorHolidayBlock& block) {
    if (block.source != QUOR_DAY_SOURCE_REGULATION) return std::string();
    int32_t note = 0;
    char text[48] = {};
    check(QuorDaySourceNote(block.source, block.first.year, &note, text), "the source of a block");
    return "（" + std::string(text) + "）";
}

std::string countsAnswer(const Options& options, Date first, Date last) {
    const QuorCivilDate from{first.year, first.month, first.day}, to{last.year, last.month, last.day};
    QuorDayCounts counts{};
    check(QuorCountDays(&from, &to, calendarOf(options), holidayScheduleInUse(), &counts), isoText(first));
    if (options.json) {
        return "{\"first\": " + jsonString(isoText(first)) + ", \"last\": " + jsonString(isoText(last)) +
               ", \"calendar\": " + jsonString(calendarName(options)) + ", \"days\": " + std::to_string(counts.days) +
               ", \"workingDays\": " + std::to_string(counts.workingDays) + ", \"restDays\": " +
               std::to_string(counts.restDays) + ", \"daysOff\": " + std::to_string(counts.daysOff) + "}\n";
    }
    return isoText(first) + " 至 " + isoText(last) + "（含首尾）共" + std::to_string(counts.days) + "天：" +
           workingDayName(options) + std::to_string(counts.workingDays) + "天，休息" + std::to_string(counts.restDays) +
           "天（其中节假日" + std::to_string(counts.daysOff) + "天）\n";
}

std::string stepAnswer(const Options& options, Date from, int count) {
    QuorCivilDate answer{};
    check(QuorAddWorkingDays(from.year, from.month, from.day, count, calendarOf(options), holidayScheduleInUse(), &answer),
          isoText(from) + " " + (count >= 0 ? "+" : "") + std::to_string(count));
    const Date date = dateOf(answer);
    if (options.json) {
        return "{\"from\": " + jsonString(isoText(from)) + ", \"count\": " + std::to_string(count) + ", \"calendar\": " +
               jsonString(calendarName(options)) + ", \"date\": " + jsonString(isoText(date)) + "}\n";
    }
    const std::string which = count == 0   ? "当天或其后第一个" + workingDayName(options)
                              : count > 0 ? "后第" + std::to_string(count) + "个" + workingDayName(options)
                                          : "前第" + std::to_string(-count) + "个" + workingDayName(options);
    return dayWithWeekday(date) + "  （" + isoText(from) + which + "）\n";
}

std::string dayAnswer(const Options& options, Date date) {
    const void* schedule = holidayScheduleInUse();
    int32_t working = 0;
    check(QuorIsWorkingDay(date.year, date.month, date.day, calendarOf(options), schedule, &working), isoText(date));
    QuorCivilDate next{}, previous{};
    const int32_t nextStatus = QuorAddWorkingDays(date.year, date.month, date.day, 1, calendarOf(options), schedule, &next);
    const int32_t previousStatus =
        QuorAddWorkingDays(date.year, date.month, date.day, -1, calendarOf(options), schedule, &previous);
    QuorHolidayBlock block{}, coming{};
    check(QuorHolidayBlockOf(date.year, date.month, date.day, schedule, &block), isoText(date));
    check(QuorNextHolidayBlock(date.year, date.month, date.day, schedule, &coming), isoText(date));
    const auto dayOrNull = [](int32_t status, const QuorCivilDate& day) {
        return status == QUOR_TRUE_OK ? jsonString(isoText(dateOf(day))) : std::string("null");
    };
    if (options.json) {
        return "{\"date\": " + jsonString(isoText(date)) + ", \"calendar\": " + jsonString(calendarName(options)) +
               ", \"isWorkingDay\": " + (working ? "true" : "false") + ", \"next\": " + dayOrNull(nextStatus, next) +
               ", \"previous\": " + dayOrNull(previousStatus, previous) +
               ", \"block\": " + (block.length ? blockJson(block) : "null") +
               ", \"nextBlock\": " + (coming.length ? blockJson(coming) : "null") + "}\n";
    }
    std::string text = dayWithWeekday(date) + "  " + (working ? workingDayName(options) : "休息") + "\n";
    if (block.length) text += "假期      " + blockText(block, date.year) + "\n";
    if (nextStatus == QUOR_TRUE_OK) text += "下一个" + workingDayName(options) + "  " + dayWithWeekday(dateOf(next)) + "\n";
    if (previousStatus == QUOR_TRUE_OK) {
        text += "上一个" + workingDayName(options) + "  " + dayWithWeekday(dateOf(previous)) + "\n";
    }
    if (coming.length && !block.length) {
        const std::int64_t days = gregorian::daysFromCivil(coming.first.year, coming.first.month, coming.first.day) -
                                  gregorian::daysFromCivil(date.year, date.month, date.day);
        text += "下一个假期  " + blockText(coming, date.year) + "（还有" + std::to_string(days) + "天）" +
                provisionalNote(coming) + "\n";
    }
    return text;
}

// The blocks of a year: at most 16 by any schedule a year can hold sensibly.
struct YearBlocks {
    QuorHolidayBlock blocks[16];
    int32_t count = 0;
};
YearBlocks yearBlocks(int year) {
    YearBlocks found;
    const int32_t status = QuorHolidayBlocksOfYear(year, holidayScheduleInUse(), found.blocks, 16, &found.count);
    if (status == QUOR_TRUE_OUT_OF_RANGE) {
        throw UsageError("outside the served years " + std::to_string(QUOR_TRUE_FIRST_YEAR) + " .. " +
                         std::to_string(QUOR_TRUE_LAST_YEAR) + ": " + std::to_string(year));
    }
    if (status == QUOR_TRUE_BUFFER_TOO_SMALL) throw UsageError("the schedule gives " + std::to_string(year) + " over 16 blocks");
    check(status, std::to_string(year));
    return found;
}

std::string blocksAnswer(const Options& options, int year) {
    const YearBlocks found = yearBlocks(year);
    const QuorHolidayBlock* blocks = found.blocks;
    const int32_t count = found.count;
    std::string note;  // of the year's first provisional block
    for (int32_t i = count - 1; i >= 0; --i) {
        if (blocks[i].source == QUOR_DAY_SOURCE_REGULATION) note = provisionalNote(blocks[i]);
    }
    if (options.json) {
        std::string list;
        for (int32_t i = 0; i < count; ++i) list += (i ? ",\n    " : "\n    ") + blockJson(blocks[i]);
        return "{\"year\": " + std::to_string(year) + ", \"blocks\": [" + list + (count ? "\n" : "") + "]}\n";
    }
    std::string text = std::to_string(year) + "年假期" + (note.empty() ? "" : "  " + note) + "\n";
    for (int32_t i = 0; i < count; ++i) text += blockText(blocks[i], year) + "\n";
    return text;
}

}  // namespace

std::string holidayBlockLines(int year) {
    const YearBlocks found = yearBlocks(year);
    std::string lines;
    for (int32_t i = 0; i < found.count; ++i) lines += blockText(found.blocks[i], year) + "\n";
    return lines;
}

bool isWorkdaysCommand(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--json" || argument == "--exchanges" || argument.rfind("--holidays=", 0) == 0) continue;
        if (argument == "--holidays") {
            ++i;  // its file
            continue;
        }
        return argument == "workdays" || argument == "blocks";
    }
    return false;
}

std::string workdaysAnswer(const std::vector<std::string>& arguments) {
    const Options options = readOptions(arguments);
    if (options.help) {
        if (arguments.size() != 2) throw UsageError("--help stands alone: quorcal " + options.command + " --help");
        return std::string(kUsage) + kHelp;
    }
    const std::vector<std::string>& operands = options.operands;
    if (options.command == "blocks") {
        const auto year = operands.size() == 1 ? dateOperand(operands[0]) : std::nullopt;
        if (!year || year->month != 0) throw UsageError(std::string("blocks takes a year (YYYY)\n") + kUsage);
        return blocksAnswer(options, year->year);
    }
    if (operands.empty() || operands.size() > 2) throw UsageError(std::string("workdays takes one or two operands\n") + kUsage);
    if (operands.size() == 2) {
        const Date from = servedDate(operands[0]);
        if (const auto count = countOperand(operands[1])) return stepAnswer(options, from, *count);
        const Date to = servedDate(operands[1]);
        if (gregorian::daysFromCivil(to.year, to.month, to.day) < gregorian::daysFromCivil(from.year, from.month, from.day)) {
            throw UsageError("the last day " + isoText(to) + " is before the first " + isoText(from));
        }
        return countsAnswer(options, from, to);
    }
    const auto operand = dateOperand(operands[0]);
    if (!operand) throw UsageError("not a date, month or year (YYYY-MM-DD, YYYY-MM, YYYY): " + shownArgument(operands[0]));
    if (operand->day != 0) return dayAnswer(options, servedDate(operands[0]));
    const int year = operand->year;
    if (operand->month != 0 && (operand->month < 1 || operand->month > 12)) {
        throw UsageError("no such month: " + shownArgument(operands[0]));
    }
    const YearMonth firstMonth{year, operand->month ? operand->month : 1}, lastMonth{year, operand->month ? operand->month : 12};
    if (!isServedMonth(firstMonth, CalendarKind::True) || !isServedMonth(lastMonth, CalendarKind::True)) {
        throw UsageError("outside the served days " + isoText(firstServedDate(CalendarKind::True)) + " .. " +
                         isoText(lastServedDate(CalendarKind::True)) + ": " + shownArgument(operands[0]));
    }
    Date first{firstMonth.year, firstMonth.month, 1};
    if (!isServedDate(first, CalendarKind::True)) first = firstServedDate(CalendarKind::True);
    return countsAnswer(options, first, Date{lastMonth.year, lastMonth.month, daysInMonth(lastMonth)});
}

}  // namespace quor::cli
