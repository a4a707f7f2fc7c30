// The zone clock times are read and shown in: a fixed offset from UTC
// (+08:00, Beijing time) or a zone of the system's time zone database
// (America/New_York), whose offset follows its summer time and its history.
#ifndef CLI_TIME_ZONE_H
#define CLI_TIME_ZONE_H

#include <cstdint>
#include <optional>
#include <string>

#include "dates.h"

#include <cctz/time_zone.h>

namespace quor::cli {

// A zone's clock at an instant: the date, hour and minute it shows (seconds
// dropped), the offset from UTC then in force and its abbreviation (EDT;
// empty for a fixed offset).
struct ZoneClock {
    Date date;
    int hour, minute, second;
    int offsetSeconds;
    std::string abbreviation;
};

// The instants a clock time of a zone names: usually one; none for a time
// skipped when the clocks go forward, two for one repeated when they go back
// (first the earlier, under the earlier offset).
struct ClockInstants {
    int count;
    std::int64_t utcSeconds[2];
    int offsetSeconds[2];
    std::string abbreviation[2];
};

class Zone {
public:
    static Zone fixed(int offsetMinutes);
    // The database's zone of that name (America/New_York, EST, UTC), or
    // nothing when it has none or there is no database. A name that leads to
    // a file that is no regular file (a FIFO, a device) or is too large is
    // not read: nothing, with the reason in *problem.
    static std::optional<Zone> named(const std::string& name, std::string* problem = nullptr);

    // America/New_York, or UTC+08:00 and UTC for fixed offsets.
    const std::string& name() const { return name_; }
    bool isFixed() const { return !zone_; }

    ZoneClock clockAt(std::int64_t utcSeconds) const;
    ClockInstants instantsOf(Date date, int hour, int minute) const;
    // The first second of a day on the zone's clock: its midnight, or where
    // the clocks skipped midnight the instant they went on.
    std::int64_t startOfDay(Date date) const;

private:
    std::optional<cctz::time_zone> zone_;  // none for a fixed offset
    int offsetSeconds_ = 0;
    std::string name_;
};

// Beijing time, the calendar's own clock.
Zone beijingTime();
// The clock of a birth in China: the database's Asia/Shanghai, Beijing time
// with the summer time of 1986 to 1991 (and local mean time before 1901).
// Throws std::runtime_error when the database lacks it.
Zone chinaClock();

// +08:00, -04:00, +08:05:43 (an old local mean time's seconds).
std::string offsetText(int offsetSeconds);

}  // namespace quor::cli

#endif  // CLI_TIME_ZONE_H
