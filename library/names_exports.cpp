// The C boundary of the names: checks the numbers, asks quor::name, hands
// out the static text (every name ends with a NUL in its table).
#include <cstddef>
#include <cstring>
#include <string_view>

#include "quor/names.h"
#include "quor/holidays.h"
#include "holiday_schedule.h"

using namespace quor;

static_assert(QUOR_LANGUAGE_ZH_HANS == static_cast<int>(Language::SimplifiedChinese) &&
              QUOR_LANGUAGE_ZH_HANT == static_cast<int>(Language::TraditionalChinese) &&
              QUOR_LANGUAGE_EN == static_cast<int>(Language::English) &&
              QUOR_LANGUAGE_PINYIN == static_cast<int>(Language::Pinyin) && kLanguageCount == 4);
static_assert(QUOR_NAME_LUNAR_MONTH == static_cast<int>(NameKind::LunarMonth) &&
              QUOR_NAME_LUNAR_DAY == static_cast<int>(NameKind::LunarDay) &&
              QUOR_NAME_MONTH_SIZE == static_cast<int>(NameKind::MonthSize) &&
              QUOR_NAME_SOLAR_TERM == static_cast<int>(NameKind::SolarTerm) &&
              QUOR_NAME_ANIMAL == static_cast<int>(NameKind::Animal) &&
              QUOR_NAME_STEM == static_cast<int>(NameKind::Stem) &&
              QUOR_NAME_BRANCH == static_cast<int>(NameKind::Branch) &&
              QUOR_NAME_CYCLE == static_cast<int>(NameKind::Cycle) &&
              QUOR_NAME_WEEKDAY == static_cast<int>(NameKind::Weekday) &&
              QUOR_NAME_SIGN == static_cast<int>(NameKind::Sign) &&
              QUOR_NAME_DAY_KIND == static_cast<int>(NameKind::DayKind) &&
              QUOR_NAME_FU == static_cast<int>(NameKind::Fu) && QUOR_NAME_NINE == static_cast<int>(NameKind::Nine) &&
              QUOR_NAME_SHE_DAY == static_cast<int>(NameKind::SheDay) &&
              QUOR_NAME_PLUM_RAIN == static_cast<int>(NameKind::PlumRain) &&
              QUOR_NAME_PENTAD == static_cast<int>(NameKind::Pentad) &&
              QUOR_NAME_PENTAD_ORDINAL == static_cast<int>(NameKind::PentadOrdinal) &&
              QUOR_NAME_KIND_COUNT == kNameKindCount);
static_assert(QUOR_DAY_WORKING_DAY == static_cast<int>(holidays::DayKind::WorkingDay) &&
              QUOR_DAY_MAKE_UP_WORKDAY == static_cast<int>(holidays::DayKind::MakeUpWorkday));

namespace {

bool isKind(int32_t kind) { return kind >= 0 && kind < static_cast<int32_t>(kNameKindCount); }

const char* textOrNull(std::string_view text) { return text.empty() ? nullptr : text.data(); }

}  // namespace

extern "C" {

QUOR_API const char* QUOR_CALL QuorName(int32_t kind, int32_t index, int32_t language) QUOR_NOEXCEPT {
    if (!isKind(kind) || language < 0 || language >= static_cast<int32_t>(kLanguageCount)) return nullptr;
    return textOrNull(name(static_cast<NameKind>(kind), index, static_cast<Language>(language)));
}

QUOR_API const char* QUOR_CALL QuorNameIdentifier(int32_t kind, int32_t index) QUOR_NOEXCEPT {
    if (!isKind(kind)) return nullptr;
    return textOrNull(identifier(static_cast<NameKind>(kind), index));
}

QUOR_API int32_t QUOR_CALL QuorLanguageOfTag(const char* tag, const char** error) QUOR_NOEXCEPT {
    if (error != nullptr) *error = nullptr;
    if (tag == nullptr) {
        if (error != nullptr) *error = "no language tag (NULL)";
        return -1;
    }
    const LanguageOfTag answer = languageOfTag(std::string_view(tag, std::strlen(tag)));
    if (!answer.language) {
        if (error != nullptr) *error = answer.error.data();  // a static text with its NUL
        return -1;
    }
    return static_cast<int32_t>(*answer.language);
}

}  // extern "C"
