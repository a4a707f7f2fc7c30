// The C boundary of the day kinds: checks, asks quor::holidays, writes.
#include <cstring>
#include <new>

#include "Quortruecalendar.h"
#include "text.h"
#include "true_calendar.h"
#include "holiday_schedule.h"
#include "schedule_buffer.h"
#include "traditional_marks.h"

using namespace quor;

namespace {

using namespace quor::holidays;

// The layout of a schedule buffer: a header, then the notices, then the days.
constexpr std::uint32_t kScheduleMagic = 0x51484f4c;  // "QHOL"
constexpr std::size_t kNoticeCapacity = 64;

struct BufferHeader {
    std::uint32_t magic;
    Schedule schedule;
};

constexpr std::size_t kNoticesOffset = (sizeof(BufferHeader) + 7) / 8 * 8;
constexpr std::size_t kDaysOffset = (kNoticesOffset + kNoticeCapacity * sizeof(Notice) + 7) / 8 * 8;
constexpr std::size_t kDayCapacity = (QUOR_HOLIDAY_SCHEDULE_SIZE - kDaysOffset) / sizeof(ScheduledDay);
static_assert(alignof(BufferHeader) <= 8 && alignof(Notice) <= 8 && alignof(ScheduledDay) <= 8);
static_assert(kDayCapacity >= 6000);

static_assert(kLongestTitle < sizeof(QuorDayKind::noticeTitle) && kLongestUrl < sizeof(QuorDayKind::noticeUrl));

template <std::size_t Size>
void writeText(char (&buffer)[Size], std::string_view text) {
    const std::size_t size = text.size() < Size ? text.size() : Size - 1;  // every text the library writes fits
    std::memcpy(buffer, text.data(), size);
    buffer[size] = '\0';
}

}  // namespace

const Schedule* quor::holidays::scheduleInBuffer(const void* buffer) {
    if (buffer == nullptr || reinterpret_cast<std::uintptr_t>(buffer) % 8 != 0) return nullptr;
    const auto* header = static_cast<const BufferHeader*>(buffer);
    return header->magic == kScheduleMagic ? &header->schedule : nullptr;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorDayKindOf(int32_t year, int32_t month, int32_t day, const void* schedule,
                                                    QuorDayKind* out) QUOR_NOEXCEPT {
    if (out == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    const Schedule* callerSchedule = scheduleInBuffer(schedule);
    if (schedule != nullptr && callerSchedule == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    if (!truecal::isServedDate(year, month, day)) return QUOR_TRUE_OUT_OF_RANGE;
    const auto status = dayStatus(gregorian::daysFromCivil(year, month, day), callerSchedule);
    if (!status) return QUOR_TRUE_OUT_OF_RANGE;  // not reached: the date is served

    std::memset(out, 0, sizeof *out);
    out->kind = static_cast<int32_t>(status->kind);
    out->holiday = static_cast<int32_t>(status->holiday);
    out->source = static_cast<int32_t>(status->source);
    writeText(out->kindName, dayKindName(status->kind));
    writeText(out->holidayName, holidayName(status->holiday));
    if (status->notice != nullptr) {
        out->noticeYear = status->notice->year;
        writeText(out->noticeTitle, status->notice->title);
        writeText(out->noticeUrl, status->notice->url);
    }
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorParseHolidaySchedule(const char* text, int32_t length, void* buffer,
                                                               int32_t* errorLine,
                                                               char errorMessage[128]) QUOR_NOEXCEPT {
    const auto fail = [&](std::size_t line, std::string_view message) {
        if (errorLine != nullptr) *errorLine = static_cast<int32_t>(line);
        if (errorMessage != nullptr) {
            const std::size_t size = message.size() < 127 ? message.size() : 127;
            std::memcpy(errorMessage, message.data(), size);
            errorMessage[size] = '\0';
        }
        return QUOR_TRUE_BAD_ARGUMENT;
    };
    if (buffer == nullptr || reinterpret_cast<std::uintptr_t>(buffer) % 8 != 0) {
        return fail(0, "no schedule buffer (QUOR_HOLIDAY_SCHEDULE_SIZE bytes, aligned to 8)");
    }
    auto* bytes = static_cast<unsigned char*>(buffer);
    auto* header = new (bytes) BufferHeader{0, {}};  // holds no schedule until the whole text is read
    if (text == nullptr || length < 0) return fail(0, "no schedule text");

    auto* notices = new (bytes + kNoticesOffset) Notice[kNoticeCapacity];
    auto* days = new (bytes + kDaysOffset) ScheduledDay[kDayCapacity];
    Schedule schedule;
    const auto error = parseSchedule(std::string_view(text, static_cast<std::size_t>(length)),
                                     {notices, kNoticeCapacity, days, kDayCapacity}, schedule);
    if (error) return fail(error->line, error->message);
    header->schedule = schedule;
    header->magic = kScheduleMagic;
    if (errorLine != nullptr) *errorLine = 0;
    if (errorMessage != nullptr) errorMessage[0] = '\0';
    return QUOR_TRUE_OK;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorDayMarksOf(int32_t year, int32_t month, int32_t day,
                                                     QuorDayMarks* out) QUOR_NOEXCEPT {
    if (out == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    if (!truecal::isServedDate(year, month, day)) return QUOR_TRUE_OUT_OF_RANGE;
    const auto marks = quor::marks::dayMarks(gregorian::daysFromCivil(year, month, day));
    if (!marks) return QUOR_TRUE_OUT_OF_RANGE;  // not reached: the date is served
    std::memset(out, 0, sizeof *out);
    out->fuPeriod = marks->fu.period;
    out->fuDay = marks->fu.day;
    out->nine = marks->nine.nine;
    out->nineDay = marks->nine.day;
    out->pentad = marks->pentad;
    out->pentadDay = marks->dayOfPentad;
    writeText(out->fuName, quor::marks::fuName(marks->fu.period));
    writeText(out->nineName, quor::marks::nineName(marks->nine.nine));
    writeText(out->sheDay, quor::marks::sheName(marks->she));
    writeText(out->plumRain, quor::marks::plumRainName(marks->plumRain));
    writeText(out->pentadOrdinal, quor::marks::pentadOrdinal(marks->pentad));
    writeText(out->pentadName, quor::marks::pentadName(marks->pentad));
    return QUOR_TRUE_OK;
}
