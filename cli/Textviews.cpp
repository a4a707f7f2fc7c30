#include "Textviews.h"

#include <string_view>
#include <vector>

namespace {

constexpr int kLabelColumns = 10;  // the widest label, 农历节日, and two blanks
constexpr int kCellColumns = 8;    // four Chinese characters
constexpr int kCellGap = 1;
constexpr int kGridColumns = 7 * kCellColumns + 6 * kCellGap;
const char* const kReverseVideo = "\x1b[7m";
const char* const kNormalVideo = "\x1b[0m";

std::string withoutTrailingBlanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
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
    return codec.fromLibrary(facts.lunarYearName) + codec.fromLibrary(facts.animalName) + codec.fromProgram("年");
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

struct Cell {
    std::string number;  // the Gregorian day, right-aligned in two columns
    std::string text;    // cellText, or blank for a day the calendar does not serve
    bool highlighted = false;
};

std::string cellLine(const TextCodec& codec, const std::vector<Cell>& week, std::string Cell::*part) {
    std::string line;
    for (std::size_t i = 0; i < week.size(); ++i) {
        if (i > 0) line.append(kCellGap, ' ');
        const std::string content = codec.fit(week[i].*part, kCellColumns);
        line += week[i].highlighted ? kReverseVideo + content + kNormalVideo : content;
    }
    return withoutTrailingBlanks(line) + "\n";
}

std::string weekdayHeader(const TextCodec& codec, bool mondayFirst) {
    std::vector<Cell> labels;
    for (int column = 0; column < 7; ++column) {
        labels.push_back({codec.fromProgram(weekdayLabel((column + (mondayFirst ? 1 : 0)) % 7)), "", false});
    }
    return cellLine(codec, labels, &Cell::number);
}

std::string twoColumnNumber(int day) { return (day < 10 ? " " : "") + std::to_string(day); }

}  // namespace

std::string cellText(const TextCodec& codec, const DayFacts& facts) {
    if (!facts.lunarFestivalText.empty()) return codec.fromLibrary(facts.lunarFestivalText);
    if (!facts.solarTermText.empty()) return codec.fromLibrary(facts.solarTermText);
    if (facts.lunarDay == 1) return codec.fromProgram(lunarMonthText(facts.lunarMonth, facts.monthIsLeap));
    if (!facts.festivalText.empty()) return codec.fromLibrary(firstFestival(facts.festivalText));
    return codec.fromProgram(lunarDayText(facts.lunarDay));
}

std::string dayView(const TextCodec& codec, const DayFacts& facts) {
    const std::string lunarDate = codec.fromProgram(lunarMonthText(facts.lunarMonth, facts.monthIsLeap) +
                                                    lunarDayText(facts.lunarDay));
    const std::string stemBranch = codec.fromLibrary(facts.yearName) + codec.fromProgram("年 ") +
                                   codec.fromLibrary(facts.monthName) + codec.fromProgram("月 ") +
                                   codec.fromLibrary(facts.dayName) + codec.fromProgram("日");
    return labelledLine(codec, "公历", gregorianDateText(codec, facts.date) + codec.fromProgram(" 星期") +
                                           codec.fromLibrary(facts.weekdayText)) +
           labelledLine(codec, "农历", lunarYearText(codec, facts) + " " + lunarDate) +
           labelledLine(codec, "干支", stemBranch) +
           labelledLine(codec, "节气", codec.fromLibrary(facts.solarTermText)) +
           labelledLine(codec, "农历节日", codec.fromLibrary(facts.lunarFestivalText)) +
           labelledLine(codec, "公历节日", codec.fromLibrary(festivalsWithoutTrailingBlank(facts.festivalText)));
}

std::string monthView(const TextCodec& codec, YearMonth month, const GridStyle& style) {
    const std::vector<DayFacts> served = servedDaysOf(month);
    const std::string title = codec.fromProgram(std::to_string(month.year) + "年" + std::to_string(month.month) +
                                                "月  ") +
                              lunarYearsText(codec, served);
    std::string view = codec.centre(title, kGridColumns) + "\n" + weekdayHeader(codec, style.mondayFirst);

    const int weekStart = style.mondayFirst ? 1 : 0;
    std::vector<Cell> week(static_cast<std::size_t>((weekdayOf({month.year, month.month, 1}) - weekStart + 7) % 7));
    auto nextServed = served.begin();
    for (int day = 1; day <= daysInMonth(month); ++day) {
        Cell cell{twoColumnNumber(day), "", false};
        if (nextServed != served.end() && nextServed->date.day == day) {
            cell.text = cellText(codec, *nextServed++);
        }
        cell.highlighted = style.highlighted && style.highlighted->year == month.year &&
                           style.highlighted->month == month.month && style.highlighted->day == day;
        week.push_back(cell);
        if (week.size() == 7 || day == daysInMonth(month)) {
            view += cellLine(codec, week, &Cell::number) + cellLine(codec, week, &Cell::text);
            week.clear();
        }
    }
    return view;
}

std::string yearView(const TextCodec& codec, int year, const GridStyle& style) {
    std::string view;
    for (int month = 1; month <= 12; ++month) {
        if (month > 1) view += "\n";
        view += monthView(codec, {year, month}, style);
    }
    return view;
}

std::string horoscopeView(const TextCodec& codec, Date birthDate, int hour, int minute, const HoroscopeFacts& facts) {
    const std::string time = (hour < 10 ? "0" : "") + std::to_string(hour) + (minute < 10 ? ":0" : ":") +
                             std::to_string(minute);
    return labelledLine(codec, "出生时间", gregorianDateText(codec, birthDate) + " " + time) +
           labelledLine(codec, "太阳星座", codec.fromLibrary(facts.sunSignCn) + " " + codec.fromLibrary(facts.sunSignEn)) +
           labelledLine(codec, "月亮星座", codec.fromLibrary(facts.moonSignCn) + " " + codec.fromLibrary(facts.moonSignEn));
}
