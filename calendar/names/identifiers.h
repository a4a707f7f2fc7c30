// Stable ASCII identifiers of the calendar's names, for JSON and the APIs:
// a program matches on "lichun" or "rooster", never on Chinese text. Each
// table is in the order of the Simplified table it identifies (named beside
// it). An identifier is lowercase ASCII, [a-z_], and once published never
// changes; the terms, stems, branches and cycle are their pinyin without
// tone marks, the rest English words.
#ifndef CALENDAR_NAMES_IDENTIFIERS_H
#define CALENDAR_NAMES_IDENTIFIERS_H

#include <array>
#include <string_view>

#include "compose.h"

namespace quor::names::ids {

using std::string_view;

// solarterms::kTermNames: 小寒 .. 冬至.
inline constexpr std::array<string_view, 24> kTerms = {
    "xiaohan", "dahan",  "lichun",    "yushui", "jingzhe", "chunfen", "qingming",    "guyu",
    "lixia",   "xiaoman", "mangzhong", "xiazhi", "xiaoshu", "dashu",  "liqiu",       "chushu",
    "bailu",   "qiufen", "hanlu",     "shuangjiang", "lidong", "xiaoxue", "daxue",   "dongzhi",
};

// sexagenary::kAnimals, kStems, kBranches.
inline constexpr std::array<string_view, 12> kAnimals = {"rat",   "ox",   "tiger",  "rabbit",  "dragon", "snake",
                                                         "horse", "goat", "monkey", "rooster", "dog",    "pig"};
inline constexpr std::array<string_view, 10> kStems = {"jia", "yi",   "bing", "ding", "wu",
                                                       "ji",  "geng", "xin",  "ren",  "gui"};
inline constexpr std::array<string_view, 12> kBranches = {"zi", "chou", "yin", "mao", "chen", "si",
                                                          "wu", "wei",  "shen", "you", "xu",  "hai"};

// day_report.h's kWeekdayNames: 日 .. 六.
inline constexpr std::array<string_view, 7> kWeekdays = {"sunday",   "monday", "tuesday", "wednesday",
                                                         "thursday", "friday", "saturday"};

// signs::kTrueSignNames: Aries .. Pisces.
inline constexpr std::array<string_view, 12> kSigns = {"aries", "taurus",  "gemini",      "cancer",
                                                       "leo",   "virgo",   "libra",       "scorpio",
                                                       "sagittarius", "capricorn", "aquarius", "pisces"};

// holidays::DayKind, as quor/holidays.h's QUOR_DAY_* name them.
inline constexpr std::array<string_view, 5> kDayKinds = {"working_day", "weekend", "statutory_holiday",
                                                         "rest_day", "make_up_workday"};

// marks::fuName, sheName, plumRainName.
inline constexpr std::array<string_view, 3> kFu = {"chufu", "zhongfu", "mofu"};
inline constexpr std::array<string_view, 2> kSheDays = {"chunshe", "qiushe"};
inline constexpr std::array<string_view, 2> kPlumRains = {"rumei", "chumei"};

// jiazi .. guihai.
inline constexpr auto kCycleTexts = composeNames<16, 60>([](std::size_t n) {
    return std::pair{kStems[n % 10], kBranches[n % 12]};
}, Joint::Plain);
inline constexpr auto kCycle = viewsOf(kCycleTexts);

static_assert(complete(kTerms) && complete(kAnimals) && complete(kStems) && complete(kBranches) &&
              complete(kWeekdays) && complete(kSigns) && complete(kDayKinds) && complete(kFu) &&
              complete(kSheDays) && complete(kPlumRains) && complete(kCycle));

}  // namespace quor::names::ids

#endif  // CALENDAR_NAMES_IDENTIFIERS_H
