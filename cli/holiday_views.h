// Days off and working days in quorcal: the day kinds the library gives
// (quor/holidays.h), a schedule file given with --holidays, and the year's
// schedule of `quorcal holidays YYYY`.
#ifndef CLI_HOLIDAY_VIEWS_H
#define CLI_HOLIDAY_VIEWS_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dates.h"
#include "text_codec.h"

namespace quor::cli {

// What a day is for work, as the library says.
struct DayKindFacts {
    int kind = 0;     // QUOR_DAY_...
    int holiday = 0;  // 0 for none
    int source = 0;   // QUOR_DAY_SOURCE_...
    int noticeYear = 0;
    std::string kindName, holidayName, noticeTitle, noticeUrl;
    std::string sourceNote;  // the library's words on the source: 按放假办法推算，尚无通知; empty for a notice's year
    bool inBlock = false;  // in a block of days off (quor/work_calendar.h), a weekend joined to one included

    bool isDayOff() const;      // a statutory holiday or a moved rest day
    bool isMakeUpDay() const;   // a weekend day worked
    bool isProvisional() const; // computed from the regulation: no notice known
};

// The traditional marks of a day as the library gives them; texts empty
// where the day has none: 中伏第1天, 二九第2天, 小暑三候 鹰始挚, 春社, 入梅.
struct DayMarkFacts {
    std::string fu, nine, pentad, she, plumRain;
};
DayMarkFacts dayMarksOf(Date date);
// The day view's lines of the marks: label and value, the empty ones left out.
std::vector<std::pair<std::string, std::string>> markLines(const DayMarkFacts& marks);
std::string dayMarksJson(const DayMarkFacts& marks);

// Reads and parses a schedule file for the rest of the program's run; throws
// UsageError naming the file, the line and what is wrong.
void useHolidayScheduleFile(const std::string& path);
// The library's buffer of that schedule, or null when none is in use.
const void* holidayScheduleInUse();

// What the library says of a day's source (QUOR_DAY_SOURCE_*) in a year beside
// its kind: 按放假办法推算，尚无通知, 按当时放假办法推算; empty for a notice's year.
std::string sourceNoteOf(std::int32_t source, std::int32_t year);

// The kind of a served day of the true calendar, with the schedule file if one
// is in use. Throws std::runtime_error if the library gives no answer.
DayKindFacts dayKindOf(Date date);

// The value of the day view's 假日 line: 春节（法定节假日）, 春节（调休休息日）,
// 调休上班（春节）, followed by （按放假办法推算，尚无通知） in a provisional
// year; empty for an ordinary day.
std::string dayKindText(const DayKindFacts& facts);
// The mark of a grid's day as wall calendars print it: 休 on every day of a
// block of days off (a weekend joined to a holiday too), 班 on a make-up
// working day, empty otherwise.
std::string gridMark(const DayKindFacts& facts);


// quorcal holidays YYYY: the year's days off and make-up days with the
// notices they come from.
std::string holidaysView(const TextCodec& codec, int year);
std::string holidaysJson(int year);
// The JSON object of a day's kind.
std::string dayKindJson(const DayKindFacts& facts);

}  // namespace quor::cli

#endif  // CLI_HOLIDAY_VIEWS_H
