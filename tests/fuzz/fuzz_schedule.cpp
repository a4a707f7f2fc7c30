// libFuzzer entry: the schedule parser (QuorParseHolidaySchedule) with any
// bytes as text, and the day kinds it then answers.
//
// It checks what the C interface promises: a text is parsed whole or refused
// with a message and a line inside the text, and a refused buffer holds no
// schedule; a parsed buffer answers from itself alone (a copy answers the
// same after the original and the text are overwritten); every text it
// writes is printable UTF-8. A broken promise aborts, which libFuzzer reports.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "Quortruecalendar.h"

namespace {

void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz_schedule: broken promise: %s\n", promise);
    std::abort();
}

// Printable UTF-8, decoded by the bits of each byte (no table): no
// overlong form, no surrogate, nothing past U+10FFFF, no control character
// but tab (a blank of the format, which a title may hold).
bool isPrintableUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (size == 0 || at + size > text.size()) return false;
        std::uint32_t code = size == 1 ? lead : lead & (0x7Fu >> size);
        for (std::size_t i = 1; i < size; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next >> 6) != 0x2) return false;
            code = code << 6 | (next & 0x3Fu);
        }
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if ((code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F)) return false;
        at += size;
    }
    return true;
}

bool sameAnswer(const QuorDayKind& a, const QuorDayKind& b) {
    return a.kind == b.kind && a.holiday == b.holiday && a.source == b.source && a.noticeYear == b.noticeYear &&
           std::strcmp(a.noticeTitle, b.noticeTitle) == 0 && std::strcmp(a.noticeUrl, b.noticeUrl) == 0;
}

struct Date {
    int32_t year, month, day;
};

// The dates the text writes as YYYY-MM-DD (the first 64), and two fixed ones.
std::vector<Date> datesIn(std::string_view text) {
    std::vector<Date> dates{{2027, 2, 20}, {2018, 12, 29}};
    const auto digits = [&](std::size_t at, std::size_t count) {
        int32_t value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    for (std::size_t at = 0; at + 10 <= text.size() && dates.size() < 66; ++at) {
        if (text[at + 4] != '-' || text[at + 7] != '-') continue;
        const int32_t year = digits(at, 4), month = digits(at + 5, 2), day = digits(at + 8, 2);
        if (year >= 0 && month >= 0 && day >= 0) dates.push_back({year, month, day});
    }
    return dates;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    alignas(8) static unsigned char buffer[QUOR_HOLIDAY_SCHEDULE_SIZE];
    alignas(8) static unsigned char copy[QUOR_HOLIDAY_SCHEDULE_SIZE];
    std::vector<char> text(data, data + size);  // exactly its size: ASan sees a read past it
    int32_t line = -1;
    char message[128];
    std::memset(message, 'x', sizeof message);
    const int32_t status = QuorParseHolidaySchedule(text.data(), static_cast<int32_t>(size), buffer, &line, message);
    QuorDayKind kind;
    if (status != QUOR_TRUE_OK) {
        require(status == QUOR_TRUE_BAD_ARGUMENT, "a refused text is QUOR_TRUE_BAD_ARGUMENT");
        require(std::memchr(message, '\0', sizeof message) != nullptr && message[0] != '\0', "an error has a message");
        const auto lines = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        require(line >= 0 && line <= lines, "an error's line lies inside the text");
        require(QuorDayKindOf(2027, 2, 20, buffer, &kind) == QUOR_TRUE_BAD_ARGUMENT, "a refused buffer holds nothing");
        return 0;
    }
    require(line == 0 && message[0] == '\0', "a parsed text has no error");

    const std::vector<Date> dates = datesIn(std::string_view(text.data(), text.size()));
    std::vector<QuorDayKind> answers(dates.size());
    std::vector<int32_t> statuses(dates.size());
    for (std::size_t i = 0; i < dates.size(); ++i) {
        statuses[i] = QuorDayKindOf(dates[i].year, dates[i].month, dates[i].day, buffer, &answers[i]);
        require(statuses[i] == QUOR_TRUE_OK || statuses[i] == QUOR_TRUE_OUT_OF_RANGE, "a day kind or out of range");
        if (statuses[i] != QUOR_TRUE_OK) continue;
        const QuorDayKind& answer = answers[i];
        require(answer.kind >= 0 && answer.kind <= 4 && answer.holiday >= 0 && answer.holiday <= 8 &&
                    answer.source >= 0 && answer.source <= 2,
                "the numbers of a day kind are in their ranges");
        require(isPrintableUtf8(answer.noticeTitle) && isPrintableUtf8(answer.noticeUrl),
                "a notice's title and url are printable UTF-8 (tabs aside)");
    }
    // The copy answers alone: the original and the text are overwritten.
    std::memcpy(copy, buffer, sizeof copy);
    std::memset(buffer, 0xA5, sizeof buffer);
    std::fill(text.begin(), text.end(), '\x1b');
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const int32_t again = QuorDayKindOf(dates[i].year, dates[i].month, dates[i].day, copy, &kind);
        require(again == statuses[i], "a copied buffer answers as the original");
        require(again != QUOR_TRUE_OK || sameAnswer(kind, answers[i]), "a copied buffer answers as the original");
    }
    return 0;
}
