#include "holiday_views.h"

#include <stdexcept>
#include <vector>

#include "arguments.h"
#include "day_facts.h"
#include "file_input.h"
#include "json_views.h"
#include "Quortruecalendar.h"
#include "shown_argument.h"
#include "solar_terms.h"
#include "workdays_command.h"
#include "festival_rules.h"

namespace quor::cli {

namespace {

// The schedule file's text and the library's buffer of it, for the run.
struct ScheduleFile {
    std::string text;
    alignas(8) unsigned char buffer[QUOR_HOLIDAY_SCHEDULE_SIZE];
    bool loaded = false;
};

ScheduleFile& scheduleFile() {
    static ScheduleFile file;
    return file;
}

const void* scheduleBuffer() { return scheduleFile().loaded ? scheduleFile().buffer : nullptr; }

}  // namespace

bool DayKindFacts::isDayOff() const { return kind == QUOR_DAY_STATUTORY_HOLIDAY || kind == QUOR_DAY_REST_DAY; }
bool DayKindFacts::isMakeUpDay() const { return kind == QUOR_DAY_MAKE_UP_WORKDAY; }
bool DayKindFacts::isProvisional() const { return source == QUOR_DAY_SOURCE_REGULATION; }

void useHolidayScheduleFile(const std::string& path) {
    ScheduleFile& file = scheduleFile();
    file.loaded = false;
    file.text = readBoundedFile(path, kLargestScheduleFile, "--holidays " + shownArgument(path));
    int32_t line = 0;
    char message[128] = {};
    if (QuorParseHolidaySchedule(file.text.data(), static_cast<int32_t>(file.text.size()), file.buffer, &line,
                                 message) != QUOR_TRUE_OK) {
        throw UsageError("--holidays " + shownArgument(path) + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                         message);
    }
    file.loaded = true;
}

const void* holidayScheduleInUse() { return scheduleBuffer(); }

std::string sourceNoteOf(std::int32_t source, std::int32_t year) {
    std::int32_t note = 0;
    char text[48];
    return QuorDaySourceNote(source, year, &note, text) == QUOR_TRUE_OK ? text : "";
}

DayKindFacts dayKindOf(Date date) {
    QuorDayKind kind;
    if (QuorDayKindOf(date.year, date.month, date.day, scheduleBuffer(), &kind) != QUOR_TRUE_OK) {
        throw std::runtime_error("the library gives no day kind for " + isoText(date));
    }
    DayKindFacts facts;
    facts.kind = kind.kind;
    facts.holiday = kind.holiday;
    facts.source = kind.source;
    facts.noticeYear = kind.noticeYear;
    facts.kindName = kind.kindName;
    facts.holidayName = kind.holidayName;
    facts.noticeTitle = kind.noticeTitle;
    facts.noticeUrl = kind.noticeUrl;
    facts.sourceNote = sourceNoteOf(kind.source, date.year);
    QuorHolidayBlock block;
    facts.inBlock = QuorHolidayBlockOf(date.year, date.month, date.day, scheduleBuffer(), &block) == QUOR_TRUE_OK &&
                    block.length > 0;
    return facts;
}

std::string dayKindText(const DayKindFacts& facts) {
    std::string text;
    if (facts.isDayOff()) text = facts.holidayName + "（" + facts.kindName + "）";
    if (facts.isMakeUpDay()) text = "调休上班（" + facts.holidayName + "）";
    // Every day of a year no notice arranges says so, a plain working day too.
    if (facts.isProvisional()) text = (text.empty() ? facts.kindName : text) + "（" + facts.sourceNote + "）";
    return text;
}

std::string gridMark(const DayKindFacts& facts) {
    if (facts.isDayOff() || facts.inBlock) return "休";
    if (facts.isMakeUpDay()) return "班";
    return std::string();
}

DayMarkFacts dayMarksOf(Date date) {
    QuorDayMarks marks;
    if (QuorDayMarksOf(date.year, date.month, date.day, &marks) != QUOR_TRUE_OK) {
        throw std::runtime_error("the library gives no traditional marks for " + isoText(date));
    }
    DayMarkFacts facts;
    if (marks.fuPeriod != 0) facts.fu = std::string(marks.fuName) + "第" + std::to_string(marks.fuDay) + "天";
    if (marks.nine != 0) facts.nine = std::string(marks.nineName) + "第" + std::to_string(marks.nineDay) + "天";
    facts.pentad = std::string(solarterms::kTermNames[marks.pentad / 3].utf8) + marks.pentadOrdinal + " " + marks.pentadName;
    facts.she = marks.sheDay;
    facts.plumRain = marks.plumRain;
    return facts;
}

std::vector<std::pair<std::string, std::string>> markLines(const DayMarkFacts& marks) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [label, value] : {std::pair<const char*, const std::string*>{"三伏", &marks.fu},
                                       {"数九", &marks.nine},
                                       {"社日", &marks.she},
                                       {"梅雨", &marks.plumRain},
                                       {"物候", &marks.pentad}}) {
        if (!value->empty()) lines.emplace_back(label, *value);
    }
    return lines;
}

std::string dayMarksJson(const DayMarkFacts& marks) {
    return "{\"fu\":" + jsonString(marks.fu) + ",\"nine\":" + jsonString(marks.nine) + ",\"she\":" +
           jsonString(marks.she) + ",\"plumRain\":" + jsonString(marks.plumRain) + ",\"pentad\":" +
           jsonString(marks.pentad) + "}";
}

namespace {

struct YearSchedule {
    std::vector<std::pair<Date, DayKindFacts>> days;  // days off and make-up days, in date order
    std::vector<std::pair<std::string, std::string>> notices;  // title and url, in order of first use
    bool provisional = false;
    std::string sourceNote;  // the library's words on the year's source, provisional days first
};

YearSchedule yearSchedule(int year) {
    YearSchedule schedule;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= daysInMonth({year, month}); ++day) {
            const Date date{year, month, day};
            if (!isServedDate(date, CalendarKind::True)) continue;
            const DayKindFacts facts = dayKindOf(date);
            if (facts.isProvisional() && !schedule.provisional) schedule.sourceNote = facts.sourceNote;
            if (facts.isProvisional()) schedule.provisional = true;
            if (schedule.sourceNote.empty()) schedule.sourceNote = facts.sourceNote;
            if (!facts.isDayOff() && !facts.isMakeUpDay()) continue;
            schedule.days.emplace_back(date, facts);
            const std::pair<std::string, std::string> notice{facts.noticeTitle, facts.noticeUrl};
            bool known = notice.first.empty();
            for (const auto& shown : schedule.notices) known = known || shown == notice;
            if (!known) schedule.notices.push_back(notice);
        }
    }
    return schedule;
}

}  // namespace

std::string holidaysView(const TextCodec& codec, int year) {
    const YearSchedule schedule = yearSchedule(year);
    std::string view = codec.fromProgram(std::to_string(year) + "年放假安排");
    const std::string& source = schedule.sourceNote;
    if (!source.empty()) view += codec.fromProgram("  （" + source + "）");
    view += "\n";
    for (const auto& [title, url] : schedule.notices) view += codec.fromProgram("  " + title + "\n  " + url + "\n");
    view += codec.fromProgram(holidayBlockLines(year) + "\n");  // the blocks first, as the notices state them
    for (const auto& [date, facts] : schedule.days) {
        const std::string holiday = facts.holidayName;
        view += codec.fromProgram(isoText(date) + " " + weekdayLabel(weekdayOf(date)) + "  ") +
                codec.fit(codec.fromProgram(holiday), 16) + codec.fromProgram(facts.kindName) + "\n";
    }
    return view;
}

std::string dayKindJson(const DayKindFacts& facts) {
    std::string json = "{\"kind\":" + jsonString(facts.kindName) + ",\"holiday\":" + jsonString(facts.holidayName) +
                       ",\"provisional\":" + (facts.isProvisional() ? "true" : "false") +
                       ",\"sourceNote\":" + jsonString(facts.sourceNote) +
                       ",\"noticeYear\":" + std::to_string(facts.noticeYear) +
                       ",\"noticeTitle\":" + jsonString(facts.noticeTitle) + ",\"noticeUrl\":" + jsonString(facts.noticeUrl) + "}";
    return json;
}

std::string holidaysJson(int year) {
    const YearSchedule schedule = yearSchedule(year);
    std::string notices, days;
    for (const auto& [title, url] : schedule.notices) {
        notices += std::string(notices.empty() ? "" : ",") + "{\"title\":" + jsonString(title) + ",\"url\":" + jsonString(url) + "}";
    }
    for (const auto& [date, facts] : schedule.days) {
        days += std::string(days.empty() ? "" : ",\n") + "{\"date\":" + jsonString(isoText(date)) +
                ",\"kind\":" + jsonString(facts.kindName) + ",\"holiday\":" + jsonString(facts.holidayName) + "}";
    }
    return "{\"year\":" + std::to_string(year) + ",\"provisional\":" + (schedule.provisional ? "true" : "false") +
           ",\"sourceNote\":" + jsonString(schedule.sourceNote) +
           ",\"notices\":[" + notices + "],\"days\":[\n" + days + "]}";
}

}  // namespace quor::cli
