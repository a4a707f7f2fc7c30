#include "time_zone.h"

#include <cctz/civil_time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "file_input.h"
#include "gregorian.h"

namespace quor::cli {

namespace {

using Instant = cctz::time_point<cctz::seconds>;

Instant instantOf(std::int64_t utcSeconds) { return Instant(cctz::seconds(utcSeconds)); }
std::int64_t utcSecondsOf(const Instant& instant) { return instant.time_since_epoch().count(); }

ZoneClock clockOf(std::int64_t utcSeconds, int offsetSeconds, std::string abbreviation) {
    const std::int64_t local = utcSeconds + offsetSeconds;
    const gregorian::Date day = gregorian::civilFromDays(gregorian::floorDiv(local, gregorian::kSecondsPerDay));
    const auto secondOfDay = static_cast<int>(gregorian::floorMod(local, gregorian::kSecondsPerDay));
    return {{static_cast<int>(day.year), day.month, day.day},
            secondOfDay / 3600,
            secondOfDay / 60 % 60,
            secondOfDay % 60,
            offsetSeconds,
            std::move(abbreviation)};
}

// The file cctz opens for a zone's name: the name itself when it is a path
// (after "file:", which cctz also takes), else the name under TZDIR, by
// default the system's database.
std::string zoneFilePath(const std::string& name) {
    const std::size_t start = name.compare(0, 5, "file:") == 0 ? 5 : 0;
    if (start < name.size() && name[start] == '/') return name.substr(start);
    const char* directory = std::getenv("TZDIR");
    return std::string(directory != nullptr && directory[0] != '\0' ? directory : "/usr/share/zoneinfo") + "/" +
           name.substr(start);
}

// A zone's file of the database takes a few kilobytes.
constexpr std::size_t kLargestZoneFile = std::size_t{1} << 20;  // 1 MiB

}  // namespace

Zone Zone::fixed(int offsetMinutes) {
    Zone zone;
    zone.offsetSeconds_ = offsetMinutes * 60;
    zone.name_ = zoneText(offsetMinutes);
    return zone;
}

std::optional<Zone> Zone::named(const std::string& name, std::string* problem) {
    // cctz reads the zone's file of the database (/usr/share/zoneinfo), and
    // past its last transition the rule the file ends in, so summer time
    // goes on to 2300 as the zone keeps it now. The file is looked at first:
    // cctz would wait on a FIFO for ever.
    if (name.empty()) return std::nullopt;
    const std::string unreadable = zoneFileProblem(zoneFilePath(name), kLargestZoneFile);
    if (!unreadable.empty()) {
        if (problem != nullptr) *problem = unreadable;
        return std::nullopt;
    }
    cctz::time_zone found;
    if (!cctz::load_time_zone(name, &found)) return std::nullopt;  // no such zone, or no database
    Zone zone;
    zone.zone_ = found;
    zone.name_ = name;
    return zone;
}

ZoneClock Zone::clockAt(std::int64_t utcSeconds) const {
    if (isFixed()) return clockOf(utcSeconds, offsetSeconds_, "");
    const cctz::time_zone::absolute_lookup at = zone_->lookup(instantOf(utcSeconds));
    return clockOf(utcSeconds, at.offset, at.abbr);
}

ClockInstants Zone::instantsOf(Date date, int hour, int minute) const {
    if (isFixed()) {
        const std::int64_t clock =
            gregorian::daysFromCivil(date.year, date.month, date.day) * gregorian::kSecondsPerDay +
            (hour * 60 + minute) * std::int64_t{60};
        return {1, {clock - offsetSeconds_, 0}, {offsetSeconds_, 0}, {"", ""}};
    }
    const cctz::time_zone::civil_lookup found =
        zone_->lookup(cctz::civil_second(date.year, date.month, date.day, hour, minute, 0));
    // pre: the instant by the offset in force before a change; post: by the
    // one after. For a skipped time they straddle the change.
    const cctz::time_zone::absolute_lookup before = zone_->lookup(found.pre);
    const cctz::time_zone::absolute_lookup after = zone_->lookup(found.post);
    switch (found.kind) {
        case cctz::time_zone::civil_lookup::UNIQUE:
            return {1, {utcSecondsOf(found.pre), 0}, {before.offset, 0}, {before.abbr, ""}};
        case cctz::time_zone::civil_lookup::REPEATED:
            return {2, {utcSecondsOf(found.pre), utcSecondsOf(found.post)}, {before.offset, after.offset},
                    {before.abbr, after.abbr}};
        case cctz::time_zone::civil_lookup::SKIPPED:
        default: {
            // pre lies after the change (the old offset carries the time
            // past it), post before it: the offsets are the other way round.
            return {0, {0, 0}, {after.offset, before.offset}, {after.abbr, before.abbr}};
        }
    }
}

std::int64_t Zone::startOfDay(Date date) const {
    if (isFixed()) {
        return gregorian::daysFromCivil(date.year, date.month, date.day) * gregorian::kSecondsPerDay - offsetSeconds_;
    }
    const cctz::time_zone::civil_lookup found = zone_->lookup(cctz::civil_second(date.year, date.month, date.day, 0, 0, 0));
    // A repeated midnight counts from its first time (pre).
    return utcSecondsOf(found.kind == cctz::time_zone::civil_lookup::SKIPPED ? found.trans : found.pre);
}

Zone beijingTime() { return Zone::fixed(kBeijingOffsetMinutes); }

Zone chinaClock() {
    if (std::optional<Zone> china = Zone::named("Asia/Shanghai")) return *china;
    throw std::runtime_error("the time zone database has no Asia/Shanghai, China's clock of a birth (Debian: "
                             "apt-get install tzdata); give --zone +08:00 for Beijing time without summer time");
}

std::string offsetText(int offsetSeconds) {
    const int size = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    char text[32];
    if (size % 60 != 0) {
        std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", offsetSeconds < 0 ? '-' : '+', size / 3600,
                      size / 60 % 60, size % 60);
    } else {
        std::snprintf(text, sizeof text, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', size / 3600, size / 60 % 60);
    }
    return text;
}

}  // namespace quor::cli
