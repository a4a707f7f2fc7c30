// BCP 47 tags to the library's languages, and the tags it refuses.
#include <gtest/gtest.h>

#include <string_view>

#include "quor/names.h"

namespace {

using quor::Language;

struct Good {
    std::string_view tag;
    Language language;
};

TEST(LanguageTag, NamesItsLanguageByScriptThenRegion) {
    const Good cases[] = {
        {"zh-Hans", Language::SimplifiedChinese},     {"zh", Language::SimplifiedChinese},
        {"zh-CN", Language::SimplifiedChinese},       {"zh-SG", Language::SimplifiedChinese},
        {"zh-cn", Language::SimplifiedChinese},       {"ZH_cn", Language::SimplifiedChinese},
        {"zh-Hans-HK", Language::SimplifiedChinese},  {"zh-Hant", Language::TraditionalChinese},
        {"zh-TW", Language::TraditionalChinese},      {"zh_TW", Language::TraditionalChinese},
        {"zh-HK", Language::TraditionalChinese},      {"zh-MO", Language::TraditionalChinese},
        {"zh-hant-cn", Language::TraditionalChinese}, {"en", Language::English},
        {"en-US", Language::English},                 {"en-GB", Language::English},
        {"EN-au", Language::English},                 {"en-Latn-US", Language::English},
        {"pinyin", Language::Pinyin},                 {"zh-Latn-pinyin", Language::Pinyin},
        {"zh-Latn-CN-pinyin", Language::Pinyin},      {"PinYin", Language::Pinyin},
    };
    for (const Good& good : cases) {
        const quor::LanguageOfTag answer = quor::languageOfTag(good.tag);
        EXPECT_EQ(answer.language, good.language) << good.tag;
        EXPECT_EQ(answer.error, "") << good.tag;
    }
}

struct Bad {
    std::string_view tag;
    std::string_view reason;  // a part of the error
};

TEST(LanguageTag, RefusesATagItCannotReadWithTheReason) {
    const Bad cases[] = {
        {"", "empty"},
        {"fr", "unknown language"},
        {"ja-JP", "unknown language"},
        {"zh-yue", "unknown language"},
        {"english", "unknown language"},
        {"pinyin-CN", "unknown language"},
        {"zh-Cyrl", "unknown script"},
        {"zh-Latn", "zh-Latn-pinyin"},
        {"zh-Latn-CN", "zh-Latn-pinyin"},
        {"zh-", "malformed"},
        {"-zh", "malformed"},
        {"zh--CN", "malformed"},
        {"en US", "malformed"},
        {"zh-Hans-CN-abcdefghi", "malformed"},
        {"中文", "malformed"},
        {std::string_view("zh\0TW", 5), "malformed"},
    };
    for (const Bad& bad : cases) {
        const quor::LanguageOfTag answer = quor::languageOfTag(bad.tag);
        EXPECT_EQ(answer.language, std::nullopt) << bad.tag;
        EXPECT_NE(answer.error.find(bad.reason), std::string_view::npos) << bad.tag << ": " << answer.error;
    }
}

TEST(LanguageTag, EachLanguagesOwnTagReadsBackAsIt) {
    for (Language language : {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English,
                              Language::Pinyin}) {
        EXPECT_EQ(quor::languageOfTag(quor::languageTag(language)).language, language) << quor::languageTag(language);
    }
    EXPECT_EQ(quor::languageTag(Language::TraditionalChinese), "zh-Hant");
    EXPECT_EQ(quor::languageTag(static_cast<Language>(quor::kLanguageCount)), "");
}

}  // namespace
