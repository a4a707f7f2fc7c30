// The C boundary of the names: the same texts as C++, NUL-terminated, and
// NULL (never a wrong name, never a crash) for every argument out of range.
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "quor/names.h"

namespace {

TEST(NamesCApi, GivesTheCppNamesEndedByANul) {
    for (int32_t kind = 0; kind < QUOR_NAME_KIND_COUNT; ++kind) {
        for (int32_t language = 0; language < 4; ++language) {
            for (int32_t index = -1; index <= 72; ++index) {
                const std::string_view expected =
                    quor::name(static_cast<quor::NameKind>(kind), index, static_cast<quor::Language>(language));
                const char* text = QuorName(kind, index, language);
                if (expected.empty()) {
                    EXPECT_EQ(text, nullptr) << kind << ' ' << index << ' ' << language;
                } else {
                    ASSERT_NE(text, nullptr) << kind << ' ' << index << ' ' << language;
                    EXPECT_EQ(std::string_view(text, std::strlen(text)), expected);
                }
            }
            const char* id = QuorNameIdentifier(kind, 0);
            const std::string_view expectedId = quor::identifier(static_cast<quor::NameKind>(kind), 0);
            EXPECT_EQ(id == nullptr ? std::string_view{} : std::string_view(id, std::strlen(id)), expectedId);
        }
    }
    EXPECT_STREQ(QuorName(QUOR_NAME_SOLAR_TERM, 4, QUOR_LANGUAGE_ZH_HANT), "驚蟄");
    EXPECT_STREQ(QuorName(QUOR_NAME_LUNAR_MONTH, 15, QUOR_LANGUAGE_ZH_HANT), "閏四月");
    EXPECT_STREQ(QuorNameIdentifier(QUOR_NAME_SOLAR_TERM, 2), "lichun");
}

TEST(NamesCApi, ArgumentsOutOfRangeGiveNull) {
    const int32_t bad[][3] = {
        {-1, 0, QUOR_LANGUAGE_ZH_HANS},
        {QUOR_NAME_KIND_COUNT, 0, QUOR_LANGUAGE_ZH_HANS},
        {INT32_MIN, 0, 0},
        {QUOR_NAME_SOLAR_TERM, -1, QUOR_LANGUAGE_EN},
        {QUOR_NAME_SOLAR_TERM, 24, QUOR_LANGUAGE_EN},
        {QUOR_NAME_SOLAR_TERM, INT32_MAX, QUOR_LANGUAGE_EN},
        {QUOR_NAME_SOLAR_TERM, INT32_MIN, QUOR_LANGUAGE_EN},
        {QUOR_NAME_LUNAR_DAY, 0, QUOR_LANGUAGE_ZH_HANS},
        {QUOR_NAME_SOLAR_TERM, 0, -1},
        {QUOR_NAME_SOLAR_TERM, 0, 4},
        {QUOR_NAME_SOLAR_TERM, 0, INT32_MAX},
        {QUOR_NAME_PENTAD, 72, QUOR_LANGUAGE_EN},
    };
    for (const auto& arguments : bad) {
        EXPECT_EQ(QuorName(arguments[0], arguments[1], arguments[2]), nullptr)
            << arguments[0] << ' ' << arguments[1] << ' ' << arguments[2];
    }
    EXPECT_EQ(QuorNameIdentifier(-1, 0), nullptr);
    EXPECT_EQ(QuorNameIdentifier(QUOR_NAME_KIND_COUNT, 0), nullptr);
    EXPECT_EQ(QuorNameIdentifier(QUOR_NAME_SOLAR_TERM, 24), nullptr);
    EXPECT_EQ(QuorNameIdentifier(QUOR_NAME_LUNAR_MONTH, 0), nullptr);  // numbered, no identifier
}

TEST(NamesCApi, LanguageOfTagSaysWhyItRefuses) {
    const char* error = "not cleared";
    EXPECT_EQ(QuorLanguageOfTag("zh-TW", &error), QUOR_LANGUAGE_ZH_HANT);
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(QuorLanguageOfTag("pinyin", nullptr), QUOR_LANGUAGE_PINYIN);

    EXPECT_EQ(QuorLanguageOfTag("fr", &error), -1);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(std::strstr(error, "unknown language"), nullptr) << error;
    EXPECT_EQ(QuorLanguageOfTag("fr", nullptr), -1);

    error = nullptr;
    EXPECT_EQ(QuorLanguageOfTag(nullptr, &error), -1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(QuorLanguageOfTag(nullptr, nullptr), -1);
}

}  // namespace
