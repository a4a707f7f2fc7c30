#include "text_views.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "major_festivals.h"
#include "quor/true_calendar.h"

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
        if (nextServed != served.end() && nextServed->date.day == day) {
            // 休 and 班 after the day's number, as wall calendars mark days off and make-up days.
            const std::string mark = nextServed->dayKind ? quor::cli::gridMark(*nextServed->dayKind) : std::string();
            cell.number += codec.fromProgram(mark);
            const CellTexts texts = cellTexts(codec, *nextServed++, style.festivals);
            cell.text = texts.text;
            // The term a festival displaced stands beside the number, after a
            // space unless a 休 or 班 mark already parts them.
            const bool marked = !mark.empty();
            if (!texts.termBesideNumber.empty()) cell.number += (marked ? "" : " ") + texts.termBesideNumber;
        }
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

// The library's note and, for each uncertain event, its Beijing time to the
// second and how far it may be off: 本月初一可能为前一日（朔 2057-09-29
// 00:00:25，距子夜 25 秒，误差 ±17 秒）.
std::string uncertaintyText(const DayFacts& facts) {
    std::string text = facts.uncertaintyNote;
    for (const DayFacts::UncertainEvent& event : facts.uncertainEvents) {
        const ZonedTime at = zonedTimeOf(event.utcSeconds, kBeijingOffsetMinutes);
        char seconds[8];
        std::snprintf(seconds, sizeof seconds, ":%02d", static_cast<int>(((event.utcSeconds % 60) + 60) % 60));
        const std::int32_t away = event.secondsFromMidnight < 0 ? -event.secondsFromMidnight : event.secondsFromMidnight;
        text += std::string("（") + (event.kind == "solarTerm" ? "交节" : "朔") + " " +
                isoText(at.date) + " " + clockText(at.hour, at.minute) + seconds + "，距子夜 " +
                std::to_string(away) + " 秒，误差 ±" + std::to_string(event.uncertaintySeconds) + " 秒）";
    }
    return text;
}

}  // namespace

namespace {

// The first of the day's Gregorian festivals the choice lets a cell show.
std::string shownFestival(const DayFacts& facts, FestivalChoice festivals) {
    if (festivals == FestivalChoice::None) return std::string();
    if (festivals == FestivalChoice::All) return firstFestival(facts.festivalText);
    static const TextCodec utf8(Encoding::Utf8);
    std::size_t start = 0;
    while (start < facts.festivalText.size()) {
        std::size_t end = facts.festivalText.find(' ', start);
        if (end == std::string::npos) end = facts.festivalText.size();
        const std::string name = facts.festivalText.substr(start, end - start);
        if (quor::festivals::isMajorGregorianFestival(utf8.from(facts.textEncoding, name))) return name;
        start = end + 1;
    }
    return std::string();
}

}  // namespace

namespace {

// A true day's cell, as the library says it (QuorTrueDayCell).
CellTexts trueCellTexts(const TextCodec& codec, const DayFacts& facts, FestivalChoice festivals) {
    const std::int32_t choice = festivals == FestivalChoice::None    ? QUOR_TRUE_CELL_NO_FESTIVALS
                                : festivals == FestivalChoice::Major ? QUOR_TRUE_CELL_MAJOR_FESTIVALS
                                                                     : QUOR_TRUE_CELL_ALL_FESTIVALS;
    QuorTrueCell cell;
    if (QuorTrueDayCell(static_cast<std::int32_t>(facts.date.year), facts.date.month, facts.date.day, choice, &cell) !=
        QUOR_TRUE_OK) {
        throw std::runtime_error("the calendar library gave no cell for a served day");
    }
    const std::string term =
        cell.besideTerm == QUOR_TRUE_NO_TERM ? std::string() : libraryText(codec, facts, facts.solarTermText);
    return {libraryText(codec, facts, cell.text), term};
}

}  // namespace

CellTexts cellTexts(const TextCodec& codec, const DayFacts& facts, FestivalChoice festivals) {
    if (facts.calendar == CalendarKind::True) return trueCellTexts(codec, facts, festivals);
    // The classic answers: their tables' festivals, the major ones by the tables' names.
    const std::string term = libraryText(codec, facts, facts.solarTermText);
    if (!facts.lunarFestivalText.empty() && festivals != FestivalChoice::None) {
        return {libraryText(codec, facts, facts.lunarFestivalText), term};
    }
    if (!term.empty()) return {term, ""};
    if (facts.lunarDay == 1) return {codec.fromProgram(facts.lunarMonthName), ""};
    const std::string festival = shownFestival(facts, festivals);
    if (!festival.empty()) return {libraryText(codec, facts, festival), ""};
    return {codec.fromProgram(facts.lunarDayName), ""};
}

std::string dayView(const TextCodec& codec, const DayFacts& facts, const std::optional<DayFacts>& classic) {
    std::string view;
    for (const DayLine& line : dayLines(codec, facts, true)) view += labelledLine(codec, line.label, line.value);
    if (facts.dayKind) view += labelledLine(codec, "假日", codec.fromProgram(quor::cli::dayKindText(*facts.dayKind)));
    if (facts.marks) {
        for (const auto& [label, value] : quor::cli::markLines(*facts.marks)) {
            view += labelledLine(codec, label, codec.fromProgram(value));
        }
    }
    if (!facts.uncertaintyNote.empty()) view += labelledLine(codec, "存疑", codec.fromProgram(uncertaintyText(facts)));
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

namespace {

// The name of a zone's offset: its abbreviation (EDT), or UTC-04:00 where
// the database has only the numbers (+08).
std::string offsetName(int offsetSeconds, const std::string& abbreviation) {
    const bool named = !abbreviation.empty() && abbreviation[0] != '+' && abbreviation[0] != '-';
    return named ? abbreviation : "UTC" + quor::cli::offsetText(offsetSeconds);
}

// UTC+08:00 for a fixed offset; America/New_York (EDT, UTC-04:00) for a
// named zone, with the offset its clock had.
std::string zoneAndOffsetText(const std::string& zone, int offsetSeconds, const std::string& abbreviation) {
    if (abbreviation.empty()) return zone;
    const std::string name = offsetName(offsetSeconds, abbreviation);
    const std::string offset = "UTC" + quor::cli::offsetText(offsetSeconds);
    return zone + " (" + (name == offset || name == zone ? offset : name + ", " + offset) + ")";
}

}  // namespace

std::string horoscopeView(const TextCodec& codec, const Birth& birth, const TrueSigns& signs,
                          const LibrarySigns* library) {
    std::string view =
        labelledLine(codec, "出生时间",
                     birthText(codec, birth) + " " +
                         codec.fromProgram(zoneAndOffsetText(birth.zone, birth.offsetSeconds, birth.abbreviation))) +
        labelledLine(codec, "太阳星座", trueSignText(codec, signs.sun)) +
        labelledLine(codec, "月亮星座", trueSignText(codec, signs.moon));
    if (library != nullptr) {
        view += labelledLine(codec, "旧版星座",
                             codec.fromProgram("--classic: 太阳 ") + codec.fromLibrary(library->sunCn) + " " +
                                 codec.fromLibrary(library->sunEn) + codec.fromProgram(", 月亮 ") +
                                 codec.fromLibrary(library->moonCn) + " " + codec.fromLibrary(library->moonEn));
    }
    return view;
}

std::string daySunSignView(const TextCodec& codec, const DaySunSign& day, const quor::cli::Zone& zone) {
    const quor::cli::ZoneClock start = zone.clockAt(day.startUtcSeconds);
    std::string sun = signNameCn(day.sign) + " " + signNameEn(day.sign);
    if (day.ingress) {
        // 双鱼座 Pisces，15:35:15 起 白羊座 Aries（春分）: a birth before that
        // second has the first sign, from it on the second.
        const quor::cli::ZoneClock at = zone.clockAt(day.ingress->utcSeconds);
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", at.hour, at.minute, at.second);
        const std::string offset =
            at.offsetSeconds == start.offsetSeconds ? "" : " " + offsetName(at.offsetSeconds, at.abbreviation);
        sun += "，" + std::string(clock) + offset + " 起 " + signNameCn(day.ingress->sign) + " " +
               signNameEn(day.ingress->sign) + (day.ingress->term.empty() ? "" : "（" + day.ingress->term + "）");
    } else {
        sun += "（全天）";
    }
    return labelledLine(codec, "出生日期",
                        gregorianDateText(codec, day.date) + " " +
                            codec.fromProgram(zoneAndOffsetText(zone.name(), start.offsetSeconds, start.abbreviation))) +
           labelledLine(codec, "太阳星座", codec.fromProgram(sun)) +
           labelledLine(codec, "月亮星座",
                        codec.fromProgram("须有出生时间：quorcal horoscope " + isoText(day.date) + " HH:MM"));
}

std::string termsView(const TextCodec& codec, int year, const std::vector<TermFacts>& terms,
                      const quor::cli::Zone& zone) {
    std::string view = codec.fromProgram(std::to_string(year) + "年二十四节气  " + zone.name()) + "\n";
    for (const TermFacts& term : terms) {
        const quor::cli::ZoneClock at = zone.clockAt(term.utcSeconds);
        // A named zone's clock changes its offset: each time says which it is in.
        const std::string offset = zone.isFixed() ? "" : "  " + offsetName(at.offsetSeconds, at.abbreviation);
        view += codec.fromProgram(term.name + "  " + isoText(at.date) + "  " + clockText(at.hour, at.minute) + offset) +
                "\n";
    }
    return view;
}

}  // namespace quor::cli
