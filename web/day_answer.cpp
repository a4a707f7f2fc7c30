// A day's whole answer for JavaScript as numbers: the true day report, the
// day's kind, its traditional marks and whether it is uncertain, in one call
// and one buffer. Every name the answer holds is a code (a cycle number, a
// term's index, a lunar festival's place in its table, ...) that the wrapper
// turns into a string once, through trueDayName; only the texts a day has
// of its own leave as UTF-8: its notice's title and address, and the note of
// an uncertain day (QuorTrueDayUncertaintyReport, into the uncertainty buffer
// of answer_buffers.c). Its festivals are the addresses of their names in the
// module's memory, which the wrapper reads once each.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Quortruecalendar.h"
#include "day_report.h"
#include "day_uncertainty.h"
#include "festivals.h"
#include "holiday_schedule.h"
#include "lunar_names.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "text.h"
#include "traditional_marks.h"
#include "schedule_buffer.h"
#include "true_calendar.h"

using namespace quor;

namespace {

// The tables a name's code is read in, as calendar.js numbers them.
enum class NameTable : std::int32_t {
    Weekday,        // 0 = 日 .. 6 = 六
    LunarMonth,     // lunar::fullMonthNameIndex: 正月 .. 腊月, then 闰正月 .. 闰腊月
    LunarDay,       // 1 = 初一 .. 30 = 三十
    Cycle,          // 0 = 甲子 .. 59 = 癸亥
    Animal,         // 0 = 鼠 .. 11 = 猪
    LunarFestival,  // its place in the true calendar's festival table (festivalrules::festivalTable)
    SolarTerm,      // 0 = 小寒 .. 23 = 冬至
    DayKind,        // holidays::DayKind
    Holiday,        // holidays::Holiday
    Fu,             // 1 = 初伏 .. 3 = 末伏
    Nine,           // 1 = 一九 .. 9 = 九九
    SheDay,         // marks::SheDay
    PlumRain,       // marks::PlumRain
    Pentad,         // 0 = 雁北乡 .. 71 = 水泉动
    PentadOrdinal,  // of a pentad: 初候, 二候, 三候
    SourceNote,     // holidays::SourceNote
    FestivalKind,   // of each festival of the LunarFestival table: festival (major), memorial or observance
};

// How many codes a table holds, 0 .. count - 1 (a code without a name, such
// as lunar day 0 or marks::SheDay::None, has the empty one).
std::int32_t codeCount(NameTable table) {
    switch (table) {
        case NameTable::Weekday: return 7;
        case NameTable::LunarMonth: return 24;
        case NameTable::LunarDay: return 31;
        case NameTable::Cycle: return sexagenary::kCycleLength;
        case NameTable::Animal: return 12;
        case NameTable::LunarFestival: return static_cast<std::int32_t>(festivalrules::festivalCount());
        case NameTable::SolarTerm: return solarterms::kTermCount;
        case NameTable::DayKind: return static_cast<std::int32_t>(holidays::kDayKindCount);
        case NameTable::Holiday: return static_cast<std::int32_t>(holidays::kHolidayCount);
        case NameTable::Fu: return 4;
        case NameTable::Nine: return 10;
        case NameTable::SheDay: return 3;
        case NameTable::PlumRain: return 3;
        case NameTable::Pentad: return 72;
        case NameTable::PentadOrdinal: return 72;
        case NameTable::SourceNote: return static_cast<std::int32_t>(holidays::kSourceNoteCount);
        case NameTable::FestivalKind: return static_cast<std::int32_t>(festivalrules::festivalCount());
    }
    return 0;
}

std::string_view nameIn(NameTable table, std::int32_t code) {
    const auto inRange = [code](std::size_t count) { return code >= 0 && static_cast<std::size_t>(code) < count; };
    switch (table) {
        case NameTable::Weekday: return inRange(7) ? kWeekdayNames[code].utf8 : "";
        case NameTable::LunarMonth: return inRange(24) ? lunar::kFullMonthNameViews[code] : "";
        case NameTable::LunarDay: return lunar::dayName(code);
        case NameTable::Cycle:
            if (!inRange(sexagenary::kCycleLength)) return "";
            return sexagenary::cyclicalNameText<text::Encoding::Utf8>(code).data();
        case NameTable::Animal: return inRange(12) ? sexagenary::kAnimals[code].utf8 : "";
        case NameTable::LunarFestival:
            return inRange(festivalrules::festivalCount()) ? festivalrules::festivalTable()[code].name : "";
        case NameTable::SolarTerm: return inRange(solarterms::kTermCount) ? solarterms::kTermNames[code].utf8 : "";
        case NameTable::DayKind: return holidays::dayKindName(static_cast<holidays::DayKind>(code));
        case NameTable::Holiday: return holidays::holidayName(static_cast<holidays::Holiday>(code));
        case NameTable::Fu: return marks::fuName(code);
        case NameTable::Nine: return marks::nineName(code);
        case NameTable::SheDay: return marks::sheName(static_cast<marks::SheDay>(code));
        case NameTable::PlumRain: return marks::plumRainName(static_cast<marks::PlumRain>(code));
        case NameTable::Pentad: return marks::pentadName(code);
        case NameTable::PentadOrdinal: return marks::pentadOrdinal(code);
        case NameTable::SourceNote: return holidays::sourceNoteText(static_cast<holidays::SourceNote>(code));
        case NameTable::FestivalKind: {
            if (!inRange(festivalrules::festivalCount())) return "";
            const festivalrules::Festival& festival = festivalrules::festivalTable()[code];
            if (festival.major) return "festival";
            return festival.kind == festivalrules::Kind::Commemorative ? "memorial" : "observance";
        }
    }
    return "";
}

constexpr std::int32_t kNone = -1;
static_assert(sizeof(const char*) == sizeof(std::uint32_t), "a 32-bit module: a name's address is one word");

struct TrueDayAnswer {
    std::int32_t weekday;
    std::int32_t lunarYear, lunarMonth, lunarDay, isLeapMonth, lunarMonthDays, leapMonthOfYear;
    std::int32_t lunarMonthName;                            // NameTable::LunarMonth
    std::int32_t yearCycle, monthCycle, dayCycle, hourCycle;  // NameTable::Cycle; hourCycle kNone without an hour
    std::int32_t animal;                                    // NameTable::Animal
    std::int32_t lunarFestival;                             // NameTable::LunarFestival, or kNone
    std::int32_t solarTerm;                                 // NameTable::SolarTerm, or kNone
    std::int32_t isDayOff;                                  // a day off for a holiday, by the kind below
    double termUtcSeconds;                                  // whole seconds, exact in a double
    std::int32_t kind, holiday, source, noticeYear;
    std::int32_t fuPeriod, fuDay, nine, nineDay, sheDay, plumRain, pentad, pentadDay;
    std::int32_t isUncertain;
    // The day's festival entries, as the addresses of their UTF-8 names in
    // the module's memory (a name may hold several, separated by blanks).
    std::int32_t festivalCount;
    std::uint32_t festivalNames[festivalrules::kMostFestivalsInADay];
    char noticeTitle[holidays::kLongestTitle + 1];  // on a day a notice names or moves; else not written
    char noticeUrl[holidays::kLongestUrl + 1];
    std::int32_t sourceNote;  // NameTable::SourceNote
    // What the day's cell in a month grid shows (truecal::cellOf): its kind,
    // the address of its UTF-8 text, the term beside it (NameTable::SolarTerm) or kNone.
    std::int32_t cellKind;
    std::uint32_t cellText;
    std::int32_t cellTerm;
};

TrueDayAnswer answer;
char nameAnswer[64];

// Where each field lies, in the order calendar.js lists them.
const std::int32_t answerOffsets[] = {
    offsetof(TrueDayAnswer, weekday), offsetof(TrueDayAnswer, lunarYear),
    offsetof(TrueDayAnswer, lunarMonth), offsetof(TrueDayAnswer, lunarDay),
    offsetof(TrueDayAnswer, isLeapMonth), offsetof(TrueDayAnswer, lunarMonthDays),
    offsetof(TrueDayAnswer, leapMonthOfYear), offsetof(TrueDayAnswer, lunarMonthName),
    offsetof(TrueDayAnswer, yearCycle), offsetof(TrueDayAnswer, monthCycle),
    offsetof(TrueDayAnswer, dayCycle), offsetof(TrueDayAnswer, hourCycle),
    offsetof(TrueDayAnswer, animal), offsetof(TrueDayAnswer, lunarFestival),
    offsetof(TrueDayAnswer, solarTerm), offsetof(TrueDayAnswer, isDayOff),
    offsetof(TrueDayAnswer, termUtcSeconds), offsetof(TrueDayAnswer, kind),
    offsetof(TrueDayAnswer, holiday), offsetof(TrueDayAnswer, source),
    offsetof(TrueDayAnswer, noticeYear), offsetof(TrueDayAnswer, fuPeriod),
    offsetof(TrueDayAnswer, fuDay), offsetof(TrueDayAnswer, nine),
    offsetof(TrueDayAnswer, nineDay), offsetof(TrueDayAnswer, sheDay),
    offsetof(TrueDayAnswer, plumRain), offsetof(TrueDayAnswer, pentad),
    offsetof(TrueDayAnswer, pentadDay), offsetof(TrueDayAnswer, isUncertain),
    offsetof(TrueDayAnswer, festivalCount), offsetof(TrueDayAnswer, festivalNames),
    offsetof(TrueDayAnswer, noticeTitle), offsetof(TrueDayAnswer, noticeUrl),
    offsetof(TrueDayAnswer, sourceNote),
    offsetof(TrueDayAnswer, cellKind), offsetof(TrueDayAnswer, cellText),
    offsetof(TrueDayAnswer, cellTerm),
};

// A text the wrapper reads as a name (calendar.js: TextReader.name): whole
// 32-bit words, the bytes after its NUL up to the word's end zero.
template <std::size_t Size>
void writeName(char (&buffer)[Size], std::string_view name) {
    static_assert(Size % 4 == 0);
    const std::size_t size = name.size() < Size ? name.size() : Size - 1;  // every text the library writes fits
    std::memcpy(buffer, name.data(), size);
    std::memset(buffer + size, 0, (size / 4 + 1) * 4 - size);
}

void writeReport(const engine::Day& day, std::int32_t hour) {
    answer.weekday = day.weekday;
    answer.lunarYear = day.lunar.year;
    answer.lunarMonth = day.lunar.month;
    answer.lunarDay = day.lunar.day;
    answer.isLeapMonth = day.lunar.isLeapMonth ? 1 : 0;
    answer.lunarMonthDays = day.lunarMonthLength;
    answer.leapMonthOfYear = day.leapMonthOfYear;
    answer.lunarMonthName =
        static_cast<std::int32_t>(lunar::fullMonthNameIndex(day.lunar.month, day.lunar.isLeapMonth));
    answer.yearCycle = gregorian::floorMod(day.yearCycle, sexagenary::kCycleLength);
    answer.monthCycle = gregorian::floorMod(day.monthCycle, sexagenary::kCycleLength);
    answer.dayCycle = gregorian::floorMod(day.dayCycle, sexagenary::kCycleLength);
    answer.hourCycle =
        hour < 0 ? kNone : gregorian::floorMod(truecal::hourCycle(day.dayCycle, hour), sexagenary::kCycleLength);
    answer.animal = static_cast<std::int32_t>(&sexagenary::animalOf(day.lunar.year) - sexagenary::kAnimals);
    answer.lunarFestival = kNone;
    if (const festivalrules::Festival* lunar = festivalrules::lunarFestivalOf(day.named)) {
        answer.lunarFestival = static_cast<std::int32_t>(lunar - festivalrules::festivalTable());
    }
    answer.solarTerm = day.solarTerm == engine::kNoSolarTerm ? kNone : day.solarTerm;
    answer.termUtcSeconds = day.solarTerm == engine::kNoSolarTerm ? 0.0 : static_cast<double>(day.termUtcSeconds);
    answer.festivalCount = 0;
    festivalrules::forEachOtherFestival(day.named, [](const festivalrules::Festival& festival) {
        const auto address = reinterpret_cast<std::uintptr_t>(festival.name);
        answer.festivalNames[answer.festivalCount++] = static_cast<std::uint32_t>(address);
    });
    const truecal::DayCell cell = truecal::cellOf(day);
    answer.cellKind = static_cast<std::int32_t>(cell.kind);
    answer.cellText = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cell.text));
    answer.cellTerm = cell.besideTerm == engine::kNoSolarTerm ? kNone : cell.besideTerm;
}

void writeKind(const holidays::DayStatus& status, std::int32_t year) {
    answer.kind = static_cast<std::int32_t>(status.kind);
    answer.sourceNote = static_cast<std::int32_t>(holidays::sourceNote(status.source, year));
    answer.holiday = static_cast<std::int32_t>(status.holiday);
    answer.source = static_cast<std::int32_t>(status.source);
    answer.isDayOff = holidays::isDayOff(status.kind);
    answer.noticeYear = status.notice == nullptr ? 0 : status.notice->year;
    if (status.notice == nullptr) return;
    writeName(answer.noticeTitle, status.notice->title);
    writeName(answer.noticeUrl, status.notice->url);
}

void writeMarks(const marks::DayMarks& marks) {
    answer.fuPeriod = marks.fu.period;
    answer.fuDay = marks.fu.day;
    answer.nine = marks.nine.nine;
    answer.nineDay = marks.nine.day;
    answer.sheDay = static_cast<std::int32_t>(marks.she);
    answer.plumRain = static_cast<std::int32_t>(marks.plumRain);
    answer.pentad = marks.pentad;
    answer.pentadDay = marks.dayOfPentad;
}

}  // namespace

// answer_buffers.c: the buffer a caller's schedule is parsed into, and the uncertainty buffer.
extern "C" void* scheduleBuffer(void);
extern "C" QuorTrueDayUncertainty* uncertaintyBuffer(void);

extern "C" const std::int32_t* trueDayAnswerLayout(void) { return answerOffsets; }
extern "C" TrueDayAnswer* trueDayAnswerBuffer(void) { return &answer; }
extern "C" char* trueDayNameBuffer(void) { return nameAnswer; }

// How many codes a table holds; 0 for no such table.
extern "C" std::int32_t trueDayNameCount(std::int32_t table) { return codeCount(static_cast<NameTable>(table)); }

// The name of a code in a table into the name buffer: its length in bytes,
// 0 for a code the table does not hold.
extern "C" std::int32_t trueDayName(std::int32_t table, std::int32_t code) {
    const std::string_view name = nameIn(static_cast<NameTable>(table), code);
    const std::size_t size = name.size() < sizeof nameAnswer ? name.size() : 0;  // every name fits
    std::memcpy(nameAnswer, name.data(), size);
    nameAnswer[size] = '\0';
    return static_cast<std::int32_t>(size);
}

// A served day's answer into the buffer (with the caller's parsed schedule
// when withSchedule is 1): QUOR_TRUE_OK, QUOR_TRUE_OUT_OF_RANGE for a day the
// true calendar does not serve, QUOR_TRUE_BAD_ARGUMENT for an hour outside
// -1 (none) .. 23 or a schedule asked for and not parsed.
extern "C" std::int32_t trueDayAnswer(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                                  std::int32_t withSchedule) {
    if (hour < -1 || hour > 23) return QUOR_TRUE_BAD_ARGUMENT;
    const std::optional<engine::Day> report = truecal::dayReport(year, month, day);
    if (!report) return QUOR_TRUE_OUT_OF_RANGE;
    const holidays::ScheduleInBuffer inBuffer(withSchedule != 0 ? scheduleBuffer() : nullptr);
    const holidays::Schedule* schedule = inBuffer.schedule();
    if (withSchedule != 0 && schedule == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    const auto status = holidays::dayStatus(report->days, schedule);
    const auto marks = marks::dayMarks(report->days);
    if (!status || !marks) return QUOR_TRUE_OUT_OF_RANGE;  // not reached: the day is served
    writeReport(*report, hour);
    writeKind(*status, year);
    writeMarks(*marks);
    answer.isUncertain = truecal::dayUncertainty(*report).any() ? 1 : 0;
    if (answer.isUncertain != 0) return QuorTrueDayUncertaintyReport(year, month, day, uncertaintyBuffer());
    return QUOR_TRUE_OK;
}
