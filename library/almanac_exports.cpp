// The almanac's C boundary: checks, computes with almanac::dayAlmanac, writes.
#include <cstddef>
#include <cstring>
#include <optional>

#include "almanac.h"
#include "quor/almanac.h"
#include "sexagenary.h"

using namespace quor;

// The layouts the header promises, on every platform.
static_assert(sizeof(QuorAlmanacHour) == 44 && offsetof(QuorAlmanacHour, naYin) == 12 &&
              offsetof(QuorAlmanacHour, name) == 16 && offsetof(QuorAlmanacHour, spiritName) == 24 &&
              offsetof(QuorAlmanacHour, naYinName) == 32);
static_assert(sizeof(QuorAlmanacDay) == 840 && offsetof(QuorAlmanacDay, officer) == 12 &&
              offsetof(QuorAlmanacDay, mansion) == 24 && offsetof(QuorAlmanacDay, clash) == 32 &&
              offsetof(QuorAlmanacDay, sha) == 36 && offsetof(QuorAlmanacDay, joyGod) == 40 &&
              offsetof(QuorAlmanacDay, yinNoble) == 56 && offsetof(QuorAlmanacDay, yearStar) == 60 &&
              offsetof(QuorAlmanacDay, dayStar) == 68 && offsetof(QuorAlmanacDay, yearName) == 72 &&
              offsetof(QuorAlmanacDay, officerName) == 96 && offsetof(QuorAlmanacDay, spiritName) == 100 &&
              offsetof(QuorAlmanacDay, mansionName) == 108 && offsetof(QuorAlmanacDay, clashName) == 116 &&
              offsetof(QuorAlmanacDay, shaName) == 128 && offsetof(QuorAlmanacDay, pengZuStem) == 136 &&
              offsetof(QuorAlmanacDay, pengZuBranch) == 164 && offsetof(QuorAlmanacDay, yearNaYin) == 192 &&
              offsetof(QuorAlmanacDay, fetusSpirit) == 228 && offsetof(QuorAlmanacDay, joyGodName) == 248 &&
              offsetof(QuorAlmanacDay, yearStarName) == 288 && offsetof(QuorAlmanacDay, hours) == 312);
static_assert(QUOR_NORTH == almanac::tables::kNorth && QUOR_NORTH_EAST == almanac::tables::kNorthEast &&
              QUOR_EAST == almanac::tables::kEast && QUOR_SOUTH_EAST == almanac::tables::kSouthEast &&
              QUOR_SOUTH == almanac::tables::kSouth && QUOR_SOUTH_WEST == almanac::tables::kSouthWest &&
              QUOR_WEST == almanac::tables::kWest && QUOR_NORTH_WEST == almanac::tables::kNorthWest);
static_assert(QUOR_FORTUNE_BY_VERSE == static_cast<int>(almanac::FortuneSchool::Verse) &&
              QUOR_FORTUNE_BY_STEM_PAIRS == static_cast<int>(almanac::FortuneSchool::StemPairs));

namespace {

// Every text of a table fits the array it is written to, with its NUL.
constexpr std::size_t lengthOf(const char* text) {
    std::size_t size = 0;
    while (text[size] != '\0') ++size;
    return size;
}
template <typename Table, typename Text>
constexpr bool fitsIn(const Table& table, Text text, std::size_t size) {
    for (const auto& entry : table) {
        if (lengthOf(text(entry)) >= size) return false;
    }
    return true;
}
constexpr auto plain = [](const char* text) { return text; };
namespace t = almanac::tables;
static_assert(fitsIn(t::kOfficers, plain, sizeof(QuorAlmanacDay::officerName)));
static_assert(fitsIn(t::kSpirits, [](const t::Spirit& s) { return s.name; }, sizeof(QuorAlmanacDay::spiritName)));
static_assert(fitsIn(t::kSpirits, [](const t::Spirit& s) { return s.name; }, sizeof(QuorAlmanacHour::spiritName)));
static_assert(fitsIn(t::kMansions, [](const t::Mansion& m) { return m.name; }, sizeof(QuorAlmanacDay::mansionName)));
static_assert(fitsIn(t::kMansions, [](const t::Mansion& m) { return m.luminary; },
                     sizeof(QuorAlmanacDay::mansionLuminary)));
static_assert(fitsIn(t::kDirectionNames, plain, sizeof(QuorAlmanacDay::shaName)));
static_assert(fitsIn(t::kPengZuStems, plain, sizeof(QuorAlmanacDay::pengZuStem)));
static_assert(fitsIn(t::kPengZuBranches, plain, sizeof(QuorAlmanacDay::pengZuBranch)));
static_assert(fitsIn(t::kNaYin, plain, sizeof(QuorAlmanacDay::yearNaYin)));
static_assert(fitsIn(t::kNaYin, plain, sizeof(QuorAlmanacHour::naYinName)));
static_assert(fitsIn(t::kFetusSpirit, plain, sizeof(QuorAlmanacDay::fetusSpirit)));
static_assert(fitsIn(t::kStars, plain, sizeof(QuorAlmanacDay::yearStarName)));
static_assert(sexagenary::kCyclicalNameSize == sizeof(QuorAlmanacDay::yearName) &&
              sexagenary::kCyclicalNameSize == sizeof(QuorAlmanacHour::name));
static_assert(fitsIn(sexagenary::kAnimals, [](const text::Name& n) { return n.utf8; },
                     sizeof(QuorAlmanacDay::clashAnimal)));

template <std::size_t Size>
void writeText(char (&buffer)[Size], const char* text) {
    std::memcpy(buffer, text, lengthOf(text) + 1);  // fits: checked above
}

void writeName(char (&buffer)[sexagenary::kCyclicalNameSize], std::int64_t cycle) {
    std::memcpy(buffer, sexagenary::cyclicalNameText<text::Encoding::Utf8>(cycle).data(), sexagenary::kCyclicalNameSize);
}

void writeDay(const almanac::Day& day, QuorAlmanacDay& out) {
    std::memset(&out, 0, sizeof out);
    out.year = day.date.year;
    out.month = day.date.month;
    out.day = day.date.day;
    out.officer = day.officer;
    out.spirit = day.spirit;
    out.isYellowPath = almanac::spiritOf(day.spirit).yellowPath;
    out.mansion = day.mansion;
    out.isMansionLucky = almanac::mansionOf(day).lucky;
    out.clash = day.clash;
    out.sha = day.sha;
    out.joyGod = day.joyGod;
    out.fortuneGod = day.fortuneGod;
    out.wealthGod = day.wealthGod;
    out.yangNoble = day.yangNoble;
    out.yinNoble = day.yinNoble;
    out.yearStar = day.yearStar;
    out.monthStar = day.monthStar;
    out.dayStar = day.dayStar;
    writeName(out.yearName, day.yearCycle);
    writeName(out.monthName, day.monthCycle);
    writeName(out.dayName, day.dayCycle);
    writeText(out.officerName, almanac::officerName(day));
    writeText(out.spiritName, almanac::spiritOf(day.spirit).name);
    writeText(out.mansionName, almanac::mansionOf(day).name);
    writeText(out.mansionLuminary, almanac::mansionOf(day).luminary);
    writeName(out.clashName, day.clash);
    writeText(out.clashAnimal, sexagenary::kAnimals[day.clash % 12].utf8);
    writeText(out.shaName, almanac::directionName(day.sha));
    writeText(out.pengZuStem, almanac::pengZuOfStem(day));
    writeText(out.pengZuBranch, almanac::pengZuOfBranch(day));
    writeText(out.yearNaYin, almanac::naYinName(day.yearNaYin));
    writeText(out.monthNaYin, almanac::naYinName(day.monthNaYin));
    writeText(out.dayNaYin, almanac::naYinName(day.dayNaYin));
    writeText(out.fetusSpirit, almanac::fetusSpirit(day));
    writeText(out.joyGodName, almanac::directionName(day.joyGod));
    writeText(out.fortuneGodName, almanac::directionName(day.fortuneGod));
    writeText(out.wealthGodName, almanac::directionName(day.wealthGod));
    writeText(out.yangNobleName, almanac::directionName(day.yangNoble));
    writeText(out.yinNobleName, almanac::directionName(day.yinNoble));
    writeText(out.yearStarName, almanac::starName(day.yearStar));
    writeText(out.monthStarName, almanac::starName(day.monthStar));
    writeText(out.dayStarName, almanac::starName(day.dayStar));
    for (std::size_t branch = 0; branch < day.hours.size(); ++branch) {
        const almanac::Hour& hour = day.hours[branch];
        QuorAlmanacHour& to = out.hours[branch];
        to.cycle = hour.cycle;
        to.spirit = hour.spirit;
        to.isYellowPath = almanac::spiritOf(hour.spirit).yellowPath;
        to.naYin = hour.naYin;
        writeName(to.name, hour.cycle);
        writeText(to.spiritName, almanac::spiritOf(hour.spirit).name);
        writeText(to.naYinName, almanac::naYinName(hour.naYin));
    }
}

}  // namespace

extern "C" QUOR_API int32_t QUOR_CALL QuorAlmanacReport(int32_t year, int32_t month, int32_t day,
                                                        int32_t fortuneSchool, QuorAlmanacDay* report) noexcept {
    if (report == nullptr ||
        (fortuneSchool != QUOR_FORTUNE_BY_VERSE && fortuneSchool != QUOR_FORTUNE_BY_STEM_PAIRS)) {
        return QUOR_TRUE_BAD_ARGUMENT;
    }
    const std::optional<almanac::Day> almanac =
        almanac::dayAlmanac(year, month, day, static_cast<almanac::FortuneSchool>(fortuneSchool));
    if (!almanac) return QUOR_TRUE_OUT_OF_RANGE;
    writeDay(*almanac, *report);
    return QUOR_TRUE_OK;
}
