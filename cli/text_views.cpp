#include "text_views.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace quor::cli {

namespace {

constexpr int kLabelColumns = 10;      // the widest label, 农历节日, and two blanks
constexpr int kCellColumns = 8;        // four Chinese characters
constexpr int kNarrowCellColumns = 7;  // three, and room for the ellipsis of a longer text
constexpr int kCellGap = 1;
constexpr int kMonthGap = 4;           // between the grids of a year's months
// Months a row of the year holds when the width decides: rows stay whole.
constexpr int kWholeRowMonths[] = {12, 6, 4, 3, 2, 1};
const char* const kReverseVideo = "\x1b[7m";
const char* const kNormalVideo = "\x1b[0m";

std::string withoutTrailingBlanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A text of the library's report in the output encoding.
std::string libraryText(const TextCodec& codec, const DayFacts& facts, std::string_view text) {
    return codec.from(facts.textEncoding, text);
}

// A labelled line of the day report; nothing when the value is empty.
std::string labelledLine(const TextCodec& codec, std::string_view label, const std::string& value) {
    if (value.empty()) return std::string();
    return codec.fit(codec.fromProgram(label), kLabelColumns) + value + "\n";
}

std::string gregorianDateText(const TextCodec& codec, Date date) {
    return codec.fromProgram(std::to_string(date.year) + "年" + std::to_string(date.month) + "月" +
                             std::to_string(date.day) + "日");
}

// 丙戌狗年: the lunar year's stem-branch name, its animal and 年.
std::string lunarYearText(const TextCodec& codec, const DayFacts& facts) {
    return codec.fromProgram(facts.lunarYearName) + libraryText(codec, facts, facts.animalName) +
           codec.fromProgram("年");
}

// 农历丙戌狗年, or 农历乙酉鸡年/丙戌狗年 for a month in which a lunar year begins.
std::string lunarYearsText(const TextCodec& codec, const std::vector<DayFacts>& days) {
    std::string text;
    std::int32_t shownYear = 0;
    for (const DayFacts& facts : days) {
        if (facts.lunarYear == shownYear) continue;
        text += (text.empty() ? codec.fromProgram("农历") : "/") + lunarYearText(codec, facts);
        shownYear = facts.lunarYear;
    }
    return text;
}

int gridColumns(int cellColumns) { return 7 * cellColumns + 6 * kCellGap; }

int rowColumns(YearLayout layout) {
    return layout.monthsPerRow * gridColumns(layout.cellColumns) + (layout.monthsPerRow - 1) * kMonthGap;
}

struct Cell {
    std::string number;  // the Gregorian day, right-aligned in two columns
    std::string text;    // cellText, or blank for a day the calendar does not serve
    bool highlighted = false;
};

// One line of a week: seven cells, each exactly cellColumns wide, so that
// grids can stand side by side (the highlight's codes take no columns).
std::string cellLine(const TextCodec& codec, std::vector<Cell> week, std::string Cell::*part, int cellColumns) {
    week.resize(7);
    std::string line;
    for (std::size_t i = 0; i < week.size(); ++i) {
        if (i > 0) line.append(kCellGap, ' ');
        const std::string content = codec.fit(week[i].*part, cellColumns);
        line += week[i].highlighted ? kReverseVideo + content + kNormalVideo : content;
    }
    return line;
}

std::string weekdayHeader(const TextCodec& codec, bool mondayFirst, int cellColumns) {
    std::vector<Cell> labels;
    for (int column = 0; column < 7; ++column) {
        labels.push_back({codec.fromProgram(weekdayLabel((column + (mondayFirst ? 1 : 0)) % 7)), "", false});
    }
    return cellLine(codec, labels, &Cell::number, cellColumns);
}

std::string twoColumnNumber(int day) { return (day < 10 ? " " : "") + std::to_string(day); }

bool isHighlighted(const GridStyle& style, YearMonth month, int day) {
    return style.highlighted && style.highlighted->year == month.year && style.highlighted->month == month.month &&
           style.highlighted->day == day;
}

// The lines of a month's grid, each exactly gridColumns(cellColumns) wide:
// the title, the weekday labels, and two lines a week.
std::vector<std::string> gridLines(const TextCodec& codec, YearMonth month, CalendarKind calendar,
                                   const GridStyle& style, int cellColumns) {
    const std::vector<DayFacts> served = servedDaysOf(month, calendar);
    const std::string title = codec.fromProgram(std::to_string(month.year) + "年" + std::to_string(month.month) +
                                                "月  ") +
                              lunarYearsText(codec, served);
    const int columns = gridColumns(cellColumns);
    std::vector<std::string> lines{codec.fit(codec.centre(title, columns), columns),
                                   weekdayHeader(codec, style.mondayFirst, cellColumns)};

    const int weekStart = style.mondayFirst ? 1 : 0;
    std::vector<Cell> week(static_cast<std::size_t>((weekdayOf({month.year, month.month, 1}) - weekStart + 7) % 7));
    auto nextServed = served.begin();
    for (int day = 1; day <= daysInMonth(month); ++day) {
        Cell cell{twoColumnNumber(day), "", isHighlighted(style, month, day)};
        if (nextServed != served.end() && nextServed->date.day == day) cell.text = cellText(codec, *nextServed++);
        week.push_back(cell);
        if (week.size() == 7 || day == daysInMonth(month)) {
            lines.push_back(cellLine(codec, week, &Cell::number, cellColumns));
            lines.push_back(cellLine(codec, week, &Cell::text, cellColumns));
            week.clear();
        }
    }
    return lines;
}

// Months first .. last of the year side by side, shorter grids continued by
// blank lines.
std::string monthsSideBySide(const TextCodec& codec, int year, int first, int last, CalendarKind calendar,
                             const GridStyle& style, int cellColumns) {
    std::vector<std::vector<std::string>> grids;
    std::size_t height = 0;
    for (int month = first; month <= last; ++month) {
        grids.push_back(gridLines(codec, {year, month}, calendar, style, cellColumns));
        height = std::max(height, grids.back().size());
    }
    const std::string blankLine(static_cast<std::size_t>(gridColumns(cellColumns)), ' ');
    std::string view;
    for (std::size_t row = 0; row < height; ++row) {
        std::string line;
        for (std::size_t grid = 0; grid < grids.size(); ++grid) {
            if (grid > 0) line.append(kMonthGap, ' ');
            line += row < grids[grid].size() ? grids[grid][row] : blankLine;
        }
        view += withoutTrailingBlanks(line) + "\n";
    }
    return view;
}

// A line of the day report: its label and its value in the output encoding.
struct DayLine {
    const char* label;
    std::string value;
};

// The term's name, and on a true day its Beijing clock time: 夏至 22:57.
std::string termText(const TextCodec& codec, const DayFacts& facts, bool withTime) {
    std::string text = libraryText(codec, facts, facts.solarTermText);
    if (withTime && facts.solarTermUtcSeconds) {
        const ZonedTime at = zonedTimeOf(*facts.solarTermUtcSeconds, kBeijingOffsetMinutes);
        text += " " + clockText(at.hour, at.minute);
    }
    return text;
}

// The lines of the day report both calendars have, empty values included.
std::vector<DayLine> dayLines(const TextCodec& codec, const DayFacts& facts, bool withTermTime) {
    const std::string stemBranch = libraryText(codec, facts, facts.yearName) + codec.fromProgram("年 ") +
                                   libraryText(codec, facts, facts.monthName) + codec.fromProgram("月 ") +
                                   libraryText(codec, facts, facts.dayName) + codec.fromProgram("日");
    return {
        {"公历", gregorianDateText(codec, facts.date) + codec.fromProgram(" 星期") +
                     libraryText(codec, facts, facts.weekdayText)},
        {"农历", lunarYearText(codec, facts) + " " + codec.fromProgram(lunarDateText(facts))},
        {"干支", stemBranch},
        {"节气", termText(codec, facts, withTermTime)},
        {"农历节日", libraryText(codec, facts, facts.lunarFestivalText)},
        {"公历节日", libraryText(codec, facts, festivalsWithoutTrailingBlank(facts.festivalText))},
    };
}

// What the classic report says where it differs from the true one, line by
// line (无 for nothing): "--classic: 节气 夏至". Empty when they agree.
std::string classicDifferences(const TextCodec& codec, const DayFacts& facts, const DayFacts& classic) {
    const std::vector<DayLine> ours = dayLines(codec, facts, false);
    const std::vector<DayLine> theirs = dayLines(codec, classic, false);
    std::string differences;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (ours[i].value == theirs[i].value) continue;
        differences += codec.fromProgram(differences.empty() ? "--classic: " : "; ") +
                       codec.fromProgram(ours[i].label) + " " +
                       (theirs[i].value.empty() ? codec.fromProgram("无") : theirs[i].value);
    }
    return differences;
}

std::string birthText(const TextCodec& codec, const Birth& birth) {
    return gregorianDateText(codec, birth.date) + " " + clockText(birth.hour, birth.minute);
}

// 双子座 Gemini  黄经 83.9°
std::string trueSignText(const TextCodec& codec, const TrueSign& sign) {
    char longitude[32];
    std::snprintf(longitude, sizeof longitude, "%.1f", sign.longitudeDegrees);
    return codec.fromProgram(signNameCn(sign.index) + " " + signNameEn(sign.index) + "  黄经 " + longitude + "°");
}

}  // namespace

std::string cellText(const TextCodec& codec, const DayFacts& facts) {
    if (!facts.lunarFestivalText.empty()) return libraryText(codec, facts, facts.lunarFestivalText);
    if (!facts.solarTermText.empty()) return libraryText(codec, facts, facts.solarTermText);
    if (facts.lunarDay == 1) return codec.fromProgram(facts.lunarMonthName);
    if (!facts.festivalText.empty()) return libraryText(codec, facts, firstFestival(facts.festivalText));
    return codec.fromProgram(facts.lunarDayName);
}

std::string dayView(const TextCodec& codec, const DayFacts& facts, const std::optional<DayFacts>& classic) {
    std::string view;
    for (const DayLine& line : dayLines(codec, facts, true)) view += labelledLine(codec, line.label, line.value);
    if (facts.isHoliday) view += labelledLine(codec, "假日", codec.fromProgram("法定假日"));
    if (classic) view += labelledLine(codec, "旧版答案", classicDifferences(codec, facts, *classic));
    return view;
}

std::string monthView(const TextCodec& codec, YearMonth month, CalendarKind calendar, const GridStyle& style) {
    return monthsSideBySide(codec, month.year, month.month, month.month, calendar, style, kCellColumns);
}

YearLayout yearLayout(std::optional<int> outputColumns, int monthsPerRow) {
    if (monthsPerRow > 0) {
        const YearLayout wide{monthsPerRow, kCellColumns};
        const bool wideFits = !outputColumns || rowColumns(wide) <= *outputColumns;
        return wideFits ? wide : YearLayout{monthsPerRow, kNarrowCellColumns};
    }
    if (outputColumns) {
        for (const int months : kWholeRowMonths) {
            for (const int cellColumns : {kCellColumns, kNarrowCellColumns}) {
                if (rowColumns({months, cellColumns}) <= *outputColumns) return {months, cellColumns};
            }
        }
    }
    return {1, kCellColumns};
}

std::string yearView(const TextCodec& codec, int year, CalendarKind calendar, const GridStyle& style,
                     YearLayout layout) {
    std::string view;
    for (int first = 1; first <= 12; first += layout.monthsPerRow) {
        if (first > 1) view += "\n";
        view += monthsSideBySide(codec, year, first, std::min(first + layout.monthsPerRow - 1, 12), calendar, style,
                                 layout.cellColumns);
    }
    return view;
}

std::string classicHoroscopeView(const TextCodec& codec, const Birth& birth, const LibrarySigns& library) {
    return labelledLine(codec, "出生时间", birthText(codec, birth)) +
           labelledLine(codec, "太阳星座", codec.fromLibrary(library.sunCn) + " " + codec.fromLibrary(library.sunEn)) +
           labelledLine(codec, "月亮星座", codec.fromLibrary(library.moonCn) + " " + codec.fromLibrary(library.moonEn));
}

std::string horoscopeView(const TextCodec& codec, const Birth& birth, const TrueSigns& signs,
                          const LibrarySigns& library) {
    const std::string librarySigns = codec.fromProgram("--classic: 太阳 ") + codec.fromLibrary(library.sunCn) + " " +
                                     codec.fromLibrary(library.sunEn) + codec.fromProgram(", 月亮 ") +
                                     codec.fromLibrary(library.moonCn) + " " + codec.fromLibrary(library.moonEn);
    return labelledLine(codec, "出生时间", birthText(codec, birth) + " " + zoneText(birth.offsetMinutes)) +
           labelledLine(codec, "太阳星座", trueSignText(codec, signs.sun)) +
           labelledLine(codec, "月亮星座", trueSignText(codec, signs.moon)) +
           labelledLine(codec, "旧版星座", librarySigns);
}

std::string termsView(const TextCodec& codec, int year, const std::vector<TermFacts>& terms, int offsetMinutes) {
    std::string view = codec.fromProgram(std::to_string(year) + "年二十四节气  " + zoneText(offsetMinutes)) + "\n";
    for (const TermFacts& term : terms) {
        const ZonedTime at = zonedTimeOf(term.utcSeconds, offsetMinutes);
        view += codec.fromProgram(term.name) + "  " + isoText(at.date) + "  " + clockText(at.hour, at.minute) + "\n";
    }
    return view;
}

}  // namespace quor::cli
