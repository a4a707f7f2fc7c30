// Which of the library's four languages a BCP 47 tag (RFC 5646) asks for.
// The tag is split into subtags; the language subtag decides, and for
// Chinese the script (Hans, Hant, Latn with the pinyin variant) or, without
// one, the region: Taiwan, Hong Kong and Macau read Traditional, every other
// region Simplified. A tag that names no language the library writes is
// refused with the reason, never read as the nearest one.
#include <array>
#include <cstddef>
#include <string_view>

#include "quor/names.h"

namespace quor {

namespace {

using std::string_view;

constexpr string_view kEmpty = "empty language tag";
constexpr string_view kMalformed = "malformed language tag: subtags are 1 to 8 letters or digits joined by '-'";
constexpr string_view kUnknownLanguage =
    "unknown language: the names are in zh-Hans, zh-Hant, en and pinyin (zh-Latn-pinyin)";
constexpr string_view kUnknownScript = "unknown script for Chinese: write zh-Hans, zh-Hant or zh-Latn-pinyin";
constexpr string_view kLatinWithoutPinyin = "zh-Latn without a romanisation: write zh-Latn-pinyin";

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool sameLetters(string_view a, string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

constexpr bool allLetters(string_view subtag) {
    for (char c : subtag) {
        if (!isLetter(c)) return false;
    }
    return true;
}

// The subtags of a tag, at most kMostSubtags of them (a longer tag is malformed here).
constexpr std::size_t kMostSubtags = 8;
struct Subtags {
    std::array<string_view, kMostSubtags> parts{};
    std::size_t count = 0;
    bool wellFormed = false;
};

constexpr Subtags split(string_view tag) {
    Subtags subtags;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= tag.size(); ++i) {
        if (i < tag.size() && tag[i] != '-' && tag[i] != '_') {
            if (!isLetter(tag[i]) && !isDigit(tag[i])) return subtags;
            continue;
        }
        const string_view part = tag.substr(start, i - start);
        if (part.empty() || part.size() > 8 || subtags.count == kMostSubtags) return subtags;
        subtags.parts[subtags.count++] = part;
        start = i + 1;
    }
    subtags.wellFormed = true;
    return subtags;
}

// The rest of a Chinese tag after "zh": a script, or a region, or nothing.
constexpr LanguageOfTag chinese(const Subtags& subtags) {
    if (subtags.count == 1) return {Language::SimplifiedChinese, {}};
    const string_view second = subtags.parts[1];
    if (second.size() == 4 && allLetters(second)) {
        if (sameLetters(second, "hans")) return {Language::SimplifiedChinese, {}};
        if (sameLetters(second, "hant")) return {Language::TraditionalChinese, {}};
        if (!sameLetters(second, "latn")) return {std::nullopt, kUnknownScript};
        for (std::size_t i = 2; i < subtags.count; ++i) {
            if (sameLetters(subtags.parts[i], "pinyin")) return {Language::Pinyin, {}};
        }
        return {std::nullopt, kLatinWithoutPinyin};
    }
    const bool region = (second.size() == 2 && allLetters(second)) ||
                        (second.size() == 3 && isDigit(second[0]) && isDigit(second[1]) && isDigit(second[2]));
    if (!region) return {std::nullopt, kUnknownLanguage};  // zh-yue, zh-cmn: another language or a form not written here
    for (string_view traditional : {"tw", "hk", "mo"}) {
        if (sameLetters(second, traditional)) return {Language::TraditionalChinese, {}};
    }
    return {Language::SimplifiedChinese, {}};
}

constexpr LanguageOfTag parse(string_view tag) {
    if (tag.empty()) return {std::nullopt, kEmpty};
    const Subtags subtags = split(tag);
    if (!subtags.wellFormed) return {std::nullopt, kMalformed};
    const string_view language = subtags.parts[0];
    if (sameLetters(language, "zh")) return chinese(subtags);
    if (sameLetters(language, "en")) return {Language::English, {}};
    if (sameLetters(language, "pinyin") && subtags.count == 1) return {Language::Pinyin, {}};
    return {std::nullopt, kUnknownLanguage};
}

static_assert(parse("zh-TW").language == Language::TraditionalChinese);
static_assert(parse("zh-Hans-HK").language == Language::SimplifiedChinese, "the script outranks the region");

}  // namespace

LanguageOfTag languageOfTag(std::string_view tag) noexcept { return parse(tag); }

std::string_view languageTag(Language language) noexcept {
    switch (language) {
        case Language::SimplifiedChinese: return "zh-Hans";
        case Language::TraditionalChinese: return "zh-Hant";
        case Language::English: return "en";
        case Language::Pinyin: return "zh-Latn-pinyin";
    }
    return {};
}

}  // namespace quor
