// The calendar's names in Hanyu Pinyin with tone marks, each table in the
// order of the Simplified table it spells (named beside it).
//
// Sources: the 汉语拼音方案 (1958) for the letters, the tone marks and the
// apostrophe (隔音符号) before a syllable beginning with a, o or e inside a
// word (chū'èr, rùn'èryuè, xīngqī'èr); GB/T 16159-2012 汉语拼音正词法基本规则
// for words and capitals: each name is written as one word (a phrase as its
// words, fǎdìng jiéjiàrì), proper names begin with a capital (the solar terms,
// Lìchūn; the signs, Báiyángzuò), common nouns are lowercase (zhēngyuè,
// chūyī, shǔ, jiǎzǐ); the 72 候, classical sentences, a syllable at a time
// (yàn běi xiāng). Tones are the dictionary's (现代汉语词典): citation
// tones, no tone sandhi written, the neutral tone unmarked (Shīzizuò, xiūxi).
#ifndef CALENDAR_NAMES_PINYIN_H
#define CALENDAR_NAMES_PINYIN_H

#include <array>
#include <string_view>

#include "compose.h"

namespace quor::names::pinyin {

using std::string_view;

// lunar::kMonthNames: 正月 .. 腊月, and the leap mark 闰.
inline constexpr std::array<string_view, 12> kMonths = {"zhēngyuè", "èryuè", "sānyuè", "sìyuè",
                                                        "wǔyuè",    "liùyuè", "qīyuè", "bāyuè",
                                                        "jiǔyuè",   "shíyuè", "dōngyuè", "làyuè"};
inline constexpr string_view kLeapMark = "rùn";

// lunar::kDayNames: 初一 .. 三十 (廿 is niàn).
inline constexpr std::array<string_view, 30> kDays = {
    "chūyī",  "chū'èr",  "chūsān",  "chūsì",  "chūwǔ",  "chūliù",  "chūqī",  "chūbā",  "chūjiǔ",  "chūshí",
    "shíyī",  "shí'èr",  "shísān",  "shísì",  "shíwǔ",  "shíliù",  "shíqī",  "shíbā",  "shíjiǔ",  "èrshí",
    "niànyī", "niàn'èr", "niànsān", "niànsì", "niànwǔ", "niànliù", "niànqī", "niànbā", "niànjiǔ", "sānshí",
};

// lunar::kMonthSizeNames: 小月, 大月.
inline constexpr std::array<string_view, 2> kMonthSizes = {"xiǎoyuè", "dàyuè"};

// solarterms::kTermNames: 小寒 .. 冬至.
inline constexpr std::array<string_view, 24> kTerms = {
    "Xiǎohán", "Dàhán",   "Lìchūn",     "Yǔshuǐ", "Jīngzhé", "Chūnfēn",   "Qīngmíng", "Gǔyǔ",
    "Lìxià",   "Xiǎomǎn", "Mángzhòng",  "Xiàzhì", "Xiǎoshǔ", "Dàshǔ",     "Lìqiū",    "Chǔshǔ",
    "Báilù",   "Qiūfēn",  "Hánlù",      "Shuāngjiàng", "Lìdōng", "Xiǎoxuě", "Dàxuě",  "Dōngzhì",
};

// sexagenary::kAnimals: 鼠 .. 猪.
inline constexpr std::array<string_view, 12> kAnimals = {"shǔ", "niú", "hǔ",  "tù",  "lóng", "shé",
                                                         "mǎ",  "yáng", "hóu", "jī", "gǒu",  "zhū"};

// sexagenary::kStems: 甲 .. 癸, and kBranches: 子 .. 亥.
inline constexpr std::array<string_view, 10> kStems = {"jiǎ", "yǐ",   "bǐng", "dīng", "wù",
                                                       "jǐ",  "gēng", "xīn",  "rén",  "guǐ"};
inline constexpr std::array<string_view, 12> kBranches = {"zǐ", "chǒu", "yín", "mǎo",  "chén", "sì",
                                                          "wǔ", "wèi",  "shēn", "yǒu", "xū",   "hài"};

// day_report.h's kWeekdayNames: 日 .. 六, after 星期.
inline constexpr string_view kWeekPrefix = "xīngqī";
inline constexpr std::array<string_view, 7> kWeekdayNumbers = {"rì", "yī", "èr", "sān", "sì", "wǔ", "liù"};

// signs::kTrueSignNames: 白羊座 .. 双鱼座.
inline constexpr std::array<string_view, 12> kSigns = {
    "Báiyángzuò", "Jīnniúzuò",    "Shuāngzǐzuò", "Jùxièzuò",    "Shīzizuò",    "Chǔnǚzuò",
    "Tiānchèngzuò", "Tiānxiēzuò", "Shèshǒuzuò",  "Mójiézuò",    "Shuǐpíngzuò", "Shuāngyúzuò",
};

// holidays::DayKind: 工作日, 周末, 法定节假日, 调休休息日, 调休上班日.
inline constexpr std::array<string_view, 5> kDayKinds = {"gōngzuòrì", "zhōumò", "fǎdìng jiéjiàrì",
                                                         "tiáoxiū xiūxirì", "tiáoxiū shàngbānrì"};

// marks::fuName (初伏, 中伏, 末伏), nineName (一九 .. 九九), sheName, plumRainName, pentadOrdinal.
inline constexpr std::array<string_view, 3> kFu = {"chūfú", "zhōngfú", "mòfú"};
inline constexpr std::array<string_view, 9> kNines = {"yījiǔ", "èrjiǔ", "sānjiǔ", "sìjiǔ", "wǔjiǔ",
                                                      "liùjiǔ", "qījiǔ", "bājiǔ",  "jiǔjiǔ"};
inline constexpr std::array<string_view, 2> kSheDays = {"chūnshè", "qiūshè"};
inline constexpr std::array<string_view, 2> kPlumRains = {"rùméi", "chūméi"};
inline constexpr std::array<string_view, 3> kPentadOrdinals = {"chūhòu", "èrhòu", "sānhòu"};

// marks::pentadName: the 72 候, 雁北乡 .. 水泉动, three to a term. They are
// classical sentences, one character one word, so each is written a syllable
// at a time, lowercase; a character read otherwise than today is read as the
// classical text means it (见 xiàn "appear", 为 wéi "become", 蛤 gé).
inline constexpr std::array<string_view, 72> kPentads = {
    "yàn běi xiāng", "què shǐ cháo", "zhì shǐ gòu",                     // 小寒
    "jī shǐ rǔ", "zhēng niǎo lì jí", "shuǐ zé fù jiān",                  // 大寒
    "dōng fēng jiě dòng", "zhé chóng shǐ zhèn", "yú zhì fù bīng",        // 立春
    "tǎ jì yú", "hòu yàn běi", "cǎo mù méng dòng",                      // 雨水
    "táo shǐ huá", "cāng gēng míng", "yīng huà wéi jiū",                 // 惊蛰
    "xuán niǎo zhì", "léi nǎi fā shēng", "shǐ diàn",                     // 春分
    "tóng shǐ huá", "tián shǔ huà wéi rú", "hóng shǐ xiàn",              // 清明
    "píng shǐ shēng", "míng jiū fú qí yǔ", "dài shèng jiàng yú sāng",    // 谷雨
    "lóu guō míng", "qiū yǐn chū", "wáng guā shēng",                     // 立夏
    "kǔ cài xiù", "mǐ cǎo sǐ", "mài qiū zhì",                           // 小满
    "táng láng shēng", "jú shǐ míng", "fǎn shé wú shēng",                // 芒种
    "lù jiǎo jiě", "tiáo shǐ míng", "bàn xià shēng",                     // 夏至
    "wēn fēng zhì", "xī shuài jū bì", "yīng shǐ zhì",                    // 小暑
    "fǔ cǎo wéi yíng", "tǔ rùn rù shǔ", "dà yǔ xíng shí",                // 大暑
    "liáng fēng zhì", "bái lù jiàng", "hán chán míng",                   // 立秋
    "yīng nǎi jì niǎo", "tiān dì shǐ sù", "hé nǎi dēng",                 // 处暑
    "hóng yàn lái", "xuán niǎo guī", "qún niǎo yǎng xiū",                // 白露
    "léi shǐ shōu shēng", "zhé chóng pī hù", "shuǐ shǐ hé",              // 秋分
    "hóng yàn lái bīn", "què rù dà shuǐ wéi gé", "jú yǒu huáng huā",     // 寒露
    "chái nǎi jì shòu", "cǎo mù huáng luò", "zhé chóng xián fǔ",         // 霜降
    "shuǐ shǐ bīng", "dì shǐ dòng", "zhì rù dà shuǐ wéi shèn",           // 立冬
    "hóng cáng bù xiàn", "tiān qì shàng shēng dì qì xià jiàng", "bì sè ér chéng dōng",  // 小雪
    "hé dàn bù míng", "hǔ shǐ jiāo", "lì tǐng chū",                      // 大雪
    "qiū yǐn jié", "mí jiǎo jiě", "shuǐ quán dòng",                      // 冬至
};

// rùnzhēngyuè .. rùnlàyuè; jiǎzǐ .. guǐhài; xīngqīrì .. xīngqīliù.
inline constexpr auto kLeapMonthTexts = composeNames<24, 12>([](std::size_t i) {
    return std::pair{kLeapMark, kMonths[i]};
}, Joint::Pinyin);
inline constexpr auto kLeapMonths = viewsOf(kLeapMonthTexts);
inline constexpr auto kCycleTexts = composeNames<16, 60>([](std::size_t n) {
    return std::pair{kStems[n % 10], kBranches[n % 12]};
}, Joint::Pinyin);
inline constexpr auto kCycle = viewsOf(kCycleTexts);
inline constexpr auto kWeekdayTexts = composeNames<16, 7>([](std::size_t i) {
    return std::pair{kWeekPrefix, kWeekdayNumbers[i]};
}, Joint::Pinyin);
inline constexpr auto kWeekdays = viewsOf(kWeekdayTexts);

static_assert(complete(kMonths) && complete(kDays) && complete(kMonthSizes) && complete(kTerms) &&
              complete(kAnimals) && complete(kStems) && complete(kBranches) && complete(kSigns) &&
              complete(kDayKinds) && complete(kFu) && complete(kNines) && complete(kSheDays) &&
              complete(kPlumRains) && complete(kPentadOrdinals) && complete(kPentads) && complete(kLeapMonths) &&
              complete(kCycle) && complete(kWeekdays));
static_assert(kLeapMonths[1] == "rùn'èryuè" && kWeekdays[2] == "xīngqī'èr", "the apostrophe before a, o, e");

}  // namespace quor::names::pinyin

#endif  // CALENDAR_NAMES_PINYIN_H
