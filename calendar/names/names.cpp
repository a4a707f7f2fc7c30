// The names of every kind in every language, gathered into one table of
// views: the Simplified column of each kind is the table that has always
// been its home (lunar_names.h, solar_terms.h, sexagenary.h, day_report.h,
// true_sign_names.h, the day kinds and the traditional marks), the other
// columns the tables of calendar/names in the same order. A lookup in any
// language is the same two indexings.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quor/names.h"

#include "day_report.h"
#include "english.h"
#include "holiday_schedule.h"
#include "identifiers.h"
#include "lunar_names.h"
#include "pinyin.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "traditional_chinese.h"
#include "traditional_marks.h"
#include "true_sign_names.h"

namespace quor {

namespace {

using std::string_view;

// One kind's names: indices first .. first + count - 1, a column of count
// names for each language (nullptr would mark a kind not written in that
// language; none is now), and the identifiers (nullptr for a kind numbered
// only).
struct KindNames {
    std::int32_t first;
    std::int32_t count;
    std::array<const string_view*, kLanguageCount> columns;
    const string_view* identifiers;
};

template <std::size_t Count>
constexpr std::array<string_view, Count> utf8Of(const text::Name (&names)[Count]) {
    std::array<string_view, Count> views{};
    for (std::size_t i = 0; i < Count; ++i) views[i] = names[i].utf8;
    return views;
}

template <std::size_t Count>
constexpr std::array<string_view, Count> viewsOfTexts(const char* const (&texts)[Count]) {
    std::array<string_view, Count> views{};
    for (std::size_t i = 0; i < Count; ++i) views[i] = texts[i];
    return views;
}

// The regular months, then the leap months: the order of lunar::kFullMonthNames.
constexpr std::array<string_view, 24> monthsThenLeapMonths(const std::array<string_view, 12>& months,
                                                           const std::array<string_view, 12>& leapMonths) {
    std::array<string_view, 24> all{};
    for (std::size_t i = 0; i < 12; ++i) {
        all[i] = months[i];
        all[12 + i] = leapMonths[i];
    }
    return all;
}

// Names a function of the Simplified home gives for codes first .. first + Count - 1.
template <std::size_t Count, class Code, class Function>
std::array<string_view, Count> namesFrom(Function function, std::int32_t first) {
    std::array<string_view, Count> views{};
    for (std::size_t i = 0; i < Count; ++i) views[i] = function(static_cast<Code>(first + static_cast<std::int32_t>(i)));
    return views;
}

// 星期日 .. 星期六, alike in both scripts.
constexpr std::string_view kWeekPrefix = "星期";
constexpr auto kWeekdayTexts = names::composeNames<16, 7>([](std::size_t i) {
    return std::pair{kWeekPrefix, string_view(kWeekdayNames[i].utf8)};
}, names::Joint::Plain);

constexpr auto kHansMonths = lunar::kFullMonthNameViews;
constexpr auto kHantMonths = monthsThenLeapMonths(names::hant::kMonths, names::hant::kLeapMonths);
constexpr auto kEnglishMonths = monthsThenLeapMonths(names::en::kMonths, names::en::kLeapMonths);
constexpr auto kPinyinMonths = monthsThenLeapMonths(names::pinyin::kMonths, names::pinyin::kLeapMonths);
constexpr auto kHansDays = viewsOfTexts(lunar::kDayNames);
constexpr auto kHansMonthSizes = viewsOfTexts(lunar::kMonthSizeNames);
constexpr auto kHansTerms = utf8Of(solarterms::kTermNames);
constexpr auto kHansAnimals = utf8Of(sexagenary::kAnimals);
constexpr auto kHansStems = utf8Of(sexagenary::kStems);
constexpr auto kHansBranches = utf8Of(sexagenary::kBranches);
constexpr auto kHansCycle = names::viewsOf(sexagenary::kCyclicalNameTexts<text::Encoding::Utf8>);
constexpr auto kHansWeekdays = names::viewsOf(kWeekdayTexts);
constexpr auto kSignNames = [] {
    std::array<std::array<string_view, 12>, 2> names{};  // Chinese, English
    for (std::size_t i = 0; i < 12; ++i) {
        names[0][i] = signs::kTrueSignNames[i].chinese;
        names[1][i] = signs::kTrueSignNames[i].english;
    }
    return names;
}();

// The Simplified names whose homes keep them behind functions, read once.
struct MarkNames {
    std::array<string_view, holidays::kDayKindCount> dayKinds;
    std::array<string_view, 3> fu;
    std::array<string_view, 9> nines;
    std::array<string_view, 2> sheDays, plumRains;
    std::array<string_view, 72> pentads;
    std::array<string_view, 3> pentadOrdinals;
};

// Built in place, once: the kinds point into the marks beside them.
struct Tables {
    Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    MarkNames markNames;
    std::array<KindNames, kNameKindCount> kinds;
};

Tables::Tables() : markNames{}, kinds{} {
    MarkNames& m = markNames;
    m.dayKinds = namesFrom<holidays::kDayKindCount, holidays::DayKind>(holidays::dayKindName, 0);
    m.fu = namesFrom<3, std::int32_t>(marks::fuName, 1);
    m.nines = namesFrom<9, std::int32_t>(marks::nineName, 1);
    m.sheDays = namesFrom<2, marks::SheDay>(marks::sheName, 1);
    m.plumRains = namesFrom<2, marks::PlumRain>(marks::plumRainName, 1);
    m.pentads = namesFrom<72, std::int32_t>(marks::pentadName, 0);
    m.pentadOrdinals = namesFrom<3, std::int32_t>(marks::pentadOrdinal, 0);

    namespace hant = names::hant;
    namespace en = names::en;
    namespace py = names::pinyin;
    namespace ids = names::ids;
    const auto kind = [&](NameKind k, std::int32_t first, std::int32_t count, std::array<const string_view*, 4> columns,
                          const string_view* identifiers) {
        kinds[static_cast<std::size_t>(k)] = {first, count, columns, identifiers};
    };
    // Each column holds `count` names (checked below, where the sizes meet).
    kind(NameKind::LunarMonth, 0, 24, {kHansMonths.data(), kHantMonths.data(), kEnglishMonths.data(), kPinyinMonths.data()},
         nullptr);
    kind(NameKind::LunarDay, 1, 30, {kHansDays.data(), kHansDays.data(), en::kDays.data(), py::kDays.data()}, nullptr);
    kind(NameKind::MonthSize, 0, 2,
         {kHansMonthSizes.data(), hant::kMonthSizes.data(), en::kMonthSizes.data(), py::kMonthSizes.data()}, nullptr);
    kind(NameKind::SolarTerm, 0, 24, {kHansTerms.data(), hant::kTerms.data(), en::kTerms.data(), py::kTerms.data()},
         ids::kTerms.data());
    kind(NameKind::Animal, 0, 12, {kHansAnimals.data(), hant::kAnimals.data(), en::kAnimals.data(), py::kAnimals.data()},
         ids::kAnimals.data());
    kind(NameKind::Stem, 0, 10, {kHansStems.data(), kHansStems.data(), en::kStems.data(), py::kStems.data()},
         ids::kStems.data());
    kind(NameKind::Branch, 0, 12, {kHansBranches.data(), kHansBranches.data(), en::kBranches.data(), py::kBranches.data()},
         ids::kBranches.data());
    kind(NameKind::Cycle, 0, 60, {kHansCycle.data(), kHansCycle.data(), en::kCycle.data(), py::kCycle.data()},
         ids::kCycle.data());
    kind(NameKind::Weekday, 0, 7, {kHansWeekdays.data(), kHansWeekdays.data(), en::kWeekdays.data(), py::kWeekdays.data()},
         ids::kWeekdays.data());
    kind(NameKind::Sign, 0, 12, {kSignNames[0].data(), hant::kSigns.data(), kSignNames[1].data(), py::kSigns.data()},
         ids::kSigns.data());
    kind(NameKind::DayKind, 0, 5, {m.dayKinds.data(), hant::kDayKinds.data(), en::kDayKinds.data(), py::kDayKinds.data()},
         ids::kDayKinds.data());
    kind(NameKind::Fu, 1, 3, {m.fu.data(), m.fu.data(), en::kFu.data(), py::kFu.data()}, ids::kFu.data());
    kind(NameKind::Nine, 1, 9, {m.nines.data(), m.nines.data(), en::kNines.data(), py::kNines.data()}, nullptr);
    kind(NameKind::SheDay, 1, 2, {m.sheDays.data(), m.sheDays.data(), en::kSheDays.data(), py::kSheDays.data()},
         ids::kSheDays.data());
    kind(NameKind::PlumRain, 1, 2, {m.plumRains.data(), m.plumRains.data(), en::kPlumRains.data(), py::kPlumRains.data()},
         ids::kPlumRains.data());
    kind(NameKind::Pentad, 0, 72, {m.pentads.data(), hant::kPentads.data(), en::kPentads.data(), py::kPentads.data()}, nullptr);
    kind(NameKind::PentadOrdinal, 0, 3,
         {m.pentadOrdinals.data(), m.pentadOrdinals.data(), en::kPentadOrdinals.data(), py::kPentadOrdinals.data()},
         nullptr);
}

// Where the sizes meet: every column of a kind as long as its Simplified home.
static_assert(std::size(lunar::kDayNames) == names::en::kDays.size() &&
              names::en::kDays.size() == names::pinyin::kDays.size());
static_assert(std::size(solarterms::kTermNames) == names::hant::kTerms.size() &&
              names::hant::kTerms.size() == names::en::kTerms.size() &&
              names::en::kTerms.size() == names::pinyin::kTerms.size() &&
              names::pinyin::kTerms.size() == names::ids::kTerms.size());
static_assert(std::size(sexagenary::kAnimals) == names::hant::kAnimals.size() &&
              names::hant::kAnimals.size() == names::en::kAnimals.size() &&
              names::en::kAnimals.size() == names::pinyin::kAnimals.size() &&
              names::pinyin::kAnimals.size() == names::ids::kAnimals.size());
static_assert(std::size(sexagenary::kStems) == names::en::kStems.size() &&
              names::en::kStems.size() == names::pinyin::kStems.size() &&
              names::pinyin::kStems.size() == names::ids::kStems.size());
static_assert(std::size(sexagenary::kBranches) == names::en::kBranches.size() &&
              names::en::kBranches.size() == names::pinyin::kBranches.size() &&
              names::pinyin::kBranches.size() == names::ids::kBranches.size());
static_assert(std::size(kWeekdayNames) == names::en::kWeekdays.size() &&
              names::en::kWeekdays.size() == names::pinyin::kWeekdays.size());
static_assert(std::size(signs::kTrueSignNames) == names::hant::kSigns.size() &&
              names::hant::kSigns.size() == names::pinyin::kSigns.size());
static_assert(holidays::kDayKindCount == names::hant::kDayKinds.size() &&
              names::hant::kDayKinds.size() == names::en::kDayKinds.size() &&
              names::en::kDayKinds.size() == names::pinyin::kDayKinds.size() &&
              names::pinyin::kDayKinds.size() == names::ids::kDayKinds.size());
static_assert(std::size(lunar::kMonthSizeNames) == names::hant::kMonthSizes.size());

const Tables& tables() {
    static const Tables built;
    return built;
}

const KindNames* kindNames(NameKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    return k < kNameKindCount ? &tables().kinds[k] : nullptr;
}

}  // namespace

std::string_view name(NameKind kind, std::int32_t index, Language language) noexcept {
    const KindNames* names = kindNames(kind);
    const auto l = static_cast<std::size_t>(language);
    if (names == nullptr || l >= kLanguageCount || index < names->first || index - names->first >= names->count) {
        return {};
    }
    const string_view* column = names->columns[l];
    return column == nullptr ? string_view{} : column[index - names->first];
}

std::string_view identifier(NameKind kind, std::int32_t index) noexcept {
    const KindNames* names = kindNames(kind);
    if (names == nullptr || names->identifiers == nullptr || index < names->first ||
        index - names->first >= names->count) {
        return {};
    }
    return names->identifiers[index - names->first];
}

std::optional<std::int32_t> indexOfIdentifier(NameKind kind, std::string_view id) noexcept {
    const KindNames* names = kindNames(kind);
    if (names == nullptr || names->identifiers == nullptr || id.empty()) return std::nullopt;
    for (std::int32_t i = 0; i < names->count; ++i) {
        if (names->identifiers[i] == id) return names->first + i;
    }
    return std::nullopt;
}

}  // namespace quor
