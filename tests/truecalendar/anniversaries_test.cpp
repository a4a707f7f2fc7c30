// Lunar anniversaries: the rules for leap months, day 30 and 除夕 on the
// cases that decide them, every year of the calendar against the months of
// lunar-javascript, the buffer and the errors, through C++ and C.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "gregorian.h"
#include "lunar_fixture.h"
#include "Quortruecalendar.h"
#include "anniversaries.h"
#include "true_calendar.h"

using namespace quor;

namespace {

using quor::AnniversaryRules;
using quor::LeapMonthRule;
using quor::NewYearsEveRule;
using quor::ShortMonthRule;

std::string iso(const gregorian::Date& date) {
    char text[48];  // room for any int32 fields, though a date needs 10 bytes
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(date.year), date.month, date.day);
    return text;
}

// The occurrences as "YYYY-MM-DD" texts, with a mark for how each was placed
// ("<29" on the 29th, ">1" the next day, "eve" on 除夕) and "L" for a leap month.
std::vector<std::string> occurrences(lunar::LunarDate origin, AnniversaryRules rules, int first, int last) {
    std::vector<quor::Anniversary> found(2 * (last - first + 1));
    const quor::AnniversaryResult result =
        quor::lunarAnniversaries(origin, rules, first, last, found.data(), found.size());
    EXPECT_EQ(result.error, quor::AnniversaryError::None);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < result.needed; ++i) {
        std::string text = iso(found[i].date);
        if (found[i].lunar.isLeapMonth) text += " L";
        switch (found[i].placement) {
            case quor::Placement::Exact:
                break;
            case quor::Placement::LastDay:
                text += " <29";
                break;
            case quor::Placement::NextDay:
                text += " >1";
                break;
            case quor::Placement::NewYearsEve:
                text += " eve";
                break;
        }
        texts.push_back(text);
    }
    return texts;
}

using Texts = std::vector<std::string>;

// Born on 闰四月初八 of 2020 (2020-05-30): the next 闰四月 is 2058's, past the
// official table's last year 2050.
TEST(Anniversaries, LeapMonthDateOf2020ByEachRule) {
    const lunar::LunarDate born{2020, 4, 8, true};
    EXPECT_EQ(occurrences(born, {}, 2020, 2021), (Texts{"2020-04-30", "2021-05-19"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::LeapWhenPresent}, 2020, 2021), (Texts{"2020-05-30 L", "2021-05-19"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::Both}, 2020, 2021),
              (Texts{"2020-04-30", "2020-05-30 L", "2021-05-19"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::LeapWhenPresent}, 2057, 2058), (Texts{"2057-05-11", "2058-05-29 L"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::Both}, 2058, 2058), (Texts{"2058-04-30", "2058-05-29 L"}));
}

// 闰二月十五 of 2023 (2023-04-05); 2042 has the next 闰二月, 2041 none.
TEST(Anniversaries, LeapMonthDateOf2023ByEachRule) {
    const lunar::LunarDate born{2023, 2, 15, true};
    EXPECT_EQ(occurrences(born, {}, 2041, 2042), (Texts{"2041-03-16", "2042-03-06"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::LeapWhenPresent}, 2041, 2042), (Texts{"2041-03-16", "2042-04-05 L"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::Both}, 2041, 2042),
              (Texts{"2041-03-16", "2042-03-06", "2042-04-05 L"}));
}

// 八月三十 of 2023 (2023-10-14): the eighth month has 30 days in 2024 and 29
// in 2025 (its 29th is 2025-10-20, the ninth month begins 10-21).
TEST(Anniversaries, DayThirtyInAShortMonthByEachRule) {
    const lunar::LunarDate born{2023, 8, 30, false};
    EXPECT_EQ(occurrences(born, {}, 2023, 2025), (Texts{"2023-10-14", "2024-10-02", "2025-10-20 <29"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::RegularMonth, ShortMonthRule::NextDay}, 2024, 2025),
              (Texts{"2024-10-02", "2025-10-21 >1"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::RegularMonth, ShortMonthRule::Skip}, 2024, 2026),
              (Texts{"2024-10-02"}));
}

// Day 30 of a leap month kept in the leap month: 闰四月 has 30 days in 1906
// and 29 in 2020 (05-23 .. 06-20; 五月 begins 06-21).
TEST(Anniversaries, DayThirtyOfALeapMonth) {
    const lunar::LunarDate born{1906, 4, 30, true};
    EXPECT_EQ(occurrences(born, {LeapMonthRule::LeapWhenPresent}, 2020, 2020), (Texts{"2020-06-20 L <29"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::LeapWhenPresent, ShortMonthRule::NextDay}, 2020, 2020),
              (Texts{"2020-06-21 >1"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::Both, ShortMonthRule::NextDay}, 2020, 2020),
              (Texts{"2020-05-22", "2020-06-21 >1"}));
}

// Born on 除夕 of lunar 2021, 腊月廿九 (2022-01-31): 腊月 has 30 days in 2022
// (除夕 2023-01-21) and 29 in 2024 (除夕 2025-01-28).
TEST(Anniversaries, NewYearsEveOfAShortTwelfthMonth) {
    const lunar::LunarDate born{2021, 12, 29, false};
    EXPECT_TRUE(quor::isNewYearsEve(born));
    EXPECT_EQ(occurrences(born, {}, 2022, 2024), (Texts{"2023-01-21 eve", "2024-02-09 eve", "2025-01-28 eve"}));
    EXPECT_EQ(occurrences(born, {LeapMonthRule::RegularMonth, ShortMonthRule::LastDay, NewYearsEveRule::PlainDate},
                          2022, 2022),
              (Texts{"2023-01-20"}));
    // 腊月三十 is 除夕 too; read as a date, day 30 follows its own rule.
    const lunar::LunarDate thirtieth{2022, 12, 30, false};
    EXPECT_EQ(occurrences(thirtieth, {}, 2024, 2024), (Texts{"2025-01-28 eve"}));
    EXPECT_EQ(occurrences(thirtieth, {LeapMonthRule::RegularMonth, ShortMonthRule::NextDay, NewYearsEveRule::PlainDate},
                          2024, 2024),
              (Texts{"2025-01-29 >1"}));
    EXPECT_FALSE(quor::isNewYearsEve({2022, 12, 29, false}));
}

// Ranges across 2050, where the official table ends, up to the calendar's
// last day; one that runs past 2300-12-31 is an error and writes nothing.
TEST(Anniversaries, RangesAcrossTheTablesAndAtTheEdges) {
    const lunar::LunarDate midAutumn{1990, 8, 15, false};
    const Texts texts = occurrences(midAutumn, {}, 2026, 2300);
    ASSERT_EQ(texts.size(), 275u);
    EXPECT_EQ(texts.front(), "2026-09-25");
    EXPECT_EQ(texts[2050 - 2026], "2050-09-30");
    EXPECT_EQ(texts[2051 - 2026], "2051-09-19");
    EXPECT_EQ(texts.back(), "2300-09-28");
    EXPECT_EQ(occurrences(midAutumn, {}, 1900, 1900), (Texts{"1900-09-08"}));
    // 冬月 of lunar 2300 begins 2300-12-12: its 20th is the last served day.
    EXPECT_EQ(occurrences({1990, 11, 20, false}, {}, 2300, 2300), (Texts{"2300-12-31"}));

    quor::Anniversary buffer[4] = {};
    buffer[0].date.year = -1;
    const lunar::LunarDate eleventh{1990, 11, 21, false};  // 2301-01-01 in lunar 2300
    const quor::AnniversaryResult late = quor::lunarAnniversaries(eleventh, {}, 2298, 2300, buffer, 4);
    EXPECT_EQ(late.error, quor::AnniversaryError::OutOfRange);
    EXPECT_EQ(buffer[0].date.year, -1);
    EXPECT_EQ(quor::lunarAnniversaries(midAutumn, {}, 1899, 1901, buffer, 4).error,
              quor::AnniversaryError::OutOfRange);
    EXPECT_EQ(quor::lunarAnniversaries(midAutumn, {}, 2300, 2301, buffer, 4).error,
              quor::AnniversaryError::OutOfRange);
    EXPECT_EQ(quor::lunarAnniversaries({1899, 8, 15, false}, {}, 2000, 2001, buffer, 4).error,
              quor::AnniversaryError::OutOfRange);
    EXPECT_EQ(quor::lunarAnniversaries(midAutumn, {}, 2026, 2025, buffer, 4).error, quor::AnniversaryError::BadRange);
    EXPECT_EQ(buffer[0].date.year, -1);
}

TEST(Anniversaries, RefusesDatesThatDoNotExist) {
    quor::Anniversary buffer[2];
    for (const lunar::LunarDate& date : {lunar::LunarDate{2030, 8, 30, false}, lunar::LunarDate{2030, 8, 1, true},
                                         lunar::LunarDate{2023, 2, 30, true}, lunar::LunarDate{2023, 13, 1, false},
                                         lunar::LunarDate{2023, 1, 0, false}}) {
        EXPECT_EQ(quor::lunarAnniversaries(date, {}, 2030, 2030, buffer, 2).error, quor::AnniversaryError::NoSuchDate)
            << date.year << '-' << date.month << '-' << date.day << (date.isLeapMonth ? " leap" : "");
    }
}

// The count first, then the entries; too small a buffer gets nothing.
TEST(Anniversaries, ReportsTheCountAndWritesOnlyWhenAllFit) {
    const lunar::LunarDate born{2023, 8, 30, false};
    const AnniversaryRules skip{LeapMonthRule::RegularMonth, ShortMonthRule::Skip};
    EXPECT_EQ(quor::lunarAnniversaries(born, skip, 2024, 2030, nullptr, 0).needed, 2u);  // 30 days in 2024 and 2029 only
    quor::Anniversary buffer[3] = {};
    buffer[0].date.year = -1;
    const quor::AnniversaryResult small = quor::lunarAnniversaries(born, {}, 2024, 2030, buffer, 3);
    EXPECT_EQ(small.error, quor::AnniversaryError::BufferTooSmall);
    EXPECT_EQ(small.needed, 7u);
    EXPECT_EQ(buffer[0].date.year, -1);
}

// Every lunar year 1900 .. 2299 and every rule, against the months of
// lunar-javascript: the expected day worked out from the month table alone.
// The lunar years where a month begins on another day in lunar-javascript are
// left out (2057, 2097, 2133, ...): each such month's new moon falls within
// its uncertainty of Beijing midnight, on one side by our ΔT and Moon and on
// the other by lunar-javascript's, so a month has 29 days here and 30 there.
TEST(Anniversaries, EveryYearAndRuleAgreesWithLunarJavascriptMonths) {
    const std::vector<lunarfixture::MonthStart> months = lunarfixture::monthStarts();
    std::map<std::tuple<int, int, bool>, std::size_t> monthAt;  // (year, month, leap) -> index
    for (std::size_t i = 0; i < months.size(); ++i) monthAt[{months[i].year, months[i].month, months[i].leap}] = i;
    const auto find = [&](int year, int month, bool leap) {
        const auto it = monthAt.find({year, month, leap});
        return it == monthAt.end() ? -1 : static_cast<long>(it->second);
    };
    // The expected days of one year: (day count, leap) pairs.
    const auto expected = [&](int year, int month, bool leap, int day, AnniversaryRules rules, bool eve) {
        std::vector<std::int64_t> days;
        if (eve) {
            days.push_back(months[find(year + 1, 1, false)].firstDay - 1);
            return days;
        }
        std::vector<bool> leaps{false};
        if (leap && rules.leapMonth == LeapMonthRule::LeapWhenPresent && find(year, month, true) >= 0) leaps = {true};
        if (leap && rules.leapMonth == LeapMonthRule::Both && find(year, month, true) >= 0) leaps = {false, true};
        for (const bool inLeap : leaps) {
            const lunarfixture::MonthStart& m = months[find(year, month, inLeap)];
            if (day <= m.days) {
                days.push_back(m.firstDay + day - 1);
            } else if (rules.shortMonth == ShortMonthRule::LastDay) {
                days.push_back(m.firstDay + m.days - 1);
            } else if (rules.shortMonth == ShortMonthRule::NextDay) {
                days.push_back(m.firstDay + m.days);
            }
        }
        return days;
    };
    struct Origin {
        lunar::LunarDate date;
        bool eve;
    };
    const Origin origins[] = {
        {{2020, 4, 8, true}, false}, {{1906, 4, 30, true}, false}, {{2023, 8, 30, false}, false},
        {{2021, 12, 29, false}, true}, {{1990, 1, 1, false}, false}, {{2024, 11, 30, false}, false},
    };
    constexpr std::int64_t kSkipped = std::numeric_limits<std::int64_t>::min();  // + the year left out
    std::set<int> differing;
    for (const lunarfixture::MonthStart& m : months) {
        const truecal::GregorianResult ours = truecal::toGregorian(m.year, m.month, m.leap, 1);
        if (ours.error != truecal::LunarError::None ||
            gregorian::daysFromCivil(ours.date.year, ours.date.month, ours.date.day) != m.firstDay) {
            differing.insert(m.year);
            if (m.month == 1 && !m.leap) differing.insert(m.year - 1);  // its 除夕 moves too
        }
    }
    ASSERT_LE(differing.size(), 16u);
    std::vector<quor::Anniversary> found(2 * 400);
    int checked = 0;
    for (const Origin& origin : origins) {
        for (int leap = 0; leap <= 2; ++leap) {
            for (int shortMonth = 0; shortMonth <= 2; ++shortMonth) {
                const AnniversaryRules rules{static_cast<LeapMonthRule>(leap), static_cast<ShortMonthRule>(shortMonth)};
                const quor::AnniversaryResult result =
                    quor::lunarAnniversaries(origin.date, rules, 1900, 2299, found.data(), found.size());
                ASSERT_EQ(result.error, quor::AnniversaryError::None);
                std::vector<std::int64_t> want;
                for (int year = 1900; year <= 2299; ++year) {
                    if (differing.count(year) == 1) {
                        want.push_back(kSkipped + year);
                        continue;
                    }
                    for (const std::int64_t day : expected(year, origin.date.month, origin.date.isLeapMonth,
                                                           origin.date.day, rules, origin.eve)) {
                        want.push_back(day);
                    }
                }
                std::size_t at = 0;
                for (std::size_t i = 0; i < want.size(); ++i, ++at) {
                    if (want[i] - kSkipped <= 2300) {  // a differing year: as many as the year has here
                        while (at < result.needed && found[at].lunar.year == want[i] - kSkipped) ++at;
                        --at;
                        continue;
                    }
                    ASSERT_LT(at, result.needed);
                    const gregorian::Date date = found[at].date;
                    ASSERT_EQ(gregorian::daysFromCivil(date.year, date.month, date.day), want[i])
                        << "origin " << origin.date.year << '-' << origin.date.month << '-' << origin.date.day
                        << " rules " << leap << shortMonth << ": " << iso(date) << " (lunar year "
                        << found[at].lunar.year << ")";
                    ++checked;
                }
                EXPECT_EQ(at, result.needed);
            }
        }
    }
    EXPECT_GT(checked, 15000);
}

// Through C: the same answers, the count, and the error codes.
TEST(Anniversaries, ThroughTheCInterface) {
    QuorAnniversary out[8] = {};
    std::int32_t count = -1;
    ASSERT_EQ(QuorLunarAnniversaries(2020, 4, 1, 8, QUOR_LEAP_IN_BOTH_MONTHS, QUOR_DAY30_ON_29TH, QUOR_EVE_KEPT, 2020,
                                     2021, out, 8, &count),
              QUOR_TRUE_OK);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::make_tuple(out[1].year, out[1].month, out[1].day, out[1].lunarMonth, out[1].isLeapMonth),
              std::make_tuple(2020, 5, 30, 4, 1));
    EXPECT_EQ(std::make_tuple(out[2].year, out[2].month, out[2].day, out[2].lunarYear), std::make_tuple(2021, 5, 19, 2021));

    ASSERT_EQ(QuorLunarAnniversaries(2021, 12, 0, 29, 0, 0, 0, 2024, 2024, out, 8, &count), QUOR_TRUE_OK);
    EXPECT_EQ(std::make_tuple(out[0].year, out[0].month, out[0].day, out[0].lunarDay, out[0].placement),
              std::make_tuple(2025, 1, 28, 29, QUOR_PLACED_ON_EVE));

    count = -1;
    EXPECT_EQ(QuorLunarAnniversaries(1990, 8, 0, 15, 0, 0, 0, 2026, 2075, nullptr, 0, &count),
              QUOR_TRUE_BUFFER_TOO_SMALL);
    EXPECT_EQ(count, 50);
    std::vector<QuorAnniversary> many(50);
    ASSERT_EQ(QuorLunarAnniversaries(1990, 8, 0, 15, 0, 0, 0, 2026, 2075, many.data(), 50, &count), QUOR_TRUE_OK);
    EXPECT_EQ(std::make_tuple(many[49].year, many[49].month, many[49].day), std::make_tuple(2075, 9, 24));

    out[0].year = -1;
    EXPECT_EQ(QuorLunarAnniversaries(2030, 8, 0, 30, 0, 0, 0, 2030, 2031, out, 8, &count), QUOR_TRUE_NO_SUCH_DATE);
    EXPECT_EQ(QuorLunarAnniversaries(1990, 8, 0, 15, 0, 0, 0, 2290, 2301, out, 8, &count), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorLunarAnniversaries(1990, 8, 0, 15, 0, 0, 0, 2026, 2025, out, 8, &count), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorLunarAnniversaries(1990, 8, 0, 15, 3, 0, 0, 2026, 2027, out, 8, &count), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorLunarAnniversaries(1990, 8, 0, 15, 0, 0, 2, 2026, 2027, out, 8, &count), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorLunarAnniversaries(1990, 8, 2, 15, 0, 0, 0, 2026, 2027, out, 8, &count), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorLunarAnniversaries(1990, 8, 0, 15, 0, 0, 0, 2026, 2027, out, 8, nullptr), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(out[0].year, -1);
}

}  // namespace
