// Names put together from two parts at compile time (闰 and 四月, 星期 and
// 日, 甲 and 子), so that a composed name is written in no table of its own,
// and the checks every table of names must pass.
#ifndef CALENDAR_NAMES_COMPOSE_H
#define CALENDAR_NAMES_COMPOSE_H

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace quor::names {

// How two parts are joined: as they are (闰四月, jiazi); with a space (Leap
// Fourth Month); as pinyin joins syllables into one word, an apostrophe
// before a second part that begins with a, o or e (rùn'èryuè); or with the
// second part's first letter lowercase (Jia and Zi make Jiazi).
enum class Joint { Plain, Space, Pinyin, Lowercase };

// Whether pinyin text begins with a, o or e, with or without a tone mark.
constexpr bool beginsWithAoe(std::string_view text) {
    constexpr std::string_view kVowels[] = {"a", "ā", "á", "ǎ", "à", "o", "ō", "ó", "ǒ", "ò",
                                            "e", "ē", "é", "ě", "è"};
    for (std::string_view vowel : kVowels) {
        if (text.substr(0, vowel.size()) == vowel) return true;
    }
    return false;
}

// Count names of at most Size - 1 bytes, each NUL-terminated: name i joins
// the two parts parts(i) returns. A name too long for Size stops the compiler.
template <std::size_t Size, std::size_t Count, class Parts>
constexpr std::array<std::array<char, Size>, Count> composeNames(Parts parts, Joint joint) {
    std::array<std::array<char, Size>, Count> texts{};
    for (std::size_t i = 0; i < Count; ++i) {
        const auto [first, second] = parts(i);
        std::size_t at = 0;
        const auto put = [&](char c) {
            if (at + 1 >= Size) throw "a composed name is longer than its table allows";
            texts[i][at++] = c;
        };
        for (char c : std::string_view(first)) put(c);
        if (joint == Joint::Space) put(' ');
        if (joint == Joint::Pinyin && !std::string_view(first).empty() && beginsWithAoe(second)) put('\'');
        const std::string_view rest(second);
        for (std::size_t j = 0; j < rest.size(); ++j) {
            const char c = rest[j];
            put(joint == Joint::Lowercase && j == 0 && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    return texts;
}

// Views of composed names (or of any NUL-terminated texts in static storage).
template <std::size_t Size, std::size_t Count>
constexpr std::array<std::string_view, Count> viewsOf(const std::array<std::array<char, Size>, Count>& texts) {
    std::array<std::string_view, Count> views{};
    for (std::size_t i = 0; i < Count; ++i) views[i] = texts[i].data();
    return views;
}

// A table of names is complete when every entry has a name.
template <std::size_t Count>
constexpr bool complete(const std::array<std::string_view, Count>& table) {
    for (std::string_view entry : table) {
        if (entry.empty()) return false;
    }
    return true;
}

}  // namespace quor::names

#endif  // CALENDAR_NAMES_COMPOSE_H
