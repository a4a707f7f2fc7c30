// The C++ API of the working days and holiday blocks (quor/working_days.h):
// quor::holidays' answers as std::chrono values.
#include "quor/working_days.h"

#include "holiday_blocks.h"
#include "true_calendar.h"
#include "working_days.h"

namespace quor {

namespace {

constexpr sys_days sysDays(std::int64_t days) { return sys_days(std::chrono::days(days)); }
constexpr std::int64_t dayCount(sys_days day) { return day.time_since_epoch().count(); }

holidays::WorkCalendar engineCalendar(WorkCalendar calendar) {
    return calendar == WorkCalendar::Exchanges ? holidays::WorkCalendar::Exchanges : holidays::WorkCalendar::Offices;
}

DayCounts counts(const holidays::DayCounts& engine) {
    return {static_cast<std::int32_t>(engine.days), static_cast<std::int32_t>(engine.workingDays),
            static_cast<std::int32_t>(engine.daysOff)};
}

HolidayBlock block(const holidays::HolidayBlock& engine) {
    HolidayBlock block;
    block.first = sysDays(engine.first);
    block.last = sysDays(engine.last);
    block.length = engine.length();
    block.holidayCount = engine.holidayCount;
    for (std::int32_t i = 0; i < engine.holidayCount; ++i) block.holidays[i] = holidays::holidayName(engine.holidays[i]);
    block.makeUpCount = engine.makeUpCount;
    for (std::int32_t i = 0; i < engine.makeUpCount; ++i) block.makeUpDays[i] = sysDays(engine.makeUpDays[i]);
    block.provisional = engine.source == holidays::Source::Regulation;
    block.sourceNote =
        holidays::sourceNoteText(holidays::sourceNote(engine.source, gregorian::civilFromDays(engine.first).year));
    if (engine.notice != nullptr) {
        block.noticeYear = engine.notice->year;
        block.noticeTitle = engine.notice->title;
        block.noticeUrl = engine.notice->url;
    }
    return block;
}

Answer<std::optional<HolidayBlock>> optionalBlock(const std::optional<holidays::HolidayBlock>& engine) {
    return engine ? std::optional<HolidayBlock>(block(*engine)) : std::optional<HolidayBlock>();
}

bool isServed(sys_days day) {
    return dayCount(day) >= truecal::Rules::kFirstDay && dayCount(day) <= truecal::Rules::kLastDay;
}

}  // namespace

Answer<bool> isWorkingDay(sys_days day, WorkCalendar calendar) noexcept {
    const auto answer = holidays::isWorkingDay(dayCount(day), engineCalendar(calendar));
    if (!answer) return Error::OutOfRange;
    return *answer;
}

Answer<sys_days> addWorkingDays(sys_days day, std::int32_t count, WorkCalendar calendar) noexcept {
    const auto answer = holidays::addWorkingDays(dayCount(day), count, engineCalendar(calendar));
    if (!answer) return Error::OutOfRange;
    return sysDays(*answer);
}

Answer<DayCounts> countDays(sys_days first, sys_days last, WorkCalendar calendar) noexcept {
    const auto answer = holidays::countDays(dayCount(first), dayCount(last), engineCalendar(calendar));
    if (!answer) return Error::OutOfRange;
    return counts(*answer);
}

Answer<DayCounts> countDays(std::chrono::year_month month, WorkCalendar calendar) noexcept {
    if (!month.ok()) return Error::NoSuchMonth;
    const auto answer = holidays::countDaysOfMonth(static_cast<int>(month.year()),
                                                   static_cast<std::int32_t>(static_cast<unsigned>(month.month())),
                                                   engineCalendar(calendar));
    if (!answer) return Error::OutOfRange;
    return counts(*answer);
}

Answer<DayCounts> countDays(std::chrono::year year, WorkCalendar calendar) noexcept {
    const auto answer = holidays::countDaysOfMonth(static_cast<int>(year), 0, engineCalendar(calendar));
    if (!answer) return Error::OutOfRange;
    return counts(*answer);
}

Answer<std::optional<HolidayBlock>> holidayBlock(sys_days day) noexcept {
    if (!isServed(day)) return Error::OutOfRange;
    return optionalBlock(holidays::blockOf(dayCount(day)));
}

Answer<std::optional<HolidayBlock>> nextHolidayBlock(sys_days day) noexcept {
    if (!isServed(day)) return Error::OutOfRange;
    return optionalBlock(holidays::nextBlock(dayCount(day)));
}

Answer<YearBlocks> holidayBlocks(std::int32_t year) noexcept {
    if (year < truecal::kFirstYear || year > truecal::kLastYear) return Error::OutOfRange;
    holidays::HolidayBlock engine[8];
    const std::size_t count = holidays::blocksOfYear(year, engine, std::size(engine));
    YearBlocks blocks;
    for (std::size_t i = 0; i < count && i < std::size(engine); ++i) blocks.blocks[i] = block(engine[i]);
    blocks.count = static_cast<std::int32_t>(count < std::size(engine) ? count : std::size(engine));
    return blocks;
}

}  // namespace quor
