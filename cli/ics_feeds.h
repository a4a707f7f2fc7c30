// The calendars quorcal ics writes, and the answers of quorcal anniversaries:
// lunar anniversaries as all-day events, the solar terms as timed events,
// the festivals as all-day events. Each kind of event is a feed of its own,
// chosen on the command line and named in its UIDs:
//   lunar      an anniversary (--lunar)
//   terms      the 24 solar terms (--terms)
//   festivals  the lunar and Gregorian festivals (--festivals)
//   days-off   the days off and make-up working days (--days-off), from the
//              notices, the regulation, or the caller's --holidays schedule
#ifndef CLI_ICS_FEEDS_H
#define CLI_ICS_FEEDS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Quortruecalendar.h"
#include "festival_choice.h"

namespace quor::cli {

struct AnniversaryRequest {
    int lunarYear = 0, lunarMonth = 0, lunarDay = 0;
    bool leapMonth = false;
    std::string title;  // UTF-8, no control characters
    std::int32_t leapRule = QUOR_LEAP_IN_REGULAR_MONTH;
    std::int32_t day30Rule = QUOR_DAY30_ON_29TH;
    std::int32_t eveRule = QUOR_EVE_KEPT;
};


// The zone of the solar terms' times: Asia/Shanghai (Beijing time, with the
// summer times China kept in 1919, 1940-1949 and 1986-1991), UTC, or a
// fixed offset.
enum class ZoneKind { Shanghai, Utc, Fixed };
struct FeedZone {
    ZoneKind kind = ZoneKind::Shanghai;
    int offsetMinutes = 0;  // Fixed
};

struct FeedRequest {
    bool ics = true;  // quorcal ics; else quorcal anniversaries
    bool json = false;
    std::optional<AnniversaryRequest> anniversary;
    int firstYear = 0, lastYear = 0;  // lunar years for the anniversary, Gregorian ones for the other feeds
    bool terms = false;
    FestivalChoice festivals = FestivalChoice::None;
    bool daysOff = false;
    // A schedule QuorParseHolidaySchedule filled, or null for the library's
    // own notices and the regulation.
    const void* holidaySchedule = nullptr;
    FeedZone zone;
    bool rscale = false;  // give the anniversary its RSCALE=CHINESE rule (--rscale); else every day listed
    std::string calendarName;
    std::string outputPath;     // empty: standard output
    std::int64_t stampSeconds;  // DTSTAMP, seconds since 1970 UTC
};

// The anniversary's occurrences; throws UsageError for a range the calendar
// cannot answer.
std::vector<QuorAnniversary> anniversariesOf(const AnniversaryRequest& request, int firstYear, int lastYear);

std::string icsCalendar(const FeedRequest& request);
// quorcal anniversaries: lines of text, or one JSON object.
std::string anniversariesText(const FeedRequest& request);
std::string anniversariesJson(const FeedRequest& request);

// The UTC offset, in seconds, of Asia/Shanghai at an instant.
int shanghaiOffsetSeconds(std::int64_t utcSeconds);

}  // namespace quor::cli

#endif  // CLI_ICS_FEEDS_H
