#include "lunar_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "gregorian.h"

using namespace quor;

namespace lunarfixture {

namespace {

std::vector<std::string> fixtureLines(const std::string& name) {
    std::ifstream file(std::string(CALENDAR_FIXTURE_DIR) + "/" + name);
    if (!file) throw std::runtime_error("missing fixture " + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<MonthStart> monthStarts() {
    std::vector<MonthStart> months;
    for (const std::string& line : fixtureLines("lunar_month_starts.txt")) {
        std::istringstream row(line);
        std::int64_t y = 0;
        std::int32_t m = 0, d = 0, leap = 0;
        char dash = 0;
        MonthStart month{};
        row >> y >> dash >> m >> dash >> d >> month.year >> month.month >> leap >> month.days;
        if (!row) throw std::runtime_error("unreadable fixture row: " + line);
        month.firstDay = gregorian::daysFromCivil(y, m, d);
        month.leap = leap != 0;
        months.push_back(month);
    }
    return months;
}

std::vector<YearTerms> termSeconds() {
    std::vector<YearTerms> years;
    for (const std::string& line : fixtureLines("solar_term_seconds.txt")) {
        std::istringstream row(line);
        YearTerms year{};
        row >> year.year;
        for (std::int64_t& seconds : year.seconds) row >> seconds;
        if (!row) throw std::runtime_error("unreadable fixture row: " + line);
        years.push_back(year);
    }
    return years;
}

}  // namespace lunarfixture
