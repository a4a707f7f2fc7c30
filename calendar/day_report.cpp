#include "day_report.h"

namespace quor::classic {

bool isServedCountedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    const std::int64_t days = gregorian::daysFromCivil(year, month, day);
    return days >= Rules::kFirstDay && days <= Rules::kLastDay;
}

bool isServedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return engine::isServed<Rules>(year, month, day);
}

std::optional<lunar::LunarDate> lunarDateOfCountedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (!isServedCountedDate(year, month, day)) return std::nullopt;
    return lunar::toLunar(Rules::years(), gregorian::daysFromCivil(year, month, day));
}

std::optional<engine::Day> dayReport(std::int32_t year, std::int32_t month, std::int32_t day) {
    return engine::dayOf<Rules>(year, month, day);
}

std::int32_t monthReport(std::int32_t year, std::int32_t month, engine::Day (&days)[31]) {
    return engine::monthOf<Rules>(year, month, days);
}

}  // namespace quor::classic
