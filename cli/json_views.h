// The JSON forms of quorcal's reports: UTF-8, one value per run.
#ifndef CLI_JSONVIEWS_H
#define CLI_JSONVIEWS_H

#include <string>
#include <vector>

#include "birth_signs.h"
#include "dates.h"
#include "day_facts.h"
#include "day_sun_sign.h"
#include "time_zone.h"

namespace quor::cli {

// An object with every field of QuorCalendar's report under the name of its
// parameter, and the program's readings of it; a true day adds the instant
// of its solar term and whether it is a holiday.
// With the classic report of the day (--compare-classic), that as "classic".
std::string dayJson(const DayFacts& facts, const DayFacts* classic = nullptr);
// An array of the day objects of the served days of the month.
std::string monthJson(YearMonth month, CalendarKind calendar);
// {"year": Y, "months": [twelve month arrays]}.
std::string yearJson(int year, CalendarKind calendar);
// The birth, its true signs (sunSignCn ...) with the zone and instant when
// given, and the library's signs as an object "classic" when given.
std::string horoscopeJson(const Birth& birth, const TrueSigns* signs, const LibrarySigns* library);
// The sun sign of a date alone: the date, the zone, the day's first instant,
// the sign then, and "ingress" (null, or the sign the Sun enters that day,
// the term and the instant).
std::string daySunSignJson(const DaySunSign& day, const quor::cli::Zone& zone);
// {"year": Y, "zone": "America/New_York", "terms": [24 objects]}, each term's
// clock time with the offset its zone had then.
std::string termsJson(int year, const std::vector<TermFacts>& terms, const quor::cli::Zone& zone);

// A JSON string literal of a UTF-8 text.
std::string jsonString(const std::string& utf8);

}  // namespace quor::cli

#endif  // CLI_JSONVIEWS_H
