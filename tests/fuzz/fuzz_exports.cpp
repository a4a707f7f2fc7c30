// libFuzzer entry: both exports with arbitrary int arguments.
//
// An input is five fields, year, month, day, hour and minute, of five bytes
// each: a mode byte and a little-endian 32-bit value (missing bytes read as 0).
// Most modes keep the value near the edges of the served domain, where the
// faults live; the others give the extremes of int or the raw value.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

#include "quor/calendar.h"
#include "export_check.h"

namespace {

struct FieldRange {
    std::int32_t low;
    std::int32_t high;
};

constexpr FieldRange kYearsAround{QUOR_FIRST_YEAR - 1, QUOR_LAST_YEAR + 1};
constexpr FieldRange kMonthsAround{-1, 14};
constexpr FieldRange kDaysAround{-1, 33};
constexpr FieldRange kHoursAround{-2, 25};
constexpr FieldRange kMinutesAround{-2, 61};

constexpr std::int32_t kExtremes[] = {
    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 1, -1, 0, 1,
    std::numeric_limits<std::int32_t>::max() - 1, std::numeric_limits<std::int32_t>::max(),
};

constexpr std::size_t kFieldBytes = 5;
constexpr unsigned kModeCount = 8;
constexpr unsigned kExtremeMode = 6;  // modes 0..5: near the edges
constexpr unsigned kRawMode = 7;

class FieldReader {
public:
    FieldReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::int32_t next(FieldRange around) {
        const unsigned mode = byte(0) % kModeCount;
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(byte(1 + i)) << (8 * i);
        at_ += kFieldBytes;
        const auto raw = static_cast<std::int32_t>(bits);
        if (mode == kRawMode) return raw;
        if (mode == kExtremeMode) return kExtremes[bits % std::size(kExtremes)];
        // A value inside the range stays itself, so that seeds read plainly.
        if (raw >= around.low && raw <= around.high) return raw;
        const std::int64_t width = std::int64_t{around.high} - around.low + 1;
        return static_cast<std::int32_t>(around.low + static_cast<std::int64_t>(bits % width));
    }

private:
    std::uint8_t byte(std::size_t offset) const { return at_ + offset < size_ ? data_[at_ + offset] : 0; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FieldReader fields(data, size);
    const std::int32_t year = fields.next(kYearsAround);
    const std::int32_t month = fields.next(kMonthsAround);
    const std::int32_t day = fields.next(kDaysAround);
    const std::int32_t hour = fields.next(kHoursAround);
    const std::int32_t minute = fields.next(kMinutesAround);
    exportcheck::checkCalendar(year, month, day);
    exportcheck::checkHoroscope(year, month, day, hour, minute);
    return 0;
}
