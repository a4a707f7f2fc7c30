// The names in every language: complete, distinct, spelled as the sources
// print them, and in step with the Simplified tables they translate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quor/names.h"

namespace {

using quor::Language;
using quor::NameKind;

constexpr Language kLanguages[] = {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English,
                                   Language::Pinyin};

// Each kind's indices, as the header promises them.
struct KindRange {
    NameKind kind;
    std::int32_t first, count;
    bool identified;  // has stable identifiers
};
constexpr KindRange kKinds[] = {
    {NameKind::LunarMonth, 0, 24, false}, {NameKind::LunarDay, 1, 30, false}, {NameKind::MonthSize, 0, 2, false},
    {NameKind::SolarTerm, 0, 24, true},   {NameKind::Animal, 0, 12, true},    {NameKind::Stem, 0, 10, true},
    {NameKind::Branch, 0, 12, true},      {NameKind::Cycle, 0, 60, true},     {NameKind::Weekday, 0, 7, true},
    {NameKind::Sign, 0, 12, true},        {NameKind::DayKind, 0, 5, true},    {NameKind::Fu, 1, 3, true},
    {NameKind::Nine, 1, 9, false},        {NameKind::SheDay, 1, 2, true},     {NameKind::PlumRain, 1, 2, true},
    {NameKind::Pentad, 0, 72, false},     {NameKind::PentadOrdinal, 0, 3, false},
};
static_assert(std::size(kKinds) == quor::kNameKindCount);

std::string label(const KindRange& range, std::int32_t index, Language language) {
    return "kind " + std::to_string(static_cast<int>(range.kind)) + " index " + std::to_string(index) + " in " +
           std::string(quor::languageTag(language));
}

std::size_t codePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(Names, EveryIndexOfEveryKindHasANameInEveryLanguageAndNoneOutside) {
    for (const KindRange& range : kKinds) {
        for (Language language : kLanguages) {
            for (std::int32_t i = range.first; i < range.first + range.count; ++i) {
                EXPECT_NE(quor::name(range.kind, i, language), "") << label(range, i, language);
            }
            EXPECT_EQ(quor::name(range.kind, range.first - 1, language), "") << label(range, range.first - 1, language);
            EXPECT_EQ(quor::name(range.kind, range.first + range.count, language), "")
                << label(range, range.first + range.count, language);
        }
    }
}

TEST(Names, NoTwoIndicesOfAKindShareANameInALanguage) {
    for (const KindRange& range : kKinds) {
        for (Language language : kLanguages) {
            std::set<std::string_view> seen;
            for (std::int32_t i = range.first; i < range.first + range.count; ++i) {
                EXPECT_TRUE(seen.insert(quor::name(range.kind, i, language)).second) << label(range, i, language);
            }
        }
    }
}

// A Traditional name writes the same words as its Simplified one, character
// for character: a table shifted by one entry, or a name from another row,
// shows as a different length somewhere.
TEST(Names, TraditionalNamesHaveTheCharactersOfTheirSimplifiedOnes) {
    for (const KindRange& range : kKinds) {
        for (std::int32_t i = range.first; i < range.first + range.count; ++i) {
            const std::string_view simplified = quor::name(range.kind, i, Language::SimplifiedChinese);
            const std::string_view traditional = quor::name(range.kind, i, Language::TraditionalChinese);
            EXPECT_EQ(codePoints(traditional), codePoints(simplified)) << simplified << " / " << traditional;
        }
    }
}

// A pentad's pinyin is a syllable for each of its characters: a table
// shifted by one entry shows as a count that differs somewhere.
TEST(Names, PentadsInPinyinHaveASyllableForEachCharacter) {
    for (std::int32_t i = 0; i < 72; ++i) {
        const std::string_view pinyin = quor::name(NameKind::Pentad, i, Language::Pinyin);
        const std::size_t syllables = 1 + static_cast<std::size_t>(std::count(pinyin.begin(), pinyin.end(), ' '));
        EXPECT_EQ(syllables, codePoints(quor::name(NameKind::Pentad, i))) << pinyin;
    }
}

struct Spot {
    NameKind kind;
    std::int32_t index;
    Language language;
    std::string_view name;
};

TEST(Names, SpelledAsTheSourcesPrintThem) {
    constexpr Language hans = Language::SimplifiedChinese, hant = Language::TraditionalChinese,
                       en = Language::English, py = Language::Pinyin;
    const Spot spots[] = {
        // Solar terms: the Hong Kong Observatory's characters, Xinhua's English.
        {NameKind::SolarTerm, 2, hans, "立春"},
        {NameKind::SolarTerm, 4, hant, "驚蟄"},
        {NameKind::SolarTerm, 7, hant, "穀雨"},
        {NameKind::SolarTerm, 9, hant, "小滿"},
        {NameKind::SolarTerm, 15, hant, "處暑"},
        {NameKind::SolarTerm, 2, en, "Start of Spring"},
        {NameKind::SolarTerm, 4, en, "Awakening of Insects"},
        {NameKind::SolarTerm, 6, en, "Clear and Bright"},
        {NameKind::SolarTerm, 19, en, "Frost's Descent"},
        {NameKind::SolarTerm, 0, en, "Minor Cold"},
        {NameKind::SolarTerm, 23, en, "Winter Solstice"},
        {NameKind::SolarTerm, 2, py, "Lìchūn"},
        {NameKind::SolarTerm, 15, py, "Chǔshǔ"},
        {NameKind::SolarTerm, 19, py, "Shuāngjiàng"},
        // Months: 腊月/臘月, the leap months, the pinyin apostrophe.
        {NameKind::LunarMonth, 0, hans, "正月"},
        {NameKind::LunarMonth, 11, hant, "臘月"},
        {NameKind::LunarMonth, 15, hans, "闰四月"},
        {NameKind::LunarMonth, 15, hant, "閏四月"},
        {NameKind::LunarMonth, 15, en, "Leap Fourth Month"},
        {NameKind::LunarMonth, 11, en, "Twelfth Month"},
        {NameKind::LunarMonth, 0, py, "zhēngyuè"},
        {NameKind::LunarMonth, 13, py, "rùn'èryuè"},
        {NameKind::LunarMonth, 23, py, "rùnlàyuè"},
        {NameKind::MonthSize, 1, hans, "大月"},
        {NameKind::MonthSize, 0, en, "Short Month"},
        // Days.
        {NameKind::LunarDay, 1, hant, "初一"},
        {NameKind::LunarDay, 21, hans, "廿一"},
        {NameKind::LunarDay, 2, py, "chū'èr"},
        {NameKind::LunarDay, 22, py, "niàn'èr"},
        {NameKind::LunarDay, 30, py, "sānshí"},
        {NameKind::LunarDay, 15, en, "Day 15"},
        // Animals, stems, branches, the cycle.
        {NameKind::Animal, 0, en, "Rat"},
        {NameKind::Animal, 1, en, "Ox"},
        {NameKind::Animal, 9, en, "Rooster"},
        {NameKind::Animal, 4, hant, "龍"},
        {NameKind::Animal, 9, hant, "雞"},
        {NameKind::Animal, 11, hant, "豬"},
        {NameKind::Animal, 4, py, "lóng"},
        {NameKind::Stem, 6, py, "gēng"},
        {NameKind::Branch, 9, en, "You"},
        {NameKind::Cycle, 0, hans, "甲子"},
        {NameKind::Cycle, 0, en, "Jiazi"},
        {NameKind::Cycle, 40, en, "Jiachen"},
        {NameKind::Cycle, 59, py, "guǐhài"},
        // Weekdays, signs, day kinds.
        {NameKind::Weekday, 0, hans, "星期日"},
        {NameKind::Weekday, 3, en, "Wednesday"},
        {NameKind::Weekday, 2, py, "xīngqī'èr"},
        {NameKind::Sign, 0, hans, "白羊座"},
        {NameKind::Sign, 9, hans, "摩羯座"},
        {NameKind::Sign, 2, hant, "雙子座"},
        {NameKind::Sign, 7, hant, "天蠍座"},
        {NameKind::Sign, 11, en, "Pisces"},
        {NameKind::Sign, 5, py, "Chǔnǚzuò"},
        {NameKind::DayKind, 2, hans, "法定节假日"},
        {NameKind::DayKind, 2, hant, "法定節假日"},
        {NameKind::DayKind, 3, hant, "調休休息日"},
        {NameKind::DayKind, 1, hant, "週末"},
        {NameKind::DayKind, 4, en, "Make-up Working Day"},
        {NameKind::DayKind, 0, py, "gōngzuòrì"},
        // The traditional marks.
        {NameKind::Fu, 1, hans, "初伏"},
        {NameKind::Fu, 3, en, "Last Dog Days"},
        {NameKind::Nine, 9, py, "jiǔjiǔ"},
        {NameKind::Nine, 3, hant, "三九"},
        {NameKind::PlumRain, 1, py, "rùméi"},
        {NameKind::Pentad, 0, hant, "雁北鄉"},
        {NameKind::Pentad, 14, hant, "鷹化為鳩"},
        {NameKind::Pentad, 23, hant, "戴勝降于桑"},
        {NameKind::Pentad, 65, hant, "閉塞而成冬"},
        {NameKind::Pentad, 71, hant, "水泉動"},
        {NameKind::Pentad, 0, py, "yàn běi xiāng"},
        {NameKind::Pentad, 0, en, "Wild geese head north"},
        {NameKind::Pentad, 71, en, "Springs begin to flow"},
        {NameKind::Pentad, 20, py, "hóng shǐ xiàn"},
        {NameKind::Pentad, 64, py, "tiān qì shàng shēng dì qì xià jiàng"},
        {NameKind::PentadOrdinal, 2, en, "Third Pentad"},
    };
    for (const Spot& spot : spots) {
        EXPECT_EQ(quor::name(spot.kind, spot.index, spot.language), spot.name)
            << "kind " << static_cast<int>(spot.kind) << " index " << spot.index << " in "
            << quor::languageTag(spot.language);
    }
}

// The table of docs/names.md, row by row.
TEST(Names, AsTheDocumentsTableShowsThem) {
    struct Row {
        NameKind kind;
        std::int32_t index;
        std::string_view hans, hant, en, pinyin, id;
    };
    const Row rows[] = {
        {NameKind::LunarMonth, 11, "腊月", "臘月", "Twelfth Month", "làyuè", ""},
        {NameKind::LunarMonth, 15, "闰四月", "閏四月", "Leap Fourth Month", "rùnsìyuè", ""},
        {NameKind::LunarDay, 2, "初二", "初二", "Day 2", "chū'èr", ""},
        {NameKind::MonthSize, 0, "小月", "小月", "Short Month", "xiǎoyuè", ""},
        {NameKind::MonthSize, 1, "大月", "大月", "Long Month", "dàyuè", ""},
        {NameKind::SolarTerm, 4, "惊蛰", "驚蟄", "Awakening of Insects", "Jīngzhé", "jingzhe"},
        {NameKind::Animal, 9, "鸡", "雞", "Rooster", "jī", "rooster"},
        {NameKind::Stem, 6, "庚", "庚", "Geng", "gēng", "geng"},
        {NameKind::Branch, 8, "申", "申", "Shen", "shēn", "shen"},
        {NameKind::Cycle, 40, "甲辰", "甲辰", "Jiachen", "jiǎchén", "jiachen"},
        {NameKind::Weekday, 2, "星期二", "星期二", "Tuesday", "xīngqī'èr", "tuesday"},
        {NameKind::Sign, 9, "摩羯座", "摩羯座", "Capricorn", "Mójiézuò", "capricorn"},
        {NameKind::DayKind, 4, "调休上班日", "調休上班日", "Make-up Working Day", "tiáoxiū shàngbānrì", "make_up_workday"},
        {NameKind::Fu, 1, "初伏", "初伏", "First Dog Days", "chūfú", "chufu"},
        {NameKind::Nine, 3, "三九", "三九", "Third Nine", "sānjiǔ", ""},
        {NameKind::Pentad, 14, "鹰化为鸠", "鷹化為鳩", "Hawks turn into doves", "yīng huà wéi jiū", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(quor::name(row.kind, row.index, Language::SimplifiedChinese), row.hans);
        EXPECT_EQ(quor::name(row.kind, row.index, Language::TraditionalChinese), row.hant);
        EXPECT_EQ(quor::name(row.kind, row.index, Language::English), row.en);
        EXPECT_EQ(quor::name(row.kind, row.index, Language::Pinyin), row.pinyin);
        EXPECT_EQ(quor::identifier(row.kind, row.index), row.id);
    }
}

TEST(Names, TheTypedLookupsAskTheSameTable) {
    EXPECT_EQ(quor::termName(2, Language::English), "Start of Spring");
    EXPECT_EQ(quor::termName(24, Language::English), "");
    EXPECT_EQ(quor::lunarMonthName(4, true, Language::TraditionalChinese), "閏四月");
    EXPECT_EQ(quor::lunarMonthName(12, false), "腊月");
    EXPECT_EQ(quor::lunarMonthName(13, false), "");
    EXPECT_EQ(quor::lunarMonthName(0, true), "");
    EXPECT_EQ(quor::lunarDayName(30, Language::Pinyin), "sānshí");
    EXPECT_EQ(quor::lunarDayName(0), "");
    EXPECT_EQ(quor::name(static_cast<NameKind>(quor::kNameKindCount), 0), "");
    EXPECT_EQ(quor::name(NameKind::SolarTerm, 0, static_cast<Language>(quor::kLanguageCount)), "");
}

// Pinyin: letters, tone marks, the apostrophe and spaces only; every name
// carries a tone mark; proper names (terms, signs) capitalised, the others not.
TEST(Names, PinyinIsLettersWithToneMarksAndCapitalsOnProperNamesOnly) {
    const std::string_view toned[] = {"ā", "á", "ǎ", "à", "ē", "é", "ě", "è", "ī", "í", "ǐ", "ì",
                                      "ō", "ó", "ǒ", "ò", "ū", "ú", "ǔ", "ù", "ǖ", "ǘ", "ǚ", "ǜ", "ü"};
    for (const KindRange& range : kKinds) {
        const bool proper = range.kind == NameKind::SolarTerm || range.kind == NameKind::Sign;
        for (std::int32_t i = range.first; i < range.first + range.count; ++i) {
            const std::string_view name = quor::name(range.kind, i, Language::Pinyin);
            ASSERT_FALSE(name.empty());
            bool hasTone = false;
            for (std::size_t at = 0; at < name.size();) {
                const char c = name[at];
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == ' ') {
                    ++at;
                    continue;
                }
                bool known = false;
                for (std::string_view mark : toned) {
                    if (name.substr(at, mark.size()) == mark) {
                        known = true;
                        hasTone = hasTone || mark != "ü";
                        at += mark.size();
                        break;
                    }
                }
                ASSERT_TRUE(known) << name << " has a character pinyin does not use at byte " << at;
            }
            EXPECT_TRUE(hasTone) << name;
            EXPECT_EQ(name[0] >= 'A' && name[0] <= 'Z', proper) << name;
        }
    }
}

// English names are labels in title case, the 72 候 sentences: each begins
// with a capital and is plain ASCII.
TEST(Names, EnglishNamesArePlainAsciiBeginningWithACapital) {
    for (const KindRange& range : kKinds) {
        for (std::int32_t i = range.first; i < range.first + range.count; ++i) {
            const std::string_view name = quor::name(range.kind, i, Language::English);
            ASSERT_FALSE(name.empty());
            EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
            for (char c : name) EXPECT_TRUE(c >= ' ' && c <= '~') << name;
        }
    }
}

// The pinyin of a name without its tone marks, lowercase: what an identifier
// of the terms, stems, branches and cycle is.
std::string plainPinyin(std::string_view pinyin) {
    struct Mark {
        std::string_view toned;
        char plain;
    };
    const Mark marks[] = {{"ā", 'a'}, {"á", 'a'}, {"ǎ", 'a'}, {"à", 'a'}, {"ē", 'e'}, {"é", 'e'}, {"ě", 'e'},
                          {"è", 'e'}, {"ī", 'i'}, {"í", 'i'}, {"ǐ", 'i'}, {"ì", 'i'}, {"ō", 'o'}, {"ó", 'o'},
                          {"ǒ", 'o'}, {"ò", 'o'}, {"ū", 'u'}, {"ú", 'u'}, {"ǔ", 'u'}, {"ù", 'u'}};
    std::string plain;
    for (std::size_t at = 0; at < pinyin.size();) {
        bool replaced = false;
        for (const Mark& mark : marks) {
            if (pinyin.substr(at, mark.toned.size()) == mark.toned) {
                plain += mark.plain;
                at += mark.toned.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const char c = pinyin[at++];
        if (c != '\'') plain += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return plain;
}

TEST(Identifiers, AreLowercaseAsciiDistinctAndFindTheirIndexAgain) {
    for (const KindRange& range : kKinds) {
        std::set<std::string_view> seen;
        for (std::int32_t i = range.first; i < range.first + range.count; ++i) {
            const std::string_view id = quor::identifier(range.kind, i);
            ASSERT_EQ(id.empty(), !range.identified) << "kind " << static_cast<int>(range.kind) << " index " << i;
            if (id.empty()) continue;
            for (char c : id) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_') << id;
            EXPECT_TRUE(seen.insert(id).second) << id;
            EXPECT_EQ(quor::indexOfIdentifier(range.kind, id), i) << id;
        }
        EXPECT_EQ(quor::identifier(range.kind, range.first + range.count), "");
        EXPECT_EQ(quor::indexOfIdentifier(range.kind, "no_such_name"), std::nullopt);
        EXPECT_EQ(quor::indexOfIdentifier(range.kind, ""), std::nullopt);
    }
}

// The identifiers of the terms, stems, branches and cycle are their pinyin,
// so an identifier out of step with its name shows here.
TEST(Identifiers, OfPinyinKindsAreTheirPinyinWithoutToneMarks) {
    for (NameKind kind : {NameKind::SolarTerm, NameKind::Stem, NameKind::Branch, NameKind::Cycle}) {
        for (std::int32_t i = 0; !quor::identifier(kind, i).empty(); ++i) {
            EXPECT_EQ(quor::identifier(kind, i), plainPinyin(quor::name(kind, i, Language::Pinyin)));
        }
    }
    EXPECT_EQ(quor::identifier(NameKind::SolarTerm, 2), "lichun");
    EXPECT_EQ(quor::identifier(NameKind::SolarTerm, 1), "dahan");
    EXPECT_EQ(quor::identifier(NameKind::Animal, 9), "rooster");
    EXPECT_EQ(quor::identifier(NameKind::DayKind, 4), "make_up_workday");
    EXPECT_EQ(quor::indexOfIdentifier(NameKind::SolarTerm, "qingming"), 6);
    EXPECT_EQ(quor::indexOfIdentifier(NameKind::Sign, "capricorn"), 9);
}

}  // namespace
