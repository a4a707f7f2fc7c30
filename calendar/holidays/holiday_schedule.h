// Days off and working days in mainland China: the State Council's yearly
// notices where one is known (calendar/holidays/notices.txt, compiled into
// notice_tables.h), the 全国年节及纪念日放假办法 in force for every other day
// (regulation.h), and a schedule a caller parses from text in the same format.
//
// The library keeps no state: a caller's schedule lives in storage the caller
// owns and is passed to every call that should see it.
#ifndef CALENDAR_HOLIDAYS_HOLIDAY_SCHEDULE_H
#define CALENDAR_HOLIDAYS_HOLIDAY_SCHEDULE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quor::holidays {

// What a day is for work.
enum class DayKind : std::uint8_t {
    WorkingDay,        // 工作日
    Weekend,           // 周末: the rest days of the working week of the time
    StatutoryHoliday,  // 法定节假日: a day the regulation (or a one-off notice) names
    RestDay,           // 调休休息日: a rest day moved by a notice, weekends inside the block included
    MakeUpWorkday,     // 调休上班日: a weekend day worked instead
};
inline constexpr std::size_t kDayKindCount = 5;

// Whether a day of the kind is off for a holiday: statutory, or a rest day a notice moved.
constexpr bool isDayOff(DayKind kind) { return kind == DayKind::StatutoryHoliday || kind == DayKind::RestDay; }

// The holidays a day off or a make-up day belongs to.
enum class Holiday : std::uint8_t {
    None,
    NewYear,         // 元旦
    SpringFestival,  // 春节
    Qingming,        // 清明节
    Labour,          // 劳动节
    DragonBoat,      // 端午节
    MidAutumn,       // 中秋节
    National,        // 国庆节
    VictoryDay,      // 抗战胜利纪念日: 2015-09-03, the 70th anniversary, by its own notice
};
inline constexpr std::size_t kHolidayCount = 9;

// Where a day's kind comes from: no rule (before the first regulation took
// effect on 1949-12-23), a notice, or the regulation alone (provisional: no
// notice is known for the year, and no day is moved).
enum class Source : std::uint8_t { None, Notice, Regulation };

// What every surface says of a day's source beside its kind: nothing for a
// year a notice arranges; 1949-12-23 之前无放假办法 before the first
// regulation; 按当时放假办法推算 for a year up to the last known notice's
// that no known notice arranges (1990: the regulation of the time); and
// 按放假办法推算，尚无通知 for a later year, whose notice may yet come (2027).
enum class SourceNote : std::uint8_t { None, NoRegulation, RegulationOfTheTime, NoNoticeYet };
inline constexpr std::size_t kSourceNoteCount = 4;
SourceNote sourceNote(Source source, std::int64_t year);
std::string_view sourceNoteText(SourceNote note);  // empty for None

std::string_view holidayName(Holiday holiday);  // "春节"; empty for None
std::string_view dayKindName(DayKind kind);     // "法定节假日", "调休休息日", "调休上班日", "周末", "工作日"
// The holiday of a name as the data file writes it; nothing for another name.
std::optional<Holiday> holidayOfName(std::string_view name);

// The longest schedule text the parser reads, in bytes: a longer one is
// refused before any of it is read.
inline constexpr std::size_t kLongestScheduleText = std::size_t{1} << 20;

// The longest title and url a notice may have, in bytes.
inline constexpr std::size_t kLongestTitle = 191;
inline constexpr std::size_t kLongestUrl = 255;

struct Notice {
    std::int32_t year;  // the year the notice arranges
    std::string_view title;
    std::string_view url;
};

struct ScheduledDay {
    std::int32_t day;  // days from 1970-01-01
    DayKind kind;      // StatutoryHoliday, RestDay or MakeUpWorkday
    Holiday holiday;
    std::uint16_t notice;  // index into the schedule's notices
};

// Notices and their days, the days in ascending order, each at most once.
struct Schedule {
    const Notice* notices = nullptr;
    std::size_t noticeCount = 0;
    const ScheduledDay* days = nullptr;
    std::size_t dayCount = 0;

    // The scheduled day, or nullptr.
    const ScheduledDay* find(std::int64_t day) const;
    // Whether a notice arranges the Gregorian year.
    bool coversYear(std::int64_t year) const;
};

// The notices compiled into the library: 2001 .. the latest known.
const Schedule& builtInSchedule();

struct DayStatus {
    DayKind kind;
    Holiday holiday;  // None for plain working days and weekends
    Source source;
    const Notice* notice;  // the notice that moved or named the day; nullptr otherwise
};

// The kind of a served day (a day count from 1970-01-01 within 1900-01-31 ..
// 2300-12-31): a caller's schedule first when it lists the day, then a day a
// built-in notice lists unless the caller's schedule arranges that notice's
// year (a caller's notice of a year replaces the built-in one whole, its days
// in the year before included), then the caller's years, the built-in
// notices' years, and the regulation in force. Nothing for a day outside the
// range.
std::optional<DayStatus> dayStatus(std::int64_t day, const Schedule* callerSchedule = nullptr);

// The days off for a holiday (statutory holidays and rest days) of a month of
// 1900 .. 2300 by the built-in notices and the regulation, as dayStatus has
// them: bit d set for day d.
std::uint32_t daysOffInMonth(std::int32_t year, std::int32_t month);

// Parsing a schedule from text in the format of notices.txt into storage the
// caller owns. The notices' title and url view the text, which must outlive
// the schedule. The text is UTF-8 of at most kLongestScheduleText bytes, with
// lines ending in LF or CRLF, tabs as blanks and no other control character
// (a title or address that would ring a terminal's bell or recolour it is
// refused); a leading byte-order mark is skipped. On any error nothing is
// stored in `schedule` and the error names the line (1-based) and what is
// wrong with it.
struct ScheduleStorage {
    Notice* notices;
    std::size_t noticeCapacity;
    ScheduledDay* days;
    std::size_t dayCapacity;
};

struct ParseError {
    std::size_t line;  // 0 when no line is at fault (the text is empty of notices)
    std::string_view message;
};

// Returns nothing on success (and sets `schedule`), the first error otherwise
// (and leaves `schedule` as it was).
std::optional<ParseError> parseSchedule(std::string_view text, const ScheduleStorage& storage, Schedule& schedule);

}  // namespace quor::holidays

#endif  // CALENDAR_HOLIDAYS_HOLIDAY_SCHEDULE_H
