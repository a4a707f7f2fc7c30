// Reading decimal numbers out of table texts (festival codes, sign date
// ranges, moon ranges).
#ifndef CALENDAR_DECIMALTEXT_H
#define CALENDAR_DECIMALTEXT_H

#include <cstdint>

// The value of the decimal number at the start of [begin, end), read as the
// C library reads one: leading white space skipped, an optional sign, then
// digits up to the first non-digit. 0 when there are no digits. Values are
// capped near 10^9, so no text can overflow the result.
constexpr std::int32_t decimalValue(const char* begin, const char* end) {
    const char* at = begin;
    while (at != end && (*at == ' ' || (*at >= '\t' && *at <= '\r'))) ++at;
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) ++at;
    std::int32_t value = 0;
    for (; at != end && *at >= '0' && *at <= '9' && value < 100000000; ++at) value = value * 10 + (*at - '0');
    return negative ? -value : value;
}

#endif  // CALENDAR_DECIMALTEXT_H
