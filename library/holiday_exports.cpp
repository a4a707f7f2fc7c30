// The C boundary of the day kinds: checks, asks quor::holidays, writes.
#include <cstring>
#include <new>
#include <type_traits>

#include "Quortruecalendar.h"
#include "text.h"
#include "true_calendar.h"
#include "holiday_schedule.h"
#include "schedule_buffer.h"
#include "traditional_marks.h"

using namespace quor;

namespace {

using namespace quor::holidays;

// The layout of a schedule buffer: a header, the notices, the days in
// ascending order, then the notices' texts, one after another. Every place
// is an offset from the buffer's start, so that the buffer may be copied or
// moved; nothing in it refers to the text it was parsed from.
constexpr std::uint32_t kScheduleMagic = 0x32484f51;  // "QOH2"

struct BufferHeader {
    std::uint32_t magic;  // kScheduleMagic once the whole text is parsed; 0 before and after an error
    std::uint32_t noticeCount;
    std::uint32_t dayCount;
    std::uint32_t textBytes;  // of the texts after the last day
};

struct StoredNotice {
    std::int32_t year;
    std::uint32_t titleOffset, titleSize;  // bytes from the buffer's start
    std::uint32_t urlOffset, urlSize;
};

constexpr std::size_t kBufferSize = QUOR_HOLIDAY_SCHEDULE_SIZE;
constexpr std::size_t kNoticesOffset = sizeof(BufferHeader);
constexpr std::size_t kDaysOffset = (kNoticesOffset + kBufferNoticeCapacity * sizeof(StoredNotice) + 7) / 8 * 8;
constexpr std::size_t kDayCapacity = (kBufferSize - kDaysOffset) / sizeof(ScheduledDay);  // with no texts
static_assert(alignof(BufferHeader) <= 8 && alignof(StoredNotice) <= 8 && alignof(ScheduledDay) <= 8);
static_assert(std::is_trivially_copyable_v<ScheduledDay> && std::is_trivially_copyable_v<StoredNotice>);
static_assert(kDayCapacity >= 8000);

static_assert(sizeof(QuorDayKind) == 504);  // as python/src/quor_calendar/_native.py reads it
static_assert(QUOR_DAY_NOTE_NO_NOTICE_YET == static_cast<int>(SourceNote::NoNoticeYet) &&
              kSourceNoteCount == QUOR_DAY_NOTE_NO_NOTICE_YET + 1);
static_assert(kLongestTitle < sizeof(QuorDayKind::noticeTitle) && kLongestUrl < sizeof(QuorDayKind::noticeUrl));

template <std::size_t Size>
void writeText(char (&buffer)[Size], std::string_view text) {
    const std::size_t size = text.size() < Size ? text.size() : Size - 1;  // every text the library writes fits
    std::memcpy(buffer, text.data(), size);
    buffer[size] = '\0';
}

}  // namespace

quor::holidays::ScheduleInBuffer::ScheduleInBuffer(const void* buffer) : schedule_{} {
    if (buffer == nullptr || reinterpret_cast<std::uintptr_t>(buffer) % 8 != 0) return;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    BufferHeader header;
    std::memcpy(&header, bytes, sizeof header);
    // A damaged buffer (or one never filled) holds no schedule: every count
    // and offset is checked to lie inside it before it is read.
    if (header.magic != kScheduleMagic || header.noticeCount == 0 || header.noticeCount > kBufferNoticeCapacity ||
        header.dayCount > kDayCapacity) {
        return;
    }
    const auto inside = [](std::uint32_t offset, std::uint32_t size) {
        return offset <= kBufferSize && size <= kBufferSize - offset;
    };
    for (std::size_t i = 0; i < header.noticeCount; ++i) {
        StoredNotice stored;
        std::memcpy(&stored, bytes + kNoticesOffset + i * sizeof stored, sizeof stored);
        if (!inside(stored.titleOffset, stored.titleSize) || !inside(stored.urlOffset, stored.urlSize)) return;
        new (&notices_[i]) Notice{stored.year,
                                  {reinterpret_cast<const char*>(bytes) + stored.titleOffset, stored.titleSize},
                                  {reinterpret_cast<const char*>(bytes) + stored.urlOffset, stored.urlSize}};
    }
    schedule_ = Schedule{notices_, header.noticeCount, reinterpret_cast<const ScheduledDay*>(bytes + kDaysOffset),
                         header.dayCount};
    held_ = true;
}

extern "C" QUOR_API int32_t QUOR_CALL QuorDayKindOf(int32_t year, int32_t month, int32_t day, const void* schedule,
                                                    QuorDayKind* out) QUOR_NOEXCEPT {
    if (out == nullptr) return QUOR_TRUE_BAD_ARGUMENT;
    const ScheduleInBuffer inBuffer(schedule);
    const Schedule* callerSchedule = inBuffer.schedule();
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

extern "C" QUOR_API int32_t QUOR_CALL QuorDaySourceNote(int32_t source, int32_t year, int32_t* note,
                                                        char text[48]) QUOR_NOEXCEPT {
    if (note == nullptr || text == nullptr || source < QUOR_DAY_SOURCE_NONE || source > QUOR_DAY_SOURCE_REGULATION) {
        return QUOR_TRUE_BAD_ARGUMENT;
    }
    const SourceNote said = sourceNote(static_cast<Source>(source), year);
    const std::string_view words = sourceNoteText(said);
    *note = static_cast<int32_t>(said);
    std::memcpy(text, words.data(), words.size());
    text[words.size()] = '\0';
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
    BufferHeader header{0, 0, 0, 0};  // holds no schedule until the whole text is read
    std::memcpy(bytes, &header, sizeof header);
    if (text == nullptr || length < 0) return fail(0, "no schedule text");

    // The notices are parsed here, their texts viewing the caller's text; the
    // days straight into the buffer.
    Notice notices[kBufferNoticeCapacity];
    auto* days = new (bytes + kDaysOffset) ScheduledDay[kDayCapacity];
    Schedule schedule;
    const auto error = parseSchedule(std::string_view(text, static_cast<std::size_t>(length)),
                                     {notices, kBufferNoticeCapacity, days, kDayCapacity}, schedule);
    if (error) return fail(error->line, error->message);

    // The texts after the last day, and the notices with their offsets.
    std::size_t at = kDaysOffset + schedule.dayCount * sizeof(ScheduledDay);
    for (std::size_t i = 0; i < schedule.noticeCount; ++i) {
        const Notice& notice = schedule.notices[i];
        if (notice.title.size() + notice.url.size() > kBufferSize - at) {
            return fail(0, "more days and notice texts than a schedule buffer holds");
        }
        const StoredNotice stored{notice.year, static_cast<std::uint32_t>(at),
                                  static_cast<std::uint32_t>(notice.title.size()),
                                  static_cast<std::uint32_t>(at + notice.title.size()),
                                  static_cast<std::uint32_t>(notice.url.size())};
        std::memcpy(bytes + at, notice.title.data(), notice.title.size());
        std::memcpy(bytes + at + notice.title.size(), notice.url.data(), notice.url.size());
        at += notice.title.size() + notice.url.size();
        std::memcpy(bytes + kNoticesOffset + i * sizeof stored, &stored, sizeof stored);
    }
    header = BufferHeader{kScheduleMagic, static_cast<std::uint32_t>(schedule.noticeCount),
                          static_cast<std::uint32_t>(schedule.dayCount),
                          static_cast<std::uint32_t>(at - kDaysOffset - schedule.dayCount * sizeof(ScheduledDay))};
    std::memcpy(bytes, &header, sizeof header);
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
