// The peer: ICU's Chinese calendar, as a C++ user would call it to turn a
// Gregorian date into a lunar one. ICU's header stays in Icuchinese.cpp.
#ifndef BENCH_ICUCHINESE_H
#define BENCH_ICUCHINESE_H

#include <memory>

#include <unicode/uversion.h>

#include "Gregorian.h"
#include "Lunardate.h"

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
    LunarDate lunarDateOf(const gregorian::Date& date);

private:
    std::unique_ptr<icu::Calendar> calendar_;
};

#endif  // BENCH_ICUCHINESE_H
