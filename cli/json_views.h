// The JSON forms of quorcal's reports: UTF-8, one value per run.
#ifndef CLI_JSONVIEWS_H
#define CLI_JSONVIEWS_H

#include <string>
#include <vector>

#include "birth_signs.h"
#include "dates.h"
#include "day_facts.h"

namespace quor::cli {

// An object with every field of QuorCalendar's report under the name of its
// parameter, and the program's readings of it; a true day adds the instant
// of its solar term and whether it is a holiday.
std::string dayJson(const DayFacts& facts);
// An array of the day objects of the served days of the month.
std::string monthJson(YearMonth month, CalendarKind calendar);
// {"year": Y, "months": [twelve month arrays]}.
std::string yearJson(int year, CalendarKind calendar);
// The library's signs; with true signs, those and the zone too.
std::string horoscopeJson(const Birth& birth, const LibrarySigns& library, const TrueSigns* signs);
// {"year": Y, "zone": "UTC+08:00", "terms": [24 objects]}.
std::string termsJson(int year, const std::vector<TermFacts>& terms, int offsetMinutes);

// A JSON string literal of a UTF-8 text.
std::string jsonString(const std::string& utf8);

}  // namespace quor::cli

#endif  // CLI_JSONVIEWS_H
