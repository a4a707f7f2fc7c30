// The true signs of a birth: the Moon's sign against the complete ELP
// 2000-82B on the fixture of births, and one spelling of the signs in every
// true answer (C, C++), while the old export keeps its own.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "quor/calendar.h"
#include "quor/chinese_calendar.h"
#include "quor/true_calendar.h"
#include "gbk.h"
#include "gregorian.h"
#include "report.h"
#include "true_moon.h"
#include "true_sign_names.h"

using namespace quor;

namespace {

struct Birth {
    std::string line;
    std::int64_t utcSeconds;
    int sun, moon;  // 0 = Aries .. 11
};

// tests/fixtures/true_signs.txt: births on Beijing's clock with the signs of
// the complete series (web/tests/make_true_signs.mjs).
std::vector<Birth> fixtureBirths() {
    std::ifstream in(CALENDAR_FIXTURE_DIR "/true_signs.txt");
    std::vector<Birth> births;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, sun = 0, moon = 0;
        if (std::sscanf(line.c_str(), "%d-%d-%d %d:%d %d %d", &year, &month, &day, &hour, &minute, &sun, &moon) != 7) {
            ADD_FAILURE() << "unreadable fixture line: " << line;
            continue;
        }
        const std::int64_t seconds = gregorian::daysFromCivil(year, month, day) * gregorian::kSecondsPerDay +
                                     (hour * 60 + minute - 8 * 60) * std::int64_t{60};
        births.push_back({line, seconds, sun, moon});
    }
    return births;
}

// Every birth of the fixture (1,000 random ones of 1900..2300 and the
// minutes either side of each ingress of 2026) gets the complete series'
// moon sign from the library's Moon, through the C and C++ interfaces too.
TEST(TrueMoonSign, IsTheCompleteSeriesSignForEveryBirthOfTheFixture) {
    const std::vector<Birth> births = fixtureBirths();
    ASSERT_GT(births.size(), 1300u);
    int served = 0;
    for (const Birth& birth : births) {
        EXPECT_EQ(signs::moonSignIndexAt(birth.utcSeconds), birth.moon) << birth.line;
        QuorSign sign{};
        if (QuorTrueMoonSign(birth.utcSeconds, &sign) != QUOR_TRUE_OK) continue;
        ++served;
        EXPECT_EQ(sign.number, birth.moon + 1) << birth.line;
        EXPECT_STREQ(sign.chinese, signs::kTrueSignNames[birth.moon].chinese.data()) << birth.line;
        const Answer<Sign> cxx = moonSign(sys_seconds(std::chrono::seconds(birth.utcSeconds)));
        ASSERT_TRUE(cxx) << birth.line;
        EXPECT_EQ(cxx->number, birth.moon + 1) << birth.line;
    }
    EXPECT_GT(served, 1300);
}

// The Moon's longitude runs on by 11.8° .. 15.4° a day, through each sign in
// turn: a month of hours never skips a sign or steps back.
TEST(TrueMoonSign, MovesOnThroughEachSignInTurn) {
    const std::int64_t start = 1767225600;  // 2026-01-01 00:00 UTC
    double previous = signs::moonLongitudeDegreesAt(start);
    for (std::int64_t hour = 1; hour < 24 * 30; ++hour) {
        const double degrees = signs::moonLongitudeDegreesAt(start + hour * 3600);
        const double step = degrees - previous + (degrees < previous ? 360 : 0);
        EXPECT_GT(step, 11.8 / 24) << hour;
        EXPECT_LT(step, 15.5 / 24) << hour;
        EXPECT_EQ(signs::moonSignIndexAt(start + hour * 3600), static_cast<int>(degrees / 30)) << hour;
        previous = degrees;
    }
}

TEST(TrueMoonSign, RefusesWhatItDoesNotServe) {
    QuorSign sign{};
    sign.number = 99;
    EXPECT_EQ(QuorTrueMoonSign(0, nullptr), QUOR_TRUE_BAD_ARGUMENT);
    const std::int64_t firstServed = (gregorian::daysFromCivil(1900, 1, 31) * gregorian::kSecondsPerDay) - 8 * 3600;
    const std::int64_t lastServed = gregorian::daysFromCivil(2301, 1, 1) * gregorian::kSecondsPerDay - 8 * 3600 - 1;
    ASSERT_EQ(QuorTrueMoonSign(firstServed, &sign), QUOR_TRUE_OK);
    ASSERT_EQ(QuorTrueMoonSign(lastServed, &sign), QUOR_TRUE_OK);
    sign.number = 99;
    for (const std::int64_t seconds : {INT64_MIN, firstServed - 1, lastServed + 1, INT64_MAX}) {
        EXPECT_EQ(QuorTrueMoonSign(seconds, &sign), QUOR_TRUE_OUT_OF_RANGE) << seconds;
        EXPECT_EQ(sign.number, 99) << "an answer refused writes nothing";
        EXPECT_FALSE(moonSign(sys_seconds(std::chrono::seconds(seconds)))) << seconds;
    }
}

// The true signs say 白羊座 .. 摩羯座 in C and C++, as quorcal and JavaScript do,
// every name from the one table; QuorHoroscope keeps its GBK 牡羊座 and 魔羯座.
TEST(TrueSignNames, AreTheMainlandsNamesInEveryTrueAnswer) {
    EXPECT_EQ(signs::kTrueSignNames[0].chinese, "白羊座");
    EXPECT_EQ(signs::kTrueSignNames[9].chinese, "摩羯座");
    // 2023's major terms, each the start of a sign: 春分 (Aries) .. 惊蛰's 雨水 (Pisces).
    const Answer<std::array<SolarTerm, kTermCount>> terms = solarTerms(2023);
    ASSERT_TRUE(terms);
    int checked = 0;
    for (const SolarTerm& term : *terms) {
        if (term.index % 2 == 0) continue;  // the minor terms
        const std::int64_t seconds = term.instant.time_since_epoch().count() + 60;
        QuorSign sign{};
        ASSERT_EQ(QuorTrueSunSign(seconds, &sign), QUOR_TRUE_OK);
        const signs::SignName& name = signs::kTrueSignNames[sign.number - 1];
        EXPECT_STREQ(sign.chinese, name.chinese.data());
        EXPECT_STREQ(sign.english, name.english.data());
        const Answer<Sign> cxx = sunSign(term.instant + std::chrono::seconds(60));
        ASSERT_TRUE(cxx);
        EXPECT_EQ(cxx->chinese(), name.chinese);
        EXPECT_EQ(cxx->english(), name.english);
        ++checked;
    }
    EXPECT_EQ(checked, 12);
    QuorSign aries{}, capricorn{};
    ASSERT_EQ(QuorTrueSunSign(1679400000, &aries), QUOR_TRUE_OK);  // 2023-03-21 12:00 UTC
    EXPECT_STREQ(aries.chinese, "白羊座");
    ASSERT_EQ(QuorTrueSunSign(1767225600, &capricorn), QUOR_TRUE_OK);  // 2026-01-01
    EXPECT_STREQ(capricorn.chinese, "摩羯座");
    EXPECT_EQ(quorHoroscope(2001, 3, 21, 12, 0).sunCn, gbk("牡羊座"));
    EXPECT_EQ(quorHoroscope(2000, 1, 1, 0, 10).sunCn, gbk("魔羯座"));
}

}  // namespace
