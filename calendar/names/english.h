// The calendar's names in English, in common usage, each table in the order
// of the Simplified table it translates (named beside it). Names are labels,
// written in title case (Start of Spring, Leap Fourth Month), but for the
// 72 候, which are sentences; the signs' English names are those of
// horoscope/true_sign_names.h.
//
// Sources: the 24 solar terms as Xinhua lists them ("Start of Spring, Rain
// Water, Awakening of Insects, Spring Equinox, Clear and Bright, Grain Rain
// ... Minor Cold and Major Cold", ecns.cn, 2016-12-01,
// http://ecns.cn/visual/hd/2016/12-01/112248.shtml), the same as
// Chinaculture.org's table ("Culture Insider: Six things you may not know
// about Grain Buds", 2014); 清明 is Clear and Bright there, where some texts
// write Pure Brightness. The animals, weekdays and months in their everyday
// English names; the stems, branches and sixty-cycle in pinyin without tone
// marks (Jia, Zi, Jiazi), as English texts write them.
#ifndef CALENDAR_NAMES_ENGLISH_H
#define CALENDAR_NAMES_ENGLISH_H

#include <array>
#include <string_view>

#include "compose.h"

namespace quor::names::en {

using std::string_view;

// lunar::kMonthNames: 正月 .. 腊月, and the leap mark.
inline constexpr std::array<string_view, 12> kMonths = {
    "First Month", "Second Month", "Third Month", "Fourth Month", "Fifth Month", "Sixth Month",
    "Seventh Month", "Eighth Month", "Ninth Month", "Tenth Month", "Eleventh Month", "Twelfth Month",
};
inline constexpr string_view kLeapMark = "Leap";

// lunar::kDayNames: 初一 .. 三十.
inline constexpr std::array<string_view, 30> kDays = {
    "Day 1",  "Day 2",  "Day 3",  "Day 4",  "Day 5",  "Day 6",  "Day 7",  "Day 8",  "Day 9",  "Day 10",
    "Day 11", "Day 12", "Day 13", "Day 14", "Day 15", "Day 16", "Day 17", "Day 18", "Day 19", "Day 20",
    "Day 21", "Day 22", "Day 23", "Day 24", "Day 25", "Day 26", "Day 27", "Day 28", "Day 29", "Day 30",
};

// lunar::kMonthSizeNames: 小月 (29 days), 大月 (30 days).
inline constexpr std::array<string_view, 2> kMonthSizes = {"Short Month", "Long Month"};

// solarterms::kTermNames: 小寒 .. 冬至.
inline constexpr std::array<string_view, 24> kTerms = {
    "Minor Cold",     "Major Cold",      "Start of Spring", "Rain Water",     "Awakening of Insects",
    "Spring Equinox", "Clear and Bright", "Grain Rain",     "Start of Summer", "Grain Buds",
    "Grain in Ear",   "Summer Solstice", "Minor Heat",      "Major Heat",     "Start of Autumn",
    "End of Heat",    "White Dew",       "Autumn Equinox",  "Cold Dew",       "Frost's Descent",
    "Start of Winter", "Minor Snow",     "Major Snow",      "Winter Solstice",
};

// sexagenary::kAnimals: 鼠 .. 猪.
inline constexpr std::array<string_view, 12> kAnimals = {"Rat",   "Ox",    "Tiger",  "Rabbit",  "Dragon", "Snake",
                                                         "Horse", "Goat",  "Monkey", "Rooster", "Dog",    "Pig"};

// sexagenary::kStems and kBranches.
inline constexpr std::array<string_view, 10> kStems = {"Jia", "Yi",   "Bing", "Ding", "Wu",
                                                       "Ji",  "Geng", "Xin",  "Ren",  "Gui"};
inline constexpr std::array<string_view, 12> kBranches = {"Zi", "Chou", "Yin", "Mao",  "Chen", "Si",
                                                          "Wu", "Wei",  "Shen", "You", "Xu",   "Hai"};

// day_report.h's kWeekdayNames: 日 .. 六.
inline constexpr std::array<string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};

// holidays::DayKind: 工作日, 周末, 法定节假日, 调休休息日, 调休上班日.
inline constexpr std::array<string_view, 5> kDayKinds = {"Working Day", "Weekend", "Statutory Holiday",
                                                         "Adjusted Rest Day", "Make-up Working Day"};

// marks::fuName (初伏, 中伏, 末伏), nineName (一九 .. 九九), sheName, plumRainName, pentadOrdinal.
inline constexpr std::array<string_view, 3> kFu = {"First Dog Days", "Middle Dog Days", "Last Dog Days"};
inline constexpr std::array<string_view, 9> kNines = {"First Nine", "Second Nine", "Third Nine",
                                                      "Fourth Nine", "Fifth Nine", "Sixth Nine",
                                                      "Seventh Nine", "Eighth Nine", "Ninth Nine"};
inline constexpr std::array<string_view, 2> kSheDays = {"Spring She Day", "Autumn She Day"};
inline constexpr std::array<string_view, 2> kPlumRains = {"Plum Rains Begin", "Plum Rains End"};
inline constexpr std::array<string_view, 3> kPentadOrdinals = {"First Pentad", "Second Pentad", "Third Pentad"};

// marks::pentadName: the 72 候, 雁北乡 .. 水泉动, three to a term. English has no
// common names for them: they are translated here from the classical text,
// as sentences in sentence case, a creature or plant by its usual English
// name (仓庚 the oriole, 戴胜 the hoopoe, 鵙 the shrike, 半夏 pinellia, 荔 the
// iris), 鹖鴠 by its own name as the texts leave it unidentified.
inline constexpr std::array<string_view, 72> kPentads = {
    // 小寒
    "Wild geese head north", "Magpies begin to nest", "Pheasants begin to call",
    // 大寒
    "Hens begin to lay", "Birds of prey fly high and fast", "Lakes and marshes freeze solid",
    // 立春
    "East winds thaw the ice", "Hibernating insects begin to stir", "Fish rise up to the ice",
    // 雨水
    "Otters lay out fish", "Wild geese fly north", "Plants begin to sprout",
    // 惊蛰
    "Peach trees begin to blossom", "Orioles sing", "Hawks turn into doves",
    // 春分
    "Swallows arrive", "Thunder is heard", "Lightning begins",
    // 清明
    "Paulownias begin to blossom", "Field mice turn into quails", "Rainbows begin to appear",
    // 谷雨
    "Duckweed begins to grow", "Calling doves shake their feathers", "Hoopoes alight on the mulberries",
    // 立夏
    "Mole crickets chirp", "Earthworms come out", "Snake gourds grow",
    // 小满
    "Sow thistles flourish", "Fine grasses die back", "The wheat harvest comes",
    // 芒种
    "Mantises hatch", "Shrikes begin to call", "Mockingbirds fall silent",
    // 夏至
    "Deer shed their antlers", "Cicadas begin to sing", "Pinellia sprouts",
    // 小暑
    "Warm winds arrive", "Crickets shelter in the walls", "Young hawks learn to strike",
    // 大暑
    "Rotting grass turns into fireflies", "The soil is damp and the air sultry", "Heavy rains fall",
    // 立秋
    "Cool winds arrive", "White dew descends", "Autumn cicadas sing",
    // 处暑
    "Hawks lay out their prey", "Heaven and earth turn austere", "The grain ripens",
    // 白露
    "Wild geese arrive", "Swallows leave", "Birds store food",
    // 秋分
    "Thunder falls silent", "Insects seal their burrows", "Waters begin to dry up",
    // 寒露
    "Wild geese come as guests", "Sparrows enter the sea and turn into clams", "Chrysanthemums bloom yellow",
    // 霜降
    "Jackals lay out their prey", "Leaves turn yellow and fall", "Insects all lie dormant",
    // 立冬
    "Water begins to freeze", "The ground begins to freeze", "Pheasants enter the sea and turn into great clams",
    // 小雪
    "Rainbows hide away", "Heaven's breath rises and earth's sinks", "All is closed and winter sets in",
    // 大雪
    "The hedan falls silent", "Tigers begin to mate", "Irises send up shoots",
    // 冬至
    "Earthworms curl up", "Elk shed their antlers", "Springs begin to flow",
};

// Leap First Month .. Leap Twelfth Month; Jiazi .. Guihai.
inline constexpr auto kLeapMonthTexts = composeNames<24, 12>([](std::size_t i) {
    return std::pair{kLeapMark, kMonths[i]};
}, Joint::Space);
inline constexpr auto kLeapMonths = viewsOf(kLeapMonthTexts);
inline constexpr auto kCycleTexts = composeNames<16, 60>([](std::size_t n) {
    return std::pair{kStems[n % 10], kBranches[n % 12]};
}, Joint::Lowercase);
inline constexpr auto kCycle = viewsOf(kCycleTexts);

static_assert(complete(kMonths) && complete(kDays) && complete(kMonthSizes) && complete(kTerms) &&
              complete(kAnimals) && complete(kStems) && complete(kBranches) && complete(kWeekdays) &&
              complete(kDayKinds) && complete(kFu) && complete(kNines) && complete(kSheDays) &&
              complete(kPlumRains) && complete(kPentadOrdinals) && complete(kPentads) && complete(kLeapMonths) &&
              complete(kCycle));

}  // namespace quor::names::en

#endif  // CALENDAR_NAMES_ENGLISH_H
