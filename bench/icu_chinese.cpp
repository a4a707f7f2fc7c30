#include "icu_chinese.h"

#include <stdexcept>
#include <string>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

using namespace quor;

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
// ICU counts Chinese extended years from 2637 BC: the year that begins in
// Gregorian year G is extended year G + 2637.
constexpr std::int32_t kExtendedYearOfGregorianZero = 2637;

void throwOnFailure(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

}  // namespace

IcuChineseCalendar::IcuChineseCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    calendar_.reset(icu::Calendar::createInstance(*icu::TimeZone::getGMT(), icu::Locale("zh@calendar=chinese"), status));
    throwOnFailure(status, "ICU Calendar::createInstance");
    if (std::string(calendar_->getType()) != "chinese") throw std::runtime_error("ICU has no Chinese calendar");
}

IcuChineseCalendar::~IcuChineseCalendar() = default;

LunarDate IcuChineseCalendar::lunarDateOf(const gregorian::Date& date) {
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(static_cast<double>(gregorian::daysFromCivil(date.year, date.month, date.day)) * kMillisecondsPerDay,
                       status);
    LunarDate lunar;
    lunar.year = calendar_->get(UCAL_EXTENDED_YEAR, status) - kExtendedYearOfGregorianZero;
    lunar.month = calendar_->get(UCAL_MONTH, status) + 1;
    lunar.day = calendar_->get(UCAL_DATE, status);
    lunar.isLeapMonth = calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0;
    throwOnFailure(status, "ICU Chinese calendar");
    return lunar;
}
