#include "ics_feeds.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "arguments.h"
#include "gregorian.h"
#include "holiday_views.h"
#include "json_views.h"
#include "lunar_names.h"
#include "ics_writer.h"

namespace quor::cli {

namespace {

constexpr const char* kProductId = "-//Calendar//quorcal//ZH";
constexpr const char* kUidDomain = "@quorcal";

std::string isoOf(std::int64_t year, int month, int day) {
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(year), month, day);
    return text;
}

std::string lunarName(int month, bool leap, int day) {
    return std::string(leap ? lunar::kLeapMark : "") + lunar::monthName(month) + lunar::dayName(day);
}

// The day after a Gregorian date, for the exclusive end of an all-day event.
gregorian::Date nextDay(std::int64_t year, int month, int day) {
    return gregorian::civilFromDays(gregorian::daysFromCivil(year, month, day) + 1);
}

std::string dateValue(const gregorian::Date& date) { return icsDate(date.year, date.month, date.day); }

void allDay(IcsLines& lines, std::int64_t year, int month, int day) {
    lines.property("DTSTART;VALUE=DATE", icsDate(year, month, day));
    lines.property("DTEND;VALUE=DATE", dateValue(nextDay(year, month, day)));
}

std::string localValue(std::int64_t localSeconds);

std::string stampOf(std::int64_t seconds) { return localValue(seconds) + "Z"; }

// ---- Asia/Shanghai ------------------------------------------------------------

// Asia/Shanghai's offsets as the time zone database gives them: local mean
// time of Shanghai (+08:05:43) until 1901, then China Standard Time with the
// summer times of 1919, 1940-1949 and 1986-1991. Each change: the UTC instant
// (as a date and time) and the offset from then on.
struct OffsetChange {
    std::int16_t year;
    std::int8_t month, day, hour;  // UTC
    std::int32_t offsetSeconds;
};
constexpr std::int32_t kShanghaiMean = 8 * 3600 + 5 * 60 + 43;
constexpr std::int32_t kChinaStandard = 8 * 3600;
constexpr std::int32_t kChinaSummer = 9 * 3600;
constexpr OffsetChange kShanghaiChanges[] = {
    {1800, 1, 1, 0, kShanghaiMean},       {1900, 12, 31, 16, kChinaStandard}, {1919, 4, 12, 16, kChinaSummer},
    {1919, 9, 30, 15, kChinaStandard},    {1940, 5, 31, 16, kChinaSummer},    {1940, 10, 12, 15, kChinaStandard},
    {1941, 3, 14, 16, kChinaSummer},      {1941, 11, 1, 15, kChinaStandard},  {1942, 1, 30, 16, kChinaSummer},
    {1945, 9, 1, 15, kChinaStandard},     {1946, 5, 14, 16, kChinaSummer},    {1946, 9, 30, 15, kChinaStandard},
    {1947, 4, 14, 16, kChinaSummer},      {1947, 10, 31, 15, kChinaStandard}, {1948, 4, 30, 16, kChinaSummer},
    {1948, 9, 30, 15, kChinaStandard},    {1949, 4, 30, 16, kChinaSummer},    {1949, 5, 27, 15, kChinaStandard},
    {1986, 5, 3, 18, kChinaSummer},       {1986, 9, 13, 17, kChinaStandard},  {1987, 4, 11, 18, kChinaSummer},
    {1987, 9, 12, 17, kChinaStandard},    {1988, 4, 16, 18, kChinaSummer},    {1988, 9, 10, 17, kChinaStandard},
    {1989, 4, 15, 18, kChinaSummer},      {1989, 9, 16, 17, kChinaStandard},  {1990, 4, 14, 18, kChinaSummer},
    {1990, 9, 15, 17, kChinaStandard},    {1991, 4, 13, 18, kChinaSummer},    {1991, 9, 14, 17, kChinaStandard},
};

constexpr std::int64_t instantOf(const OffsetChange& change) {
    return gregorian::daysFromCivil(change.year, change.month, change.day) * gregorian::kSecondsPerDay +
           change.hour * 3600;
}

static_assert([] {
    for (std::size_t i = 1; i < std::size(kShanghaiChanges); ++i) {
        if (instantOf(kShanghaiChanges[i - 1]) >= instantOf(kShanghaiChanges[i])) return false;
    }
    return true;
}(), "the changes are in time order");

// The index of the change in force at an instant.
std::size_t shanghaiChangeAt(std::int64_t utcSeconds) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(kShanghaiChanges); ++i) {
        if (instantOf(kShanghaiChanges[i]) <= utcSeconds) at = i;
    }
    return at;
}

struct LocalTime {
    std::string value;   // 20250203T221023, or with Z for UTC
    std::string params;  // ;TZID=Asia/Shanghai, or empty for UTC
};

std::string zoneId(const FeedZone& zone) {
    if (zone.kind == ZoneKind::Shanghai) return "Asia/Shanghai";
    const int minutes = std::abs(zone.offsetMinutes);
    char text[16];
    // No colon: a parameter value with one would need quotes.
    std::snprintf(text, sizeof text, "UTC%c%02d%02d", zone.offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

int offsetSecondsAt(const FeedZone& zone, std::int64_t utcSeconds) {
    switch (zone.kind) {
        case ZoneKind::Shanghai:
            return shanghaiOffsetSeconds(utcSeconds);
        case ZoneKind::Utc:
            return 0;
        case ZoneKind::Fixed:
            return zone.offsetMinutes * 60;
    }
    return 0;
}

std::string localValue(std::int64_t localSeconds) {
    const gregorian::Date date = gregorian::utcDateOfSeconds(localSeconds);
    const std::int64_t second = localSeconds - gregorian::floorDiv(localSeconds, 86400) * 86400;
    return icsDateTime(date.year, date.month, date.day, static_cast<int>(second / 3600),
                       static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
}

LocalTime timeIn(const FeedZone& zone, std::int64_t utcSeconds) {
    if (zone.kind == ZoneKind::Utc) return {localValue(utcSeconds) + "Z", ""};
    return {localValue(utcSeconds + offsetSecondsAt(zone, utcSeconds)), ";TZID=" + zoneId(zone)};
}

// One observance of a VTIMEZONE: its onset in the local time before it.
void observance(IcsLines& lines, std::int64_t onsetUtc, int fromSeconds, int toSeconds, const std::string& name) {
    const bool summer = toSeconds == kChinaSummer;
    lines.begin(summer ? "DAYLIGHT" : "STANDARD");
    lines.property("DTSTART", localValue(onsetUtc + fromSeconds));
    lines.property("TZOFFSETFROM", icsOffset(fromSeconds));
    lines.property("TZOFFSETTO", icsOffset(toSeconds));
    lines.property("TZNAME", name);
    lines.end(summer ? "DAYLIGHT" : "STANDARD");
}

// The zone's definition over the instants first .. last: the observance in
// force at the first and every change up to the last.
void timeZone(IcsLines& lines, const FeedZone& zone, std::int64_t first, std::int64_t last) {
    if (zone.kind == ZoneKind::Utc) return;
    lines.begin("VTIMEZONE");
    lines.property("TZID", zoneId(zone));
    if (zone.kind == ZoneKind::Fixed) {
        observance(lines, instantOf(kShanghaiChanges[0]), zone.offsetMinutes * 60, zone.offsetMinutes * 60, zoneId(zone));
    } else {
        const std::size_t from = shanghaiChangeAt(first);
        for (std::size_t i = from; i < std::size(kShanghaiChanges) && instantOf(kShanghaiChanges[i]) <= last; ++i) {
            const int before = i == 0 ? kShanghaiMean : kShanghaiChanges[i - 1].offsetSeconds;
            const int after = kShanghaiChanges[i].offsetSeconds;
            observance(lines, instantOf(kShanghaiChanges[i]), before, after,
                       after == kShanghaiMean ? "LMT" : after == kChinaSummer ? "CDT" : "CST");
        }
    }
    lines.end("VTIMEZONE");
}

// ---- Anniversaries -----------------------------------------------------------

const char* const kLeapRuleNames[] = {"regular", "leap", "both"};
const char* const kDay30RuleNames[] = {"29th", "next", "skip"};
const char* const kEveRuleNames[] = {"eve", "date"};
const char* const kPlacementNames[] = {"exact", "29th", "next", "eve"};

std::string originText(const AnniversaryRequest& a) {
    return std::string("lunar ") + (a.leapMonth ? "--leap " : "") + isoOf(a.lunarYear, a.lunarMonth, a.lunarDay);
}

std::string rulesKey(const AnniversaryRequest& a) {
    return std::string(kLeapRuleNames[a.leapRule]) + "-" + kDay30RuleNames[a.day30Rule] + "-" + kEveRuleNames[a.eveRule];
}

// The RFC 7529 rule that yields the library's days from the first one, or
// nothing where one rule cannot say it. The rule names no month and no day:
// they come from DTSTART read in the Chinese calendar, so a client that
// drops RSCALE reads it as "every year on DTSTART's Gregorian month and day"
// (which the EXDATEs then take away). Hence DTSTART must be the rule's own
// day: the date itself, not a day moved by a rule, and a leap month only
// when the leap month is what the rule keeps; SKIP then says what a year
// without that day does (RFC 7529: BACKWARD to the 29th or the regular
// month, FORWARD to the next day, OMIT, the default, none).
std::optional<std::string> chineseRule(const AnniversaryRequest& a, const std::vector<QuorAnniversary>& days,
                                       std::size_t ruleDays) {
    if (ruleDays < 2) return std::nullopt;
    const QuorAnniversary& first = days.front();
    std::string skip;
    if (first.placement == QUOR_PLACED_ON_EVE) {
        // 除夕 is 腊月三十, or the 29th where 腊月 is short; a leap 腊月
        // would end the year instead.
        if (first.lunarDay != 30) return std::nullopt;
        for (const QuorAnniversary& d : days) {
            if (d.isLeapMonth) return std::nullopt;
        }
        skip = "BACKWARD";
    } else {
        if (first.placement != QUOR_PLACED_EXACT) return std::nullopt;
        if (a.leapMonth && a.leapRule == QUOR_LEAP_IN_BOTH_MONTHS) return std::nullopt;
        const bool keepsLeap = a.leapMonth && a.leapRule == QUOR_LEAP_WHEN_PRESENT;
        if (keepsLeap != (first.isLeapMonth != 0)) return std::nullopt;
        if (a.lunarDay == 30) skip = a.day30Rule == QUOR_DAY30_ON_29TH ? "BACKWARD" : a.day30Rule == QUOR_DAY30_ON_NEXT_DAY ? "FORWARD" : "";
        if (keepsLeap) {
            // A year without the leap month keeps the regular one: BACKWARD,
            // which day 30 must agree with.
            if (a.lunarDay == 30 && skip != "BACKWARD") return std::nullopt;
            skip = "BACKWARD";
        }
    }
    const QuorAnniversary& last = days[ruleDays - 1];
    std::string rule = "RSCALE=CHINESE;FREQ=YEARLY";
    if (!skip.empty()) rule += ";SKIP=" + skip;
    return rule + ";UNTIL=" + icsDate(last.year, last.month, last.day);
}

// A client that does not know RSCALE reads the rule as "every year on
// DTSTART's Gregorian month and day" (February 29 in leap years only). Every
// 8, 11 or 19 years or so the lunar date comes back to that Gregorian day;
// the rule stops before the first such year, so that none of its misread
// days is a true one (ical.js would show such a day twice, from the rule and
// from its RDATE). The days the rule covers: days[0 .. count).
std::size_t daysBeforeGregorianReturn(const std::vector<QuorAnniversary>& days) {
    const QuorAnniversary& first = days.front();
    for (std::size_t i = 1; i < days.size(); ++i) {
        if (days[i].month == first.month && days[i].day == first.day) return i;
    }
    return days.size();
}

// The misread days up to the rule's last day: they are the EXDATEs, which a
// client that knows RSCALE loses nothing by, and which leave a client that
// does not with the true days.
std::vector<gregorian::Date> gregorianMisreading(const std::vector<QuorAnniversary>& days, std::size_t ruleDays) {
    const QuorAnniversary& first = days.front();
    const QuorAnniversary& last = days[ruleDays - 1];
    const std::int64_t to = gregorian::daysFromCivil(last.year, last.month, last.day);
    std::vector<gregorian::Date> dates;
    for (std::int32_t year = first.year + 1; year <= last.year; ++year) {
        if (first.day > gregorian::monthLength(year, first.month)) continue;
        if (gregorian::daysFromCivil(year, first.month, first.day) <= to) dates.push_back({year, first.month, first.day});
    }
    return dates;
}

// DATE values as comma-separated lists, kPerProperty a property.
void dateList(IcsLines& lines, const char* name, const std::vector<gregorian::Date>& dates) {
    constexpr std::size_t kPerProperty = 20;
    for (std::size_t start = 0; start < dates.size(); start += kPerProperty) {
        std::string value;
        for (std::size_t i = start; i < dates.size() && i < start + kPerProperty; ++i) {
            if (!value.empty()) value += ",";
            value += dateValue(dates[i]);
        }
        lines.property(std::string(name) + ";VALUE=DATE", value);
    }
}

// The anniversary as one recurring event and an instance event for each
// later day (see docs/ics.md). The series: DTSTART the first day, the
// RSCALE rule where one says it (up to the year its Gregorian misreading
// meets a true day), every other day as an RDATE, the misreading as EXDATEs. Each instance: the same UID,
// RECURRENCE-ID its day. A client that expands the series matches each
// instance to its day and shows it once; one that reads the series as a
// single day (calcurse) shows the first day and the instances, each once.
void anniversaryEvents(IcsLines& lines, const FeedRequest& request, const AnniversaryRequest& a) {
    const std::vector<QuorAnniversary> days = anniversariesOf(a, request.firstYear, request.lastYear);
    const QuorAnniversary& first = days.front();
    // The same title, date and rules give the same UID, whatever the years.
    const std::string uid = "lunar-" + isoOf(a.lunarYear, a.lunarMonth, a.lunarDay) + (a.leapMonth ? "L" : "") + "-" +
                            rulesKey(a) + "-" + digestHex(a.title).substr(0, 12) + kUidDomain;
    const std::string stamp = stampOf(request.stampSeconds);
    const std::string summary = icsText(a.title);
    const std::string origin = first.placement == QUOR_PLACED_ON_EVE
                                   ? std::string("除夕")
                                   : lunarName(a.lunarMonth, a.leapMonth, a.lunarDay);
    const std::string description = "农历" + origin + "（" + originText(a) + "）";

    lines.begin("VEVENT");
    lines.property("UID", uid);
    lines.property("DTSTAMP", stamp);
    lines.property("SUMMARY", summary);
    allDay(lines, first.year, first.month, first.day);
    const std::size_t ruleDays = daysBeforeGregorianReturn(days);
    const std::optional<std::string> rule = request.rscale ? chineseRule(a, days, ruleDays) : std::nullopt;
    if (rule) lines.property("RRULE", *rule);
    // Every later day; without a rule the first too, which ical.js leaves
    // out of a series of RDATEs alone (a day listed twice counts once,
    // RFC 5545 3.8.5.2, but ical.js would show it twice beside a rule).
    std::vector<gregorian::Date> listed;
    for (std::size_t i = rule ? 1 : 0; i < days.size(); ++i) listed.push_back({days[i].year, days[i].month, days[i].day});
    dateList(lines, "RDATE", listed);
    if (rule) dateList(lines, "EXDATE", gregorianMisreading(days, ruleDays));
    lines.property("DESCRIPTION", icsText(description + "，农历" + std::to_string(request.firstYear) + "—" +
                                          std::to_string(request.lastYear) + "年"));
    lines.property("CATEGORIES", "ANNIVERSARY");
    lines.property("TRANSP", "TRANSPARENT");
    lines.end("VEVENT");

    for (std::size_t i = 1; i < days.size(); ++i) {
        const QuorAnniversary& d = days[i];
        lines.begin("VEVENT");
        lines.property("UID", uid);
        lines.property("DTSTAMP", stamp);
        lines.property("RECURRENCE-ID;VALUE=DATE", icsDate(d.year, d.month, d.day));
        lines.property("SUMMARY", summary);
        allDay(lines, d.year, d.month, d.day);
        lines.property("DESCRIPTION", icsText(description + "：" + std::to_string(d.lunarYear) + "年" +
                                              lunarName(d.lunarMonth, d.isLeapMonth != 0, d.lunarDay)));
        lines.property("CATEGORIES", "ANNIVERSARY");
        lines.property("TRANSP", "TRANSPARENT");
        lines.end("VEVENT");
    }
}

// ---- Solar terms and festivals -------------------------------------------------

std::int64_t yearStartSeconds(int year) { return gregorian::daysFromCivil(year, 1, 1) * gregorian::kSecondsPerDay; }

void termEvents(IcsLines& lines, const FeedRequest& request) {
    for (int year = request.firstYear; year <= request.lastYear; ++year) {
        QuorSolarTerm terms[24];
        if (QuorSolarTerms(year, terms) != QUOR_TRUE_OK) throw UsageError("no solar terms for " + std::to_string(year));
        for (const QuorSolarTerm& term : terms) {
            const LocalTime at = timeIn(request.zone, term.utcSeconds);
            char uid[48];
            std::snprintf(uid, sizeof uid, "terms-%04d-%02d%s", year, term.index, kUidDomain);
            lines.begin("VEVENT");
            lines.property("UID", uid);
            lines.property("DTSTAMP", stampOf(request.stampSeconds));
            lines.property("SUMMARY", term.name);
            // No DTEND: a moment, which ends when it begins.
            lines.property("DTSTART" + at.params, at.value);
            const int longitude = (285 + 15 * term.index) % 360;
            lines.property("DESCRIPTION", icsText(std::string("太阳到达黄经") + std::to_string(longitude) + "°"));
            lines.property("CATEGORIES", "SOLAR TERM");
            lines.property("TRANSP", "TRANSPARENT");
            lines.end("VEVENT");
        }
    }
}

void festivalEvent(IcsLines& lines, const FeedRequest& request, const QuorTrueDay& day, const std::string& name,
                   bool lunarFestival) {
    lines.begin("VEVENT");
    lines.property("UID", "festivals-" + icsDate(day.year, day.month, day.day) + "-" + digestHex(name).substr(0, 8) +
                              kUidDomain);
    lines.property("DTSTAMP", stampOf(request.stampSeconds));
    lines.property("SUMMARY", icsText(name));
    allDay(lines, day.year, day.month, day.day);
    if (lunarFestival) {
        lines.property("DESCRIPTION", icsText(std::string("农历") + day.lunarMonthName + day.lunarDayName));
    }
    lines.property("CATEGORIES", "FESTIVAL");
    lines.property("TRANSP", "TRANSPARENT");
    lines.end("VEVENT");
}

void festivalEvents(IcsLines& lines, const FeedRequest& request) {
    const bool all = request.festivals == FestivalChoice::All;
    for (int year = request.firstYear; year <= request.lastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int d = 1; d <= gregorian::monthLength(year, month); ++d) {
                QuorTrueDay day;
                if (QuorTrueDayReport(year, month, d, -1, &day) != QUOR_TRUE_OK) continue;  // before 1900-01-31
                QuorTrueFestival festivals[QUOR_TRUE_MOST_FESTIVALS];
                std::int32_t count = 0;
                if (QuorTrueDayFestivals(year, month, d, festivals, &count) != QUOR_TRUE_OK) continue;
                // The lunar festival first, then the others in the data file's
                // order; the major ones (the library's choice) or all.
                for (const bool lunar : {true, false}) {
                    for (std::int32_t i = 0; i < count; ++i) {
                        const QuorTrueFestival& festival = festivals[i];
                        if ((festival.isLunarFestival != 0) == lunar && (all || festival.isMajor != 0)) {
                            festivalEvent(lines, request, day, festival.name, lunar);
                        }
                    }
                }
            }
        }
    }
}

// ---- Days off and make-up working days ----------------------------------------

// A run of consecutive days of one holiday that are all off (法定节假日 or
// 调休休息日) or all worked (调休上班日): one all-day event from its first
// day to the day after its last. A block that crosses the range's edge is
// written whole, so that it is the same event whatever the years asked.
struct DayOffBlock {
    std::int64_t first = 0, last = 0;  // days since 1970-01-01
    int holiday = 0;
    bool off = true;
    bool provisional = false;
    std::string sourceNote;  // the library's words on a provisional block's source
    std::string holidayName, noticeTitle, noticeUrl;
    std::vector<std::pair<std::int64_t, int>> days;  // each day and its QUOR_DAY_ kind
};

bool isDayOffKind(int kind) { return kind == QUOR_DAY_STATUTORY_HOLIDAY || kind == QUOR_DAY_REST_DAY; }

// The days of a block in the description: 2月15日 调休休息日；2月16日—2月19日
// 法定节假日；… a run of days of one kind at a time.
std::string blockDaysText(const DayOffBlock& block) {
    std::string text;
    const auto dayText = [](std::int64_t days) {
        const gregorian::Date date = gregorian::civilFromDays(days);
        return std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
    };
    for (std::size_t i = 0; i < block.days.size();) {
        std::size_t j = i;
        while (j + 1 < block.days.size() && block.days[j + 1].second == block.days[i].second) ++j;
        if (!text.empty()) text += "；";
        text += dayText(block.days[i].first);
        if (j > i) text += "—" + dayText(block.days[j].first);
        const int kind = block.days[i].second;
        text += kind == QUOR_DAY_STATUTORY_HOLIDAY ? " 法定节假日" : kind == QUOR_DAY_REST_DAY ? " 调休休息日" : " 调休上班日";
        i = j + 1;
    }
    return text;
}

void dayOffEvent(IcsLines& lines, const FeedRequest& request, const DayOffBlock& block) {
    const gregorian::Date first = gregorian::civilFromDays(block.first);
    const gregorian::Date end = gregorian::civilFromDays(block.last + 1);
    lines.begin("VEVENT");
    // The first day, the holiday and whether the days are off or worked name
    // the block: no two blocks share a first day.
    lines.property("UID", "days-off-" + icsDate(first.year, first.month, first.day) + "-" +
                              std::to_string(block.holiday) + (block.off ? "-off" : "-work") + kUidDomain);
    lines.property("DTSTAMP", stampOf(request.stampSeconds));
    lines.property("SUMMARY", icsText(block.holidayName + (block.off ? " 休" : " 调休上班")));
    lines.property("DTSTART;VALUE=DATE", icsDate(first.year, first.month, first.day));
    lines.property("DTEND;VALUE=DATE", dateValue(end));
    std::string description;
    if (block.provisional) description = "（" + block.sourceNote + "）\n";
    description += blockDaysText(block);
    if (!block.noticeTitle.empty()) description += "\n" + block.noticeTitle;
    if (!block.noticeUrl.empty()) description += "\n" + block.noticeUrl;
    lines.property("DESCRIPTION", icsText(description));
    // A provisional year's days may yet be moved by its notice.
    if (block.provisional) lines.property("STATUS", "TENTATIVE");
    lines.property("CATEGORIES", block.off ? "HOLIDAY" : "WORKDAY");
    lines.property("TRANSP", "TRANSPARENT");
    lines.end("VEVENT");
}

void daysOffEvents(IcsLines& lines, const FeedRequest& request) {
    // Blocks are at most a few weeks long: scanning a month beyond each end
    // of the range finds the whole of every block that reaches into it.
    constexpr std::int64_t kMargin = 31;
    const std::int64_t from = gregorian::daysFromCivil(request.firstYear, 1, 1);
    const std::int64_t to = gregorian::daysFromCivil(request.lastYear, 12, 31);
    std::optional<DayOffBlock> block;
    const auto close = [&] {
        if (block && block->last >= from && block->first <= to) dayOffEvent(lines, request, *block);
        block.reset();
    };
    for (std::int64_t days = from - kMargin; days <= to + kMargin; ++days) {
        const gregorian::Date date = gregorian::civilFromDays(days);
        QuorDayKind kind;
        const bool known = QuorDayKindOf(static_cast<std::int32_t>(date.year), date.month, date.day,
                                         request.holidaySchedule, &kind) == QUOR_TRUE_OK;  // outside the served days: none
        const bool marked = known && kind.holiday != 0 &&
                            (isDayOffKind(kind.kind) || kind.kind == QUOR_DAY_MAKE_UP_WORKDAY);
        if (!marked) {
            close();
            continue;
        }
        const bool off = isDayOffKind(kind.kind);
        if (block && (block->holiday != kind.holiday || block->off != off || block->last + 1 != days)) close();
        if (!block) {
            block = DayOffBlock{};
            block->first = days;
            block->holiday = kind.holiday;
            block->off = off;
            block->holidayName = kind.holidayName;
        }
        block->last = days;
        block->days.emplace_back(days, kind.kind);
        if (!block->provisional && kind.source == QUOR_DAY_SOURCE_REGULATION) block->sourceNote = sourceNoteOf(kind.source, date.year);
        block->provisional = block->provisional || kind.source == QUOR_DAY_SOURCE_REGULATION;
        if (block->noticeTitle.empty()) {
            block->noticeTitle = kind.noticeTitle;
            block->noticeUrl = kind.noticeUrl;
        }
    }
    close();
}

std::string defaultCalendarName(const FeedRequest& request) {
    if (request.anniversary && !request.terms && request.festivals == FestivalChoice::None && !request.daysOff) {
        return request.anniversary->title;
    }
    std::string name;
    if (request.anniversary) name += request.anniversary->title + " ";
    if (request.terms) name += "二十四节气 ";
    if (request.festivals != FestivalChoice::None) name += "节日 ";
    if (request.daysOff) name += "放假安排 ";
    return name + std::to_string(request.firstYear) + (request.lastYear != request.firstYear ? "—" + std::to_string(request.lastYear) : "");
}

}  // namespace

int shanghaiOffsetSeconds(std::int64_t utcSeconds) {
    return kShanghaiChanges[shanghaiChangeAt(utcSeconds)].offsetSeconds;
}

std::vector<QuorAnniversary> anniversariesOf(const AnniversaryRequest& a, int firstYear, int lastYear) {
    std::int32_t count = 0;
    std::vector<QuorAnniversary> days(2 * static_cast<std::size_t>(std::max(0, lastYear - firstYear + 1)));
    const std::int32_t code = QuorLunarAnniversaries(a.lunarYear, a.lunarMonth, a.leapMonth ? 1 : 0, a.lunarDay,
                                                     a.leapRule, a.day30Rule, a.eveRule, firstYear, lastYear,
                                                     days.data(), static_cast<std::int32_t>(days.size()), &count);
    const std::string years = std::to_string(firstYear) + ".." + std::to_string(lastYear);
    switch (code) {
        case QUOR_TRUE_OK:
            break;
        case QUOR_TRUE_OUT_OF_RANGE:
            throw UsageError(originText(a) + " in lunar years " + years + " runs outside the calendar: lunar years " +
                             "from " + std::to_string(QUOR_TRUE_FIRST_YEAR) + " to " +
                             std::to_string(QUOR_TRUE_LAST_YEAR) + ", days up to " +
                             std::to_string(QUOR_TRUE_LAST_YEAR) + "-12-31");
        case QUOR_TRUE_NO_SUCH_DATE:
            throw UsageError(originText(a) + " does not exist");
        default:
            throw UsageError("the calendar cannot answer " + originText(a) + " for lunar years " + years);
    }
    days.resize(static_cast<std::size_t>(count));
    if (days.empty()) {
        throw UsageError(originText(a) + " falls on no day in lunar years " + years + " (--day30 skip)");
    }
    return days;
}

std::string icsCalendar(const FeedRequest& request) {
    IcsLines lines;
    lines.begin("VCALENDAR");
    lines.property("VERSION", "2.0");
    lines.property("PRODID", kProductId);
    lines.property("CALSCALE", "GREGORIAN");
    lines.property("METHOD", "PUBLISH");
    const std::string name = request.calendarName.empty() ? defaultCalendarName(request) : request.calendarName;
    lines.property("X-WR-CALNAME", icsText(name));
    if (request.zone.kind == ZoneKind::Shanghai) lines.property("X-WR-TIMEZONE", "Asia/Shanghai");
    if (request.terms) {
        timeZone(lines, request.zone, yearStartSeconds(request.firstYear), yearStartSeconds(request.lastYear + 1));
    }
    if (request.anniversary) anniversaryEvents(lines, request, *request.anniversary);
    if (request.terms) termEvents(lines, request);
    if (request.festivals != FestivalChoice::None) festivalEvents(lines, request);
    if (request.daysOff) daysOffEvents(lines, request);
    lines.end("VCALENDAR");
    return lines.text();
}

std::string anniversariesText(const FeedRequest& request) {
    const AnniversaryRequest& a = *request.anniversary;
    const std::vector<QuorAnniversary> days = anniversariesOf(a, request.firstYear, request.lastYear);
    std::string text = (a.title.empty() ? std::string() : a.title + "  ") + originText(a) + "  " + rulesKey(a) + "\n";
    for (const QuorAnniversary& d : days) {
        text += std::to_string(d.lunarYear) + "  " + isoOf(d.year, d.month, d.day) + "  " +
                lunarName(d.lunarMonth, d.isLeapMonth != 0, d.lunarDay);
        if (d.placement == QUOR_PLACED_ON_EVE) text += " 除夕";
        if (d.placement == QUOR_PLACED_ON_29TH) text += " (三十 → 廿九)";
        if (d.placement == QUOR_PLACED_NEXT_DAY) text += " (三十 → 次日)";
        text += "\n";
    }
    return text;
}

std::string anniversariesJson(const FeedRequest& request) {
    const AnniversaryRequest& a = *request.anniversary;
    const std::vector<QuorAnniversary> days = anniversariesOf(a, request.firstYear, request.lastYear);
    std::string json = "{\"lunarYear\":" + std::to_string(a.lunarYear) + ",\"lunarMonth\":" +
                       std::to_string(a.lunarMonth) + ",\"lunarDay\":" + std::to_string(a.lunarDay) +
                       ",\"leapMonth\":" + (a.leapMonth ? "true" : "false");
    if (!a.title.empty()) json += ",\"title\":" + jsonString(a.title);
    json += std::string(",\"rules\":{\"leapMonth\":\"") + kLeapRuleNames[a.leapRule] + "\",\"day30\":\"" +
            kDay30RuleNames[a.day30Rule] + "\",\"eve\":\"" + kEveRuleNames[a.eveRule] + "\"}";
    json += ",\"firstYear\":" + std::to_string(request.firstYear) + ",\"lastYear\":" + std::to_string(request.lastYear);
    json += ",\"anniversaries\":[";
    for (std::size_t i = 0; i < days.size(); ++i) {
        const QuorAnniversary& d = days[i];
        json += std::string(i == 0 ? "" : ",") + "{\"lunarYear\":" + std::to_string(d.lunarYear) + ",\"date\":\"" +
                isoOf(d.year, d.month, d.day) + "\",\"lunarMonth\":" + std::to_string(d.lunarMonth) +
                ",\"lunarDay\":" + std::to_string(d.lunarDay) + ",\"leapMonth\":" + (d.isLeapMonth ? "true" : "false") +
                ",\"lunarDateText\":" + jsonString(lunarName(d.lunarMonth, d.isLeapMonth != 0, d.lunarDay)) +
                ",\"placement\":\"" + kPlacementNames[d.placement] + "\"}";
    }
    return json + "]}\n";
}

}  // namespace quor::cli
