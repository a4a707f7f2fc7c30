#include "traditional_marks.h"

#include <algorithm>
#include <array>

#include "gregorian.h"
#include "sexagenary.h"
#include "true_calendar.h"

namespace quor::marks {

namespace {

constexpr std::array<std::string_view, 72> kPentadNames = {
    "雁北乡", "鹊始巢", "雉始雊",           // 小寒
    "鸡始乳", "征鸟厉疾", "水泽腹坚",       // 大寒
    "东风解冻", "蛰虫始振", "鱼陟负冰",     // 立春
    "獭祭鱼", "候雁北", "草木萌动",         // 雨水
    "桃始华", "仓庚鸣", "鹰化为鸠",         // 惊蛰
    "玄鸟至", "雷乃发声", "始电",           // 春分
    "桐始华", "田鼠化为鴽", "虹始见",       // 清明
    "萍始生", "鸣鸠拂其羽", "戴胜降于桑",   // 谷雨
    "蝼蝈鸣", "蚯蚓出", "王瓜生",           // 立夏
    "苦菜秀", "靡草死", "麦秋至",           // 小满
    "螳螂生", "鵙始鸣", "反舌无声",         // 芒种
    "鹿角解", "蜩始鸣", "半夏生",           // 夏至
    "温风至", "蟋蟀居壁", "鹰始挚",         // 小暑
    "腐草为萤", "土润溽暑", "大雨行时",     // 大暑
    "凉风至", "白露降", "寒蝉鸣",           // 立秋
    "鹰乃祭鸟", "天地始肃", "禾乃登",       // 处暑
    "鸿雁来", "玄鸟归", "群鸟养羞",         // 白露
    "雷始收声", "蛰虫坯户", "水始涸",       // 秋分
    "鸿雁来宾", "雀入大水为蛤", "菊有黄花", // 寒露
    "豺乃祭兽", "草木黄落", "蛰虫咸俯",     // 霜降
    "水始冰", "地始冻", "雉入大水为蜃",     // 立冬
    "虹藏不见", "天气上升地气下降", "闭塞而成冬",  // 小雪
    "鹖鴠不鸣", "虎始交", "荔挺出",         // 大雪
    "蚯蚓结", "麋角解", "水泉动",           // 冬至
};
constexpr std::array<std::string_view, 3> kFuNames = {"初伏", "中伏", "末伏"};
constexpr std::array<std::string_view, 9> kNineNames = {"一九", "二九", "三九", "四九", "五九",
                                                         "六九", "七九", "八九", "九九"};
constexpr std::array<std::string_view, 3> kPentadOrdinals = {"初候", "二候", "三候"};

constexpr std::int32_t kTermCount = 24;
constexpr std::int32_t kStartOfSpring = 2, kGrainInEar = 10, kSummerSolstice = 11,
                       kMinorHeat = 12, kStartOfAutumn = 14, kWinterSolstice = 23;
constexpr std::int32_t kGeng = 6, kWu = 4, kBing = 2;  // stems 庚, 戊, 丙 (甲 = 0)
constexpr std::int32_t kWei = 7;                       // branch 未 (子 = 0)

std::int32_t stemOf(std::int64_t day) { return gregorian::floorMod(sexagenary::dayCycle(day), 10); }
std::int32_t branchOf(std::int64_t day) { return gregorian::floorMod(sexagenary::dayCycle(day), 12); }

// The first day on or after `from` whose stem is `stem`.
std::int64_t firstStemFrom(std::int64_t from, std::int32_t stem) {
    return from + gregorian::floorMod(stem - stemOf(from), 10);
}

// The Beijing day of term n of a year.
std::int64_t termDay(std::int64_t year, std::int32_t n) { return truecal::termDayCount(static_cast<std::int32_t>(year), n); }

// 冬至 of the year before: before 1900 (whose 冬至 the tables lack) it is
// 1899-12-22, which only the first days of January 1900 would need.
std::int64_t winterSolsticeBefore(std::int64_t year) {
    return year > truecal::kFirstYear ? termDay(year - 1, kWinterSolstice) : gregorian::daysFromCivil(1899, 12, 22);
}

// 三伏, counted from the day of 夏至 and of 立秋, each counted itself when it
// is a 庚 day (夏至三庚数头伏): 初伏 begins on the third 庚 day from 夏至 and
// lasts 10 days; 中伏 begins on the fourth and lasts until 末伏; 末伏 begins on
// the first 庚 day from 立秋 and lasts 10 days. So 中伏 is 10 or 20 days.
// 社日: 春社 on the fifth 戊 day from 立春, 秋社 on the fifth 戊 day from 立秋,
// the term's own day counted when it is a 戊 day (as 三伏 counts 夏至).
// 入梅 on the first 丙 day from 芒种, 出梅 on the first 未 day from 小暑 (芒种
// 逢丙入梅, 小暑逢未出梅), the term's own day counted.
// 数九: from the day of 冬至, nine periods of nine days, 一九 .. 九九 (81 days,
// into March of the next year).
struct YearMarks {
    std::array<std::int32_t, 24> terms;  // the Beijing days of the year's terms
    std::int32_t winterSolsticeBefore;   // 冬至 of the year before
    std::int32_t initialFu, middleFu, lastFu;
    std::int32_t springShe, autumnShe, plumBegins, plumEnds;
};

YearMarks marksOf(std::int32_t year) {
    YearMarks marks{};
    for (std::int32_t n = 0; n < kTermCount; ++n) marks.terms[n] = static_cast<std::int32_t>(termDay(year, n));
    const auto day = [](std::int64_t count) { return static_cast<std::int32_t>(count); };
    marks.winterSolsticeBefore = day(winterSolsticeBefore(year));
    const std::int64_t firstGeng = firstStemFrom(marks.terms[kSummerSolstice], kGeng);
    marks.initialFu = day(firstGeng + 20);
    marks.middleFu = day(firstGeng + 30);
    marks.lastFu = day(firstStemFrom(marks.terms[kStartOfAutumn], kGeng));
    marks.springShe = day(firstStemFrom(marks.terms[kStartOfSpring], kWu) + 40);
    marks.autumnShe = day(firstStemFrom(marks.terms[kStartOfAutumn], kWu) + 40);
    marks.plumBegins = day(firstStemFrom(marks.terms[kGrainInEar], kBing));
    const std::int64_t heat = marks.terms[kMinorHeat];
    marks.plumEnds = day(heat + gregorian::floorMod(kWei - branchOf(heat), 12));
    return marks;
}

// Worked out once for every served year, so that a day's marks are a few
// comparisons.
const YearMarks& yearMarks(std::int32_t year) {
    static const auto table = truecal::tableOfYears(marksOf);
    return table[year - truecal::kFirstYear];
}

Fu fuOf(std::int64_t day, const YearMarks& year) {
    if (day < year.initialFu || day >= year.lastFu + 10) return {0, 0};
    if (day < year.middleFu) return {1, static_cast<std::int8_t>(day - year.initialFu + 1)};
    if (day < year.lastFu) return {2, static_cast<std::int8_t>(day - year.middleFu + 1)};
    return {3, static_cast<std::int8_t>(day - year.lastFu + 1)};
}

// The nine of a day: counted from this year's 冬至 in December, else from the
// year before's.
Nine nineOf(std::int64_t day, std::int32_t month, const YearMarks& year) {
    const std::int64_t since = day - (month == 12 ? year.terms[kWinterSolstice] : year.winterSolsticeBefore);
    if (since < 0 || since >= 81) return {0, 0};
    return {static_cast<std::int8_t>(since / 9 + 1), static_cast<std::int8_t>(since % 9 + 1)};
}

}  // namespace

// 候: each term's 15 days or so in three pentads, the first on the term's day,
// the second five days later, the third ten days later until the next term.
std::optional<DayMarks> dayMarks(std::int64_t day) {
    if (day < truecal::Rules::kFirstDay || day > truecal::Rules::kLastDay) return std::nullopt;
    const gregorian::Date date = truecal::dateOfServedDay(day);
    const YearMarks& year = yearMarks(date.year);
    DayMarks marks{};
    // The term on or before the day: one of the two of its month (terms
    // 2m - 2 and 2m - 1 fall in month m), else the later one of the month
    // before, 冬至 of the year before before 小寒. Chosen by selects, not
    // branches: on days in no order a branch here would be a guess.
    const std::int32_t second = 2 * date.month - 1;
    std::int32_t term = second == 1 ? kWinterSolstice : second - 2;
    std::int64_t termStart = second == 1 ? year.winterSolsticeBefore : year.terms[term];
    if (day >= year.terms[second - 1]) term = second - 1, termStart = year.terms[second - 1];
    if (day >= year.terms[second]) term = second, termStart = year.terms[second];
    const std::int64_t since = day - termStart;
    const auto ordinal = static_cast<std::int32_t>(std::min<std::int64_t>(since / 5, 2));
    marks.pentad = static_cast<std::int8_t>(3 * term + ordinal);
    marks.dayOfPentad = static_cast<std::int8_t>(since - 5 * ordinal + 1);

    marks.fu = fuOf(day, year);
    marks.nine = nineOf(day, date.month, year);
    marks.she = day == year.springShe ? SheDay::Spring : day == year.autumnShe ? SheDay::Autumn : SheDay::None;
    marks.plumRain = day == year.plumBegins ? PlumRain::Begins : day == year.plumEnds ? PlumRain::Ends : PlumRain::None;
    return marks;
}

std::string_view fuName(std::int32_t period) { return period >= 1 && period <= 3 ? kFuNames[period - 1] : ""; }
std::string_view nineName(std::int32_t nine) { return nine >= 1 && nine <= 9 ? kNineNames[nine - 1] : ""; }
std::string_view sheName(SheDay she) {
    return she == SheDay::Spring ? "春社" : she == SheDay::Autumn ? "秋社" : "";
}
std::string_view plumRainName(PlumRain mark) {
    return mark == PlumRain::Begins ? "入梅" : mark == PlumRain::Ends ? "出梅" : "";
}
std::string_view pentadName(std::int32_t pentad) { return pentad >= 0 && pentad < 72 ? kPentadNames[pentad] : ""; }
std::string_view pentadOrdinal(std::int32_t pentad) { return pentad >= 0 && pentad < 72 ? kPentadOrdinals[pentad % 3] : ""; }

}  // namespace quor::marks
