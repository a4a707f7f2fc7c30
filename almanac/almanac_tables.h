// The almanac's (黄历's) tables, laid out as the classical tables are, each
// with its source. Branches are counted 子 = 0 .. 亥 = 11, stems 甲 = 0 ..
// 癸 = 9, the sixty-cycle 甲子 = 0 .. 癸亥 = 59 (calendar/sexagenary.h).
// 《协纪辨方书》 is 《钦定协纪辨方书》 (1739, 36 卷); each table names the part
// of the book and the entry it follows, as docs/almanac.md does, with the
// choices where the schools differ. Texts are UTF-8: the almanac has no part in the old GBK exports.
#ifndef ALMANAC_ALMANAC_TABLES_H
#define ALMANAC_ALMANAC_TABLES_H

#include <cstdint>

namespace quor::almanac::tables {

// The eight directions and the centre, as the almanac names them.
enum Direction : std::uint8_t { kNorth, kNorthEast, kEast, kSouthEast, kSouth, kSouthWest, kWest, kNorthWest, kCentre };
inline constexpr const char* kDirectionNames[9] = {"正北", "东北", "正东", "东南", "正南", "西南", "正西", "西北", "中"};

// The direction of each branch on the compass of the twelve branches: 子
// north, 卯 east, 午 south, 酉 west, the branches between them in the
// corners (丑寅 艮 东北, 辰巳 巽 东南, 未申 坤 西南, 戌亥 乾 西北).
inline constexpr Direction kBranchDirections[12] = {
    kNorth,      kNorthEast,  // 子 丑
    kNorthEast,  kEast,       // 寅 卯
    kSouthEast,  kSouthEast,  // 辰 巳
    kSouth,      kSouthWest,  // 午 未
    kSouthWest,  kWest,       // 申 酉
    kNorthWest,  kNorthWest,  // 戌 亥
};

// 建除十二神 (《协纪辨方书》义例「建除十二神」): the day whose branch is
// the month's branch (the month of the 节, 寅 from 立春) is 建, and the
// twelve follow the branches in this order.
inline constexpr const char* kOfficers[12] = {"建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};

// 黄道黑道十二神 (《协纪辨方书》义例「青龙 明堂 天刑 朱雀 金匮 天德
// 白虎 玉堂 天牢 玄武 司命 勾陈」): in this order from 青龙; the six marked
// true are 黄道, the others 黑道.
struct Spirit {
    const char* name;
    bool yellowPath;
};
inline constexpr Spirit kSpirits[12] = {
    {"青龙", true},  {"明堂", true},  {"天刑", false}, {"朱雀", false}, {"金匮", true},  {"天德", true},
    {"白虎", false}, {"玉堂", true},  {"天牢", false}, {"玄武", false}, {"司命", true},  {"勾陈", false},
};
// Where 青龙 stands: for days by the month's branch, for hours by the day's
// branch — 寅申需加子，卯酉却在寅，辰戌龙位上，巳亥午中寻，子午临申位，丑未戌上行.
inline constexpr std::uint8_t kAzureDragonBranch[12] = {
    8,   // 子: 申
    10,  // 丑: 戌
    0,   // 寅: 子
    2,   // 卯: 寅
    4,   // 辰: 辰
    6,   // 巳: 午
    8,   // 午: 申
    10,  // 未: 戌
    0,   // 申: 子
    2,   // 酉: 寅
    4,   // 戌: 辰
    6,   // 亥: 午
};

// 二十八宿 in the order of the sky, from 角, each with its 七政 (the seven
// luminaries: the 宿 of 日 fall on Sundays, of 月 on Mondays, 火 Tuesdays,
// 水 Wednesdays, 木 Thursdays, 金 Fridays, 土 Saturdays) and the verdict of the
// 宿's verse on building (造作), 吉 or 凶.
struct Mansion {
    const char* name;
    const char* luminary;  // 七政
    bool lucky;
};
inline constexpr Mansion kMansions[28] = {
    // 东方青龙七宿
    {"角", "木", true}, {"亢", "金", false}, {"氐", "土", false}, {"房", "日", true},
    {"心", "月", false}, {"尾", "火", true}, {"箕", "水", true},
    // 北方玄武七宿
    {"斗", "木", true}, {"牛", "金", false}, {"女", "土", false}, {"虚", "日", false},
    {"危", "月", false}, {"室", "火", true}, {"壁", "水", true},
    // 西方白虎七宿
    {"奎", "木", false}, {"娄", "金", true}, {"胃", "土", true}, {"昴", "日", false},
    {"毕", "月", true}, {"觜", "火", false}, {"参", "水", true},
    // 南方朱雀七宿
    {"井", "木", true}, {"鬼", "金", false}, {"柳", "土", false}, {"星", "日", false},
    {"张", "月", true}, {"翼", "火", false}, {"轸", "水", true},
};
// The count of the 宿 by the seven 元 of sixty days (七元禽星): the 甲子 day
// of the first 元 is 虚, a Sunday (日), and the 宿 follow day by day without a
// break, so that the 甲子 of the next 元 falls on 奎, then 毕, 鬼, 翼, 氐, 箕.
inline constexpr std::uint8_t kMansionOfFirstEpochJiaZi = 10;  // 虚

// 纳音五行 (《协纪辨方书》本原一「纳音」): one name for each pair of
// the sixty-cycle, 甲子乙丑 first.
inline constexpr const char* kNaYin[30] = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火",  // 甲子 .. 乙亥
    "涧下水", "城头土", "白蜡金", "杨柳木", "泉中水", "屋上土",  // 丙子 .. 丁亥
    "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木",  // 戊子 .. 己亥
    "壁上土", "金箔金", "覆灯火", "天河水", "大驿土", "钗钏金",  // 庚子 .. 辛亥
    "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水",  // 壬子 .. 癸亥
};

// 彭祖百忌: what not to do on a day of each stem and of each branch, as the
// almanacs print the verses (some print 壬不汲水 for 壬不泱水).
inline constexpr const char* kPengZuStems[10] = {
    "甲不开仓财物耗散", "乙不栽植千株不长", "丙不修灶必见灾殃", "丁不剃头头必生疮", "戊不受田田主不祥",
    "己不破券二比并亡", "庚不经络织机虚张", "辛不合酱主人不尝", "壬不泱水更难提防", "癸不词讼理弱敌强",
};
inline constexpr const char* kPengZuBranches[12] = {
    "子不问卜自惹祸殃", "丑不冠带主不还乡", "寅不祭祀神鬼不尝", "卯不穿井水泉不香",
    "辰不哭泣必主重丧", "巳不远行财物伏藏", "午不苫盖屋主更张", "未不服药毒气入肠",
    "申不安床鬼祟入房", "酉不会客醉坐颠狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎",
};

// 煞 of the day (日煞), by the three harmonies of its branch: 申子辰 (水局)
// 煞南, 寅午戌 (火局) 煞北, 亥卯未 (木局) 煞西, 巳酉丑 (金局) 煞东
// (《协纪辨方书》义例「三煞」, the year's rule applied to the day).
inline constexpr Direction kShaDirections[12] = {
    kSouth, kEast,  kNorth, kWest,   // 子 丑 寅 卯
    kSouth, kEast,  kNorth, kWest,   // 辰 巳 午 未
    kSouth, kEast,  kNorth, kWest,   // 申 酉 戌 亥
};
// 冲: the day clashes with the sixty-cycle name whose branch stands opposite
// the day's and whose stem the day's stem overcomes (甲 克 戊): 甲子日 冲
// 戊午. In the cycle that is 54 names on.
inline constexpr std::int32_t kClashCycleOffset = 54;

// The directions of the gods of the day, by the day's stem (甲 .. 癸).
// 喜神: 甲己在艮乙庚乾，丙辛坤位喜神安，丁壬只在离宫坐，戊癸原在巽上眠.
inline constexpr Direction kJoyGod[10] = {kNorthEast, kNorthWest, kSouthWest, kSouth,     kSouthEast,
                                          kNorthEast, kNorthWest, kSouthWest, kSouth,     kSouthEast};
// 福神, by two schools (almanac::FortuneSchool). The verse: 甲乙东南是福神，
// 丙丁正东是堪宜，戊北己南庚辛坤，壬在乾方癸在西.
inline constexpr Direction kFortuneGod[10] = {kSouthEast, kSouthEast, kEast,      kEast,      kNorth,
                                              kSouth,     kSouthWest, kSouthWest, kNorthWest, kWest};
// By the five pairs of stems that combine (甲己, 乙庚, 丙辛, 丁壬, 戊癸):
// 甲己正北，乙庚西南，丙辛西北，丁壬东南，戊癸东北.
inline constexpr Direction kFortuneGodByStemPairs[5] = {kNorth, kSouthWest, kNorthWest, kSouthEast, kNorthEast};
// 财神: 甲乙东北是财神，丙丁向在西南寻，戊己正北坐方位，庚辛正东去安身，壬癸原来正南坐.
inline constexpr Direction kWealthGod[10] = {kNorthEast, kNorthEast, kSouthWest, kSouthWest, kNorth,
                                             kNorth,     kEast,      kEast,      kSouth,     kSouth};
// 天乙贵人 (《协纪辨方书》义例「天乙贵人」): the branch of 阳贵 and of
// 阴贵 for each stem; the god faces the direction of its branch.
inline constexpr std::uint8_t kYangNobleBranch[10] = {
    7, 8, 9, 11, 1,  // 甲 未, 乙 申, 丙 酉, 丁 亥, 戊 丑
    0, 1, 2, 3,  5,  // 己 子, 庚 丑, 辛 寅, 壬 卯, 癸 巳
};
inline constexpr std::uint8_t kYinNobleBranch[10] = {
    1, 0, 11, 9, 7,  // 甲 丑, 乙 子, 丙 亥, 丁 酉, 戊 未
    8, 7, 6,  5, 3,  // 己 申, 庚 未, 辛 午, 壬 巳, 癸 卯
};

// 胎神占方: where the fetus's spirit dwells on each day of the sixty-cycle:
// the place of the day's stem (甲己 门, 乙庚 碓磨, 丙辛 厨灶, 丁壬 仓库, 戊癸
// 房床) with the place of its branch (子午 碓, 丑未 厕, 寅申 炉, 卯酉 门, 辰戌
// 栖, 巳亥 床), 占 written before a place that stands alone (占门, 占大门 where
// both are 门); then where: outside the room it moves through the eight
// directions, six days or five in each, and from 癸巳 to 戊申 it is in the
// room (房内). Some tables write 门鸡栖 for 占门栖.
inline constexpr const char* kFetusSpirit[60] = {
    "占门碓外东南", "碓磨厕外东南", "厨灶炉外正南", "仓库门外正南", "房床栖外正南", "占门床外正南",  // 甲子 ..
    "占碓磨外正南", "厨灶厕外西南", "仓库炉外西南", "房床门外西南", "占门栖外西南", "碓磨床外西南",  // 庚午 ..
    "厨灶碓外西南", "仓库厕外正西", "房床炉外正西", "占大门外正西", "碓磨栖外正西", "厨灶床外正西",  // 丙子 ..
    "仓库碓外西北", "房床厕外西北", "占门炉外西北", "碓磨门外西北", "厨灶栖外西北", "仓库床外西北",  // 壬午 ..
    "房床碓外正北", "占门厕外正北", "碓磨炉外正北", "厨灶门外正北", "仓库栖外正北", "占房床房内北",  // 戊子 ..
    "占门碓房内北", "碓磨厕房内北", "厨灶炉房内北", "仓库门房内北", "房床栖房内中", "占门床房内中",  // 甲午 ..
    "占碓磨房内南", "厨灶厕房内南", "仓库炉房内南", "房床门房内西", "占门栖房内东", "碓磨床房内东",  // 庚子 ..
    "厨灶碓房内东", "仓库厕房内东", "房床炉房内中", "占大门外东北", "碓磨栖外东北", "厨灶床外东北",  // 丙午 ..
    "仓库碓外东北", "房床厕外东北", "占门炉外东北", "碓磨门外正东", "厨灶栖外正东", "仓库床外正东",  // 壬子 ..
    "房床碓外正东", "占门厕外正东", "碓磨炉外东南", "厨灶门外东南", "仓库栖外东南", "占房床外东南",  // 戊午 ..
};

// 九星 (紫白, 《协纪辨方书》本原二「九星」 and 立成「年月日紫白」).
inline constexpr const char* kStars[10] = {"", "一白", "二黑", "三碧", "四绿", "五黄", "六白", "七赤", "八白", "九紫"};
// The year's star: 上元甲子 (1864) is 一白, and each year the star steps back
// one (九紫 in 1865); the year is the stem-branch year, from 立春.
inline constexpr std::int32_t kUpperEraFirstYear = 1864;
// The month's star: 正月 (寅, from 立春) is 八白 in a year of 子午卯酉, 五黄
// in one of 辰戌丑未, 二黑 in one of 寅申巳亥, and each month steps back one.
inline constexpr std::uint8_t kFirstMonthStar[12] = {
    8, 5, 2, 8,  // 子 丑 寅 卯
    5, 2, 8, 5,  // 辰 巳 午 未
    2, 8, 5, 2,  // 申 酉 戌 亥
};
// The day's star: from the 甲子 day nearest 冬至 the stars rise one a day
// from 一白 (阳遁); from the 甲子 day nearest 夏至 they fall one a day from
// 九紫 (阴遁).
inline constexpr std::uint8_t kWinterFirstStar = 1, kSummerFirstStar = 9;

}  // namespace quor::almanac::tables

#endif  // ALMANAC_ALMANAC_TABLES_H
