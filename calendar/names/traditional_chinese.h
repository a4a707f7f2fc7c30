// The calendar's names in Traditional Chinese, as Hong Kong and Taiwan
// calendars print them. Each table is in the order of the Simplified table
// it translates (named beside it); where both scripts write every name of a
// table alike (the stems and branches, 初一 .. 三十, 星期日, 初伏, 一九 ..),
// the Simplified table serves both and there is no table here.
//
// Sources: the 24 solar terms as the Hong Kong Observatory prints them in "24
// Solar Terms - An introduction"
// (http://www.hko.gov.hk/education/edu02rga/article/ele_solarterm_e.htm):
// 驚蟄, 小滿, 芒種, 處暑; 穀雨 in the standard form (Taiwan's), where that page
// has the variant 榖雨. The 72 候 are the 逸周書·時訓解 sequence of the
// Simplified table in Traditional characters, as Hong Kong listings print it
// ("處暑之日鷹乃祭鳥,又五日天地始肅,又五日禾乃登", timable.com); 于 stays
// as the classical text writes it (戴勝降于桑). The animals, months, signs and
// day kinds in the standard Traditional forms (臘月, 龍, 馬, 雞, 豬, 雙子座,
// 調休上班日).
#ifndef CALENDAR_NAMES_TRADITIONAL_CHINESE_H
#define CALENDAR_NAMES_TRADITIONAL_CHINESE_H

#include <array>
#include <string_view>

#include "compose.h"

namespace quor::names::hant {

using std::string_view;

// lunar::kMonthNames, and the leap mark.
inline constexpr std::array<string_view, 12> kMonths = {"正月", "二月", "三月", "四月", "五月", "六月",
                                                        "七月", "八月", "九月", "十月", "冬月", "臘月"};
inline constexpr string_view kLeapMark = "閏";

// The names in lunar_names.h's kMonthSizeNames.
inline constexpr std::array<string_view, 2> kMonthSizes = {"小月", "大月"};

// solarterms::kTermNames: 小寒 .. 冬至.
inline constexpr std::array<string_view, 24> kTerms = {
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

// sexagenary::kAnimals: 鼠 .. 猪.
inline constexpr std::array<string_view, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龍", "蛇",
                                                         "馬", "羊", "猴", "雞", "狗", "豬"};

// signs::kTrueSignNames: 白羊座 .. 双鱼座 (Hong Kong's names; Taiwan also writes 牡羊座).
inline constexpr std::array<string_view, 12> kSigns = {"白羊座", "金牛座", "雙子座", "巨蟹座",
                                                       "獅子座", "處女座", "天秤座", "天蠍座",
                                                       "射手座", "摩羯座", "水瓶座", "雙魚座"};

// holidays::DayKind: 工作日, 周末, 法定节假日, 调休休息日, 调休上班日.
inline constexpr std::array<string_view, 5> kDayKinds = {"工作日", "週末", "法定節假日", "調休休息日",
                                                         "調休上班日"};

// marks::pentadName: 雁北乡 .. 水泉动, three to a term.
inline constexpr std::array<string_view, 72> kPentads = {
    "雁北鄉", "鵲始巢", "雉始雊",              // 小寒
    "雞始乳", "征鳥厲疾", "水澤腹堅",          // 大寒
    "東風解凍", "蟄蟲始振", "魚陟負冰",        // 立春
    "獺祭魚", "候雁北", "草木萌動",            // 雨水
    "桃始華", "倉庚鳴", "鷹化為鳩",            // 驚蟄
    "玄鳥至", "雷乃發聲", "始電",              // 春分
    "桐始華", "田鼠化為鴽", "虹始見",          // 清明
    "萍始生", "鳴鳩拂其羽", "戴勝降于桑",      // 穀雨
    "螻蟈鳴", "蚯蚓出", "王瓜生",              // 立夏
    "苦菜秀", "靡草死", "麥秋至",              // 小滿
    "螳螂生", "鵙始鳴", "反舌無聲",            // 芒種
    "鹿角解", "蜩始鳴", "半夏生",              // 夏至
    "溫風至", "蟋蟀居壁", "鷹始摯",            // 小暑
    "腐草為螢", "土潤溽暑", "大雨行時",        // 大暑
    "涼風至", "白露降", "寒蟬鳴",              // 立秋
    "鷹乃祭鳥", "天地始肅", "禾乃登",          // 處暑
    "鴻雁來", "玄鳥歸", "群鳥養羞",            // 白露
    "雷始收聲", "蟄蟲坯戶", "水始涸",          // 秋分
    "鴻雁來賓", "雀入大水為蛤", "菊有黃花",    // 寒露
    "豺乃祭獸", "草木黃落", "蟄蟲咸俯",        // 霜降
    "水始冰", "地始凍", "雉入大水為蜃",        // 立冬
    "虹藏不見", "天氣上升地氣下降", "閉塞而成冬",  // 小雪
    "鶡鴠不鳴", "虎始交", "荔挺出",            // 大雪
    "蚯蚓結", "麋角解", "水泉動",              // 冬至
};

// 閏正月 .. 閏臘月.
inline constexpr auto kLeapMonthTexts = composeNames<16, 12>([](std::size_t i) {
    return std::pair{kLeapMark, kMonths[i]};
}, Joint::Plain);
inline constexpr auto kLeapMonths = viewsOf(kLeapMonthTexts);

static_assert(complete(kMonths) && complete(kMonthSizes) && complete(kTerms) && complete(kAnimals) &&
              complete(kSigns) && complete(kDayKinds) && complete(kPentads) && complete(kLeapMonths));

}  // namespace quor::names::hant

#endif  // CALENDAR_NAMES_TRADITIONAL_CHINESE_H
