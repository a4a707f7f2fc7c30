/*
 * The calendar's names for every reader: Simplified Chinese (the default),
 * Traditional Chinese as Hong Kong and Taiwan calendars print it, English in
 * common usage, and Hanyu Pinyin with tone marks. A name is asked for by its
 * kind, its index in that kind and a language; the answer is UTF-8 text in
 * the library's static tables, NUL-terminated, valid for the life of the
 * program. Nothing allocates, throws or keeps state.
 *
 * Kinds and their indices (QUOR_NAME_*), one per line.
 *  LUNAR_MONTH     0 .. 23: 正月 .. 腊月 (month - 1), then 闰正月 .. 闰腊月 (month + 11)
 *  LUNAR_DAY       1 .. 30: 初一 .. 三十
 *  MONTH_SIZE      0 小月 (29 days), 1 大月 (30 days)
 *  SOLAR_TERM      0 .. 23: 小寒 .. 冬至 (立春 is 2)
 *  ANIMAL          0 .. 11: 鼠 .. 猪
 *  STEM            0 .. 9:  甲 .. 癸
 *  BRANCH          0 .. 11: 子 .. 亥
 *  CYCLE           0 .. 59: 甲子 .. 癸亥
 *  WEEKDAY         0 .. 6:  星期日 .. 星期六
 *  SIGN            0 .. 11: 白羊座 (Aries) .. 双鱼座 (Pisces)
 *  DAY_KIND        QUOR_DAY_WORKING_DAY .. QUOR_DAY_MAKE_UP_WORKDAY (quor/holidays.h)
 *  FU              1 初伏, 2 中伏, 3 末伏
 *  NINE            1 .. 9:  一九 .. 九九
 *  SHE_DAY         1 春社, 2 秋社
 *  PLUM_RAIN       1 入梅, 2 出梅
 *  PENTAD          0 .. 71: the 72 候, 雁北乡 .. 水泉动
 *  PENTAD_ORDINAL  0 初候, 1 二候, 2 三候
 * Festival names will come with the festival table, keyed by its stable
 * identifiers, as a kind of their own.
 *
 * Stable identifiers (QuorNameIdentifier) are ASCII for programs to match
 * on: solar terms (lichun, yushui .. dahan), animals (rat .. pig), stems (jia ..),
 * branches (zi ..), the cycle (jiazi ..), weekdays (sunday ..), signs (aries
 * ..), day kinds (working_day ..), 三伏 (chufu ..), 社日 and 入梅/出梅.
 *
 * English names are labels in title case (Start of Spring, Leap Fourth Month),
 * the 72 候 sentences in sentence case (Hawks turn into doves).
 * Pinyin follows the 汉语拼音方案 and the orthography of GB/T 16159-2012:
 * each name one word (phrases as words separated by spaces), tone marks on
 * the syllables as the dictionary gives them, an apostrophe before a syllable
 * beginning with a, o or e inside a word (chū'èr, xīngqī'èr), and a capital
 * letter only on proper names: the solar terms (Lìchūn) and the signs
 * (Báiyángzuò). Months, days, animals, stems and the other common nouns are
 * lowercase (zhēngyuè, chūyī, shǔ); the 72 候, classical sentences, are
 * written a syllable at a time (yàn běi xiāng). A surface capitalises a name
 * that starts a sentence.
 *
 * The name of 驚蟄 for a reader whose locale is zh_TW, in C++:
 *
 *   #include <quor/names.h>
 *   const quor::LanguageOfTag tag = quor::languageOfTag("zh_TW");
 *   if (tag.language) std::cout << quor::termName(4, *tag.language) << '\n';
 *   else std::cerr << tag.error << '\n';
 */
#ifndef QUOR_NAMES_H
#define QUOR_NAMES_H

#include <stdint.h>

#include "Calendar.h"

#define QUOR_LANGUAGE_ZH_HANS 0 /* Simplified Chinese, the default */
#define QUOR_LANGUAGE_ZH_HANT 1 /* Traditional Chinese */
#define QUOR_LANGUAGE_EN 2      /* English */
#define QUOR_LANGUAGE_PINYIN 3  /* Hanyu Pinyin with tone marks */

#define QUOR_NAME_LUNAR_MONTH 0
#define QUOR_NAME_LUNAR_DAY 1
#define QUOR_NAME_MONTH_SIZE 2
#define QUOR_NAME_SOLAR_TERM 3
#define QUOR_NAME_ANIMAL 4
#define QUOR_NAME_STEM 5
#define QUOR_NAME_BRANCH 6
#define QUOR_NAME_CYCLE 7
#define QUOR_NAME_WEEKDAY 8
#define QUOR_NAME_SIGN 9
#define QUOR_NAME_DAY_KIND 10
#define QUOR_NAME_FU 11
#define QUOR_NAME_NINE 12
#define QUOR_NAME_SHE_DAY 13
#define QUOR_NAME_PLUM_RAIN 14
#define QUOR_NAME_PENTAD 15
#define QUOR_NAME_PENTAD_ORDINAL 16
#define QUOR_NAME_KIND_COUNT 17

#ifdef __cplusplus
extern "C" {
#endif

/* The name of index `index` of kind `kind` in `language` (QUOR_LANGUAGE_*);
 * NULL for a kind, index or language outside its range. */
QUOR_API const char* QUOR_CALL QuorName(int32_t kind, int32_t index, int32_t language) QUOR_NOEXCEPT;

/* The stable ASCII identifier of index `index` of kind `kind` ("lichun");
 * NULL for a kind or index outside its range, and for the kinds whose number
 * is their identifier (lunar months and days, month sizes, 数九, the 候). */
QUOR_API const char* QUOR_CALL QuorNameIdentifier(int32_t kind, int32_t index) QUOR_NOEXCEPT;

/* The language of a BCP 47 tag: zh-Hans, zh-CN, zh-SG and zh (Simplified),
 * zh-Hant, zh-TW, zh-HK and zh-MO (Traditional), en and en-* (English),
 * zh-Latn-pinyin and pinyin (Hanyu Pinyin); letters in any case, '_' taken
 * for '-' as POSIX locales write it (zh_TW). -1 for any other tag, with
 * *error (when error is not NULL) set to a static text saying why; *error is
 * NULL on success. */
QUOR_API int32_t QUOR_CALL QuorLanguageOfTag(const char* tag, const char** error) QUOR_NOEXCEPT;

#ifdef __cplusplus
}

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#ifndef QUOR_CXX_API
#if defined(CALENDAR_BUILDING_LIBRARY) && !defined(_WIN32)
#define QUOR_CXX_API __attribute__((visibility("default")))
#else
#define QUOR_CXX_API
#endif
#endif

namespace quor {

// The languages a name is written in, SimplifiedChinese the default.
enum class Language : std::uint8_t { SimplifiedChinese, TraditionalChinese, English, Pinyin };
inline constexpr std::size_t kLanguageCount = 4;

// The kinds of names, numbered as QUOR_NAME_* (the header's opening comment
// gives each kind's indices).
enum class NameKind : std::int32_t {
    LunarMonth, LunarDay, MonthSize, SolarTerm, Animal, Stem, Branch, Cycle, Weekday, Sign,
    DayKind, Fu, Nine, SheDay, PlumRain, Pentad, PentadOrdinal,
};
inline constexpr std::size_t kNameKindCount = 17;

// A language tag's language, or the reason it has none (a static text).
struct LanguageOfTag {
    std::optional<Language> language;
    std::string_view error;
};

// The language of a BCP 47 tag, as QuorLanguageOfTag reads it.
QUOR_CXX_API LanguageOfTag languageOfTag(std::string_view tag) noexcept;

// The tag that names a language: "zh-Hans", "zh-Hant", "en", "zh-Latn-pinyin".
QUOR_CXX_API std::string_view languageTag(Language language) noexcept;

// The name of index `index` of a kind in a language ("" where QuorName gives NULL).
QUOR_CXX_API std::string_view name(NameKind kind, std::int32_t index,
                                   Language language = Language::SimplifiedChinese) noexcept;

// The stable identifier of index `index` of a kind ("" where QuorNameIdentifier gives NULL),
// and the index an identifier names.
QUOR_CXX_API std::string_view identifier(NameKind kind, std::int32_t index) noexcept;
QUOR_CXX_API std::optional<std::int32_t> indexOfIdentifier(NameKind kind, std::string_view identifier) noexcept;

// Solar term [0, 23] (小寒 .. 冬至); lunar month [1, 12], leap or not; lunar day [1, 30].
inline std::string_view termName(std::int32_t term, Language language = Language::SimplifiedChinese) noexcept {
    return name(NameKind::SolarTerm, term, language);
}
inline std::string_view lunarMonthName(std::int32_t month, bool leap,
                                       Language language = Language::SimplifiedChinese) noexcept {
    if (month < 1 || month > 12) return {};
    return name(NameKind::LunarMonth, month - 1 + (leap ? 12 : 0), language);
}
inline std::string_view lunarDayName(std::int32_t day, Language language = Language::SimplifiedChinese) noexcept {
    return name(NameKind::LunarDay, day, language);
}

}  // namespace quor

#endif /* __cplusplus */

#endif /* QUOR_NAMES_H */
