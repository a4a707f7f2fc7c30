#include "export_check.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <tuple>

#include "quor/calendar.h"
#include "day_report.h"
#include "festivals.h"
#include "gregorian.h"
#include "lunar_table.h"
#include "sexagenary.h"
#include "signs.h"
#include "solar_terms.h"

using namespace quor;

#if defined(__SANITIZE_ADDRESS__)
#define EXPORTCHECK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EXPORTCHECK_ASAN 1
#endif
#endif

#ifdef EXPORTCHECK_ASAN
#include <sanitizer/asan_interface.h>

#endif

namespace exportcheck {
namespace {

// --- Guarded output buffers -------------------------------------------------

// Every output buffer sits between guard bytes holding a canary. Under
// AddressSanitizer the guards are also poisoned, so a stray write is reported
// where it happens; elsewhere the canary shows it after the call.
constexpr std::size_t kFrontGuard = 8;
constexpr std::size_t kBackGuard = 16;
constexpr unsigned char kCanary = 0xC3;
// Two fills, so that a text left unwritten or unterminated cannot pass by
// chance, and a second call that reads its own buffers answers differently.
constexpr unsigned char kFirstFill = 0xA5;
constexpr unsigned char kSecondFill = 0x5A;

template <std::size_t Size>
class Guarded {
public:
    static constexpr std::size_t kSize = Size;

    Guarded() = default;
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    ~Guarded() { unpoison(); }

    // Canaries around, `fill` inside, guards poisoned: ready for one call.
    void arm(unsigned char fill) {
        std::memset(bytes_, kCanary, sizeof bytes_);
        std::memset(bytes_ + kFrontGuard, fill, Size);
#ifdef EXPORTCHECK_ASAN
        ASAN_POISON_MEMORY_REGION(bytes_, kFrontGuard);
        ASAN_POISON_MEMORY_REGION(bytes_ + kFrontGuard + Size, sizeof bytes_ - kFrontGuard - Size);
#endif
    }
    // After the call: the guards may be read again.
    void disarm() { unpoison(); }

    unsigned char* data() { return bytes_ + kFrontGuard; }
    const unsigned char* data() const { return bytes_ + kFrontGuard; }
    char* chars() { return reinterpret_cast<char*>(data()); }
    std::int32_t* int32() { return reinterpret_cast<std::int32_t*>(data()); }

    bool guardsIntact() const {
        for (std::size_t i = 0; i < sizeof bytes_; ++i) {
            const bool inside = i >= kFrontGuard && i < kFrontGuard + Size;
            if (!inside && bytes_[i] != kCanary) return false;
        }
        return true;
    }

private:
    void unpoison() {
#ifdef EXPORTCHECK_ASAN
        ASAN_UNPOISON_MEMORY_REGION(bytes_, sizeof bytes_);
#endif
    }

    // Whole 8-byte granules, so that the poisoned back guard starts exactly
    // where the buffer ends.
    alignas(8) unsigned char bytes_[(kFrontGuard + Size + kBackGuard + 7) / 8 * 8];
};

using Int32Out = Guarded<sizeof(std::int32_t)>;
using FlagOut = Guarded<1>;

// The number an output holds: a flag's one byte or a signed 32-bit number.
template <std::size_t Size>
std::int32_t valueOf(const Guarded<Size>& out) {
    static_assert(Size == 1 || Size == sizeof(std::int32_t));
    if constexpr (Size == 1) {
        return out.data()[0];
    } else {
        std::int32_t value;
        std::memcpy(&value, out.data(), sizeof value);
        return value;
    }
}

// --- What the checks report ---------------------------------------------------

struct Input {
    const char* function;
    std::int32_t year, month, day, hour, minute;
};

[[noreturn]] void fail(const Input& in, const char* buffer, const char* problem) {
    std::fprintf(stderr, "%s(year=%" PRId32 ", month=%" PRId32 ", day=%" PRId32, in.function, in.year, in.month,
                 in.day);
    if (std::strcmp(in.function, "QuorHoroscope") == 0) {
        std::fprintf(stderr, ", hour=%" PRId32 ", minute=%" PRId32, in.hour, in.minute);
    }
    std::fprintf(stderr, "): %s: %s\n", buffer, problem);
    std::abort();
}

// The text of a buffer; it must end with a NUL inside the buffer.
template <std::size_t Size>
std::string_view textOf(const Input& in, const char* name, const Guarded<Size>& out) {
    const void* nul = std::memchr(out.data(), '\0', Size);
    if (nul == nullptr) fail(in, name, "no NUL within the documented size");
    return std::string_view(reinterpret_cast<const char*>(out.data()),
                            static_cast<const unsigned char*>(nul) - out.data());
}

// The same text in two answers to one input.
template <std::size_t Size>
void checkSameText(const Input& in, const char* name, const Guarded<Size>& first, const Guarded<Size>& second) {
    if (textOf(in, name, first) != textOf(in, name, second)) fail(in, name, "differs between two calls");
}

// Position of `text` among the NUL-terminated entries of a table, -1 if absent.
template <std::size_t Count>
int indexIn(const text::Name (&table)[Count], std::string_view text, std::size_t count = Count) {
    for (std::size_t i = 0; i < count && i < Count; ++i) {
        if (text == table[i].gbk) return static_cast<int>(i);
    }
    return -1;
}

// --- The served domains -------------------------------------------------------

bool inServedRange(std::int64_t year, std::int32_t month, std::int32_t day) {
    const auto date = std::make_tuple(year, month, day);
    return std::make_tuple(std::int64_t{QUOR_FIRST_YEAR}, QUOR_FIRST_MONTH, QUOR_FIRST_DAY) <= date &&
           date <= std::make_tuple(std::int64_t{QUOR_LAST_YEAR}, QUOR_LAST_MONTH, QUOR_LAST_DAY);
}

// --- QuorCalendar ------------------------------------------------------------

struct CalendarAnswer {
    Guarded<QUOR_WEEKDAY_TEXT_SIZE> weekday;
    Int32Out lunarYear, lunarMonth, lunarDay;
    Guarded<QUOR_CYCLICAL_NAME_SIZE> yearName, monthName, dayName;
    Guarded<QUOR_ANIMAL_NAME_SIZE> animal;
    Guarded<QUOR_LUNAR_FESTIVAL_SIZE> lunarFestival;
    Guarded<QUOR_FESTIVAL_TEXT_SIZE> festival;
    Guarded<QUOR_SOLAR_TERM_SIZE> solarTerm;
    FlagOut yearIsLeap, monthIsLeap;
    Int32Out leapMonthOfYear, lunarMonthLength;

    template <typename Visit>
    void eachText(Visit visit) {
        visit("weekdayText", weekday);
        visit("yearName", yearName);
        visit("monthName", monthName);
        visit("dayName", dayName);
        visit("animalName", animal);
        visit("lunarFestivalText", lunarFestival);
        visit("festivalText", festival);
        visit("solarTermText", solarTerm);
    }
    template <typename Visit>
    void eachNumber(Visit visit) {
        visit("lunarYear", lunarYear);
        visit("lunarMonth", lunarMonth);
        visit("lunarDay", lunarDay);
        visit("leapMonthOfYear", leapMonthOfYear);
        visit("lunarMonthLength", lunarMonthLength);
        visit("yearIsLeap", yearIsLeap);
        visit("monthIsLeap", monthIsLeap);
    }
    template <typename Visit>
    void eachBuffer(Visit visit) {
        eachText(visit);
        eachNumber(visit);
    }

    void fetch(const Input& in, unsigned char fill) {
        eachBuffer([fill](const char*, auto& out) { out.arm(fill); });
        QuorCalendar(in.year, in.month, in.day, weekday.chars(), lunarYear.int32(), lunarMonth.int32(),
                     lunarDay.int32(), yearName.chars(), monthName.chars(), dayName.chars(), animal.chars(),
                     lunarFestival.chars(), festival.chars(), solarTerm.chars(), yearIsLeap.data(),
                     monthIsLeap.data(), leapMonthOfYear.int32(), lunarMonthLength.int32());
        eachBuffer([&in](const char* name, auto& out) {
            out.disarm();
            if (!out.guardsIntact()) fail(in, name, "written outside its documented size");
        });
    }
};

void expectInRange(const Input& in, const char* name, std::int32_t value, std::int32_t low, std::int32_t high) {
    if (value < low || value > high) fail(in, name, "out of its documented range");
}

// A stem-branch name: one of the ten stems followed by one of the twelve branches.
bool isCyclicalName(std::string_view text) {
    constexpr std::size_t kCharBytes = 2;
    return text.size() == 2 * kCharBytes && indexIn(sexagenary::kStems, text.substr(0, kCharBytes)) >= 0 &&
           indexIn(sexagenary::kBranches, text.substr(kCharBytes)) >= 0;
}

// A lunar festival text is the name of one of the lunar festivals.
bool isLunarFestivalName(std::string_view text) {
    for (const festivals::LunarFestival& festival : festivals::kLunarFestivals) {
        if (text == festival.name.gbk) return true;
    }
    return false;
}

void checkEmptyCalendar(const Input& in, CalendarAnswer& answer) {
    answer.eachText([&in](const char* name, auto& out) {
        if (!textOf(in, name, out).empty()) fail(in, name, "not empty outside the served range");
    });
    answer.eachNumber([&in](const char* name, auto& out) {
        if (valueOf(out) != 0) fail(in, name, "not 0 outside the served range");
    });
}

void checkServedCalendar(const Input& in, CalendarAnswer& answer) {
    constexpr int kDaysPerWeek = 7;
    const int weekday = indexIn(kWeekdayNames, textOf(in, "weekdayText", answer.weekday), kDaysPerWeek);
    if (weekday < 0) fail(in, "weekdayText", "not a weekday character");
    if (!isCyclicalName(textOf(in, "yearName", answer.yearName))) fail(in, "yearName", "not a stem-branch name");
    if (!isCyclicalName(textOf(in, "monthName", answer.monthName))) fail(in, "monthName", "not a stem-branch name");
    if (!isCyclicalName(textOf(in, "dayName", answer.dayName))) fail(in, "dayName", "not a stem-branch name");
    if (indexIn(sexagenary::kAnimals, textOf(in, "animalName", answer.animal)) < 0) {
        fail(in, "animalName", "not one of the twelve animals");
    }
    const std::string_view term = textOf(in, "solarTermText", answer.solarTerm);
    if (!term.empty() && indexIn(solarterms::kTermNames, term) < 0) fail(in, "solarTermText", "not a term name");
    const std::string_view lunarFestival = textOf(in, "lunarFestivalText", answer.lunarFestival);
    if (!lunarFestival.empty() && !isLunarFestivalName(lunarFestival)) {
        fail(in, "lunarFestivalText", "not a lunar festival name");
    }
    const std::string_view festival = textOf(in, "festivalText", answer.festival);
    if (!festival.empty() && festival.back() != ' ') fail(in, "festivalText", "a piece without its blank");

    // The lunar year begins in January or February, so it is the Gregorian
    // year or the one before.
    const std::int32_t lunarYear = valueOf(answer.lunarYear);
    expectInRange(in, "lunarYear", lunarYear, lunar::kOfficialFirstYear, lunar::kOfficialLastYear);
    expectInRange(in, "lunarYear", lunarYear, in.year - 1, in.year);
    const std::int32_t lunarMonth = valueOf(answer.lunarMonth);
    expectInRange(in, "lunarMonth", lunarMonth, 1, 12);
    expectInRange(in, "lunarDay", valueOf(answer.lunarDay), 1, 30);
    expectInRange(in, "leapMonthOfYear", valueOf(answer.leapMonthOfYear), 0, 12);
    expectInRange(in, "lunarMonthLength", valueOf(answer.lunarMonthLength), 29, 30);

    const std::int32_t yearIsLeap = valueOf(answer.yearIsLeap);
    const std::int32_t monthIsLeap = valueOf(answer.monthIsLeap);
    if (yearIsLeap > 1) fail(in, "yearIsLeap", "neither 0 nor 1");
    if (monthIsLeap > 1) fail(in, "monthIsLeap", "neither 0 nor 1");
    if ((yearIsLeap == 1) != gregorian::isLeapYear(in.year)) fail(in, "yearIsLeap", "wrong for the Gregorian year");
    // Inside a leap month of the lunar year that begins in this Gregorian
    // year, that year's leap month is the month the date lies in.
    if (monthIsLeap == 1 && lunarYear == in.year && valueOf(answer.leapMonthOfYear) != lunarMonth) {
        fail(in, "leapMonthOfYear", "differs from the leap month the date lies in");
    }
}

// Same input, same answer: every text up to its NUL, every number and flag.
void checkSameCalendar(const Input& in, CalendarAnswer& first, CalendarAnswer& second) {
    checkSameText(in, "weekdayText", first.weekday, second.weekday);
    checkSameText(in, "yearName", first.yearName, second.yearName);
    checkSameText(in, "monthName", first.monthName, second.monthName);
    checkSameText(in, "dayName", first.dayName, second.dayName);
    checkSameText(in, "animalName", first.animal, second.animal);
    checkSameText(in, "lunarFestivalText", first.lunarFestival, second.lunarFestival);
    checkSameText(in, "festivalText", first.festival, second.festival);
    checkSameText(in, "solarTermText", first.solarTerm, second.solarTerm);
    const auto sameBytes = [&in](const char* name, auto& a, auto& b) {
        if (std::memcmp(a.data(), b.data(), a.kSize) != 0) fail(in, name, "differs between two calls");
    };
    sameBytes("lunarYear", first.lunarYear, second.lunarYear);
    sameBytes("lunarMonth", first.lunarMonth, second.lunarMonth);
    sameBytes("lunarDay", first.lunarDay, second.lunarDay);
    sameBytes("leapMonthOfYear", first.leapMonthOfYear, second.leapMonthOfYear);
    sameBytes("lunarMonthLength", first.lunarMonthLength, second.lunarMonthLength);
    sameBytes("yearIsLeap", first.yearIsLeap, second.yearIsLeap);
    sameBytes("monthIsLeap", first.monthIsLeap, second.monthIsLeap);
}

// --- QuorHoroscope -----------------------------------------------------------

struct HoroscopeAnswer {
    Guarded<QUOR_SIGN_CN_SIZE> sunCn;
    Guarded<QUOR_SIGN_EN_SIZE> sunEn;
    Guarded<QUOR_SIGN_CN_SIZE> moonCn;
    Guarded<QUOR_SIGN_EN_SIZE> moonEn;

    template <typename Visit>
    void eachBuffer(Visit visit) {
        visit("sunSignCn", sunCn);
        visit("sunSignEn", sunEn);
        visit("moonSignCn", moonCn);
        visit("moonSignEn", moonEn);
    }

    void fetch(const Input& in, unsigned char fill) {
        eachBuffer([fill](const char*, auto& out) { out.arm(fill); });
        QuorHoroscope(in.year, in.month, in.day, in.hour, in.minute, sunCn.chars(), sunEn.chars(), moonCn.chars(),
                      moonEn.chars());
        eachBuffer([&in](const char* name, auto& out) {
            out.disarm();
            if (!out.guardsIntact()) fail(in, name, "written outside its documented size");
        });
    }
};

// The Chinese and the English name of one and the same sign.
void checkSignPair(const Input& in, const char* which, std::string_view cn, std::string_view en) {
    int cnIndex = -1, enIndex = -1;
    for (int i = 0; i < signs::kSignCount; ++i) {
        if (cn == signs::kSigns[i].chinese.gbk) cnIndex = i;
        if (en == signs::kSigns[i].english) enIndex = i;
    }
    if (cnIndex < 0 || enIndex < 0) fail(in, which, "not a sign name");
    if (cnIndex != enIndex) fail(in, which, "Chinese and English names of different signs");
}

}  // namespace

// --- The entry points ---------------------------------------------------------

std::int32_t daysInMonth(std::int32_t year, std::int32_t month) {
    return month < 1 || month > 12 ? 0 : gregorian::monthLength(year, month);
}

bool isServedRealDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= gregorian::monthLength(year, month) &&
           inServedRange(year, month, day);
}

bool isServedCountedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    constexpr std::int32_t kLongestMonth = 31;
    if (month < 1 || month > 12 || day < 1 || day > kLongestMonth) return false;
    std::int64_t countedYear = year;
    std::int32_t countedMonth = month;
    std::int32_t countedDay = day;
    const std::int32_t length = gregorian::monthLength(year, month);
    if (countedDay > length) {  // at most three days past the end: into the next month
        countedDay -= length;
        if (++countedMonth > 12) {
            countedMonth = 1;
            ++countedYear;
        }
    }
    return inServedRange(countedYear, countedMonth, countedDay);
}

void checkCalendar(std::int32_t year, std::int32_t month, std::int32_t day) {
    const Input in{"QuorCalendar", year, month, day, 0, 0};
    CalendarAnswer first;
    CalendarAnswer second;
    first.fetch(in, kFirstFill);
    second.fetch(in, kSecondFill);
    if (isServedRealDate(year, month, day)) {
        checkServedCalendar(in, first);
    } else {
        checkEmptyCalendar(in, first);
    }
    checkSameCalendar(in, first, second);
}

void checkHoroscope(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                    std::int32_t minute) {
    const Input in{"QuorHoroscope", year, month, day, hour, minute};
    HoroscopeAnswer first;
    HoroscopeAnswer second;
    first.fetch(in, kFirstFill);
    second.fetch(in, kSecondFill);
    first.eachBuffer([&in](const char* name, auto& out) { textOf(in, name, out); });
    if (isServedCountedDate(year, month, day)) {
        checkSignPair(in, "sun sign", textOf(in, "sunSignCn", first.sunCn), textOf(in, "sunSignEn", first.sunEn));
        checkSignPair(in, "moon sign", textOf(in, "moonSignCn", first.moonCn),
                      textOf(in, "moonSignEn", first.moonEn));
    } else {
        first.eachBuffer([&in](const char* name, auto& out) {
            if (!textOf(in, name, out).empty()) fail(in, name, "not empty outside the served range");
        });
    }
    checkSameText(in, "sunSignCn", first.sunCn, second.sunCn);
    checkSameText(in, "sunSignEn", first.sunEn, second.sunEn);
    checkSameText(in, "moonSignCn", first.moonCn, second.moonCn);
    checkSameText(in, "moonSignEn", first.moonEn, second.moonEn);
}

}  // namespace exportcheck
