// The peer: ICU's Chinese calendar, as a C++ user would call it to turn a
// Gregorian date into a lunar one. ICU's header stays in icu_chinese.cpp.
#ifndef BENCH_ICUCHINESE_H
#define BENCH_ICUCHINESE_H

#include <memory>

#include <unicode/uversion.h>

#include "gregorian.h"
#include "lunar_date.h"

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

class IcuChineseCalendar {
public:
    IcuChineseCalendar();  // throws std::runtime_error when ICU has no Chinese calendar
    ~IcuChineseCalendar();
    IcuChineseCalendar(const IcuChineseCalendar&) = delete;
    IcuChineseCalendar& operator=(const IcuChineseCalendar&) = delete;

    // The lunar date of midnight GMT at the start of the Gregorian date.
    LunarDate lunarDateOf(const quor::gregorian::Date& date);

private:
    std::unique_ptr<icu::Calendar> calendar_;
};

#endif  // BENCH_ICUCHINESE_H
