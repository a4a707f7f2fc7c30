// The fixtures written from lunar-javascript, an independent and widely used
// calendar package, by tests/fixtures/make_*.js: the lunar months beginning
// 1900-01-31 .. 2300-12-31 and the 24 term instants of each year 1900..2300.
#ifndef TESTS_SUPPORT_LUNARFIXTURE_H
#define TESTS_SUPPORT_LUNARFIXTURE_H

#include <array>
#include <cstdint>
#include <vector>

namespace lunarfixture {

struct MonthStart {
    std::int64_t firstDay;  // days since 1970-01-01
    std::int32_t year, month;
    bool leap;
    std::int32_t days;
};

struct YearTerms {
    std::int32_t year;
    std::array<std::int64_t, 24> seconds;  // from January 1 00:00 UTC, term 0 (小寒) first
};

std::vector<MonthStart> monthStarts();
std::vector<YearTerms> termSeconds();

}  // namespace lunarfixture

#endif  // TESTS_SUPPORT_LUNARFIXTURE_H
