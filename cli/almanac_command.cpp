#include "almanac_command.h"

#include <cstdio>
#include <cstdlib>

#include "arguments.h"
#include "dates.h"
#include "json_views.h"
#include "quor/almanac.h"

namespace quor::cli {

namespace {

constexpr const char* kUsage = R"(usage: quorcal [--json] almanac DATE

    The almanac (黄历) of a day of 1900-01-31 .. 2300-12-31: the stem-branch
    names, 建除, 黄道/黑道, 二十八宿, 冲 and 煞, 彭祖百忌, 纳音, 胎神, the
    directions of 喜神, 福神, 财神, 阳贵神 and 阴贵神, 九星, and the twelve
    two-hour periods with their 黄道/黑道. DATE in any form quorcal reads
    (2024-02-10). --json: the same as one JSON object.
)";

std::string line(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text + "\n";
}

std::string almanacText(const QuorAlmanacDay& a) {
    std::string text = line({isoText(Date{a.year, a.month, a.day}), std::string(a.yearName) + "年",
                             std::string(a.monthName) + "月", std::string(a.dayName) + "日"});
    text += line({"建除", a.officerName, " 天神", a.spiritName, a.isYellowPath ? "(黄道)" : "(黑道)"});
    text += line({"二十八宿", std::string(a.mansionName) + " (" + a.mansionLuminary + ", " +
                                  (a.isMansionLucky ? "吉" : "凶") + ")"});
    text += line({"冲", std::string(a.clashName) + " (" + a.clashAnimal + ")", " 煞", a.shaName});
    text += line({"彭祖百忌", a.pengZuStem, a.pengZuBranch});
    text += line({"纳音 年", a.yearNaYin, "月", a.monthNaYin, "日", a.dayNaYin});
    text += line({"胎神", a.fetusSpirit});
    text += line({"喜神", a.joyGodName, " 福神", a.fortuneGodName, " 财神", a.wealthGodName, " 阳贵神",
                  a.yangNobleName, " 阴贵神", a.yinNobleName});
    text += line({"九星 年", a.yearStarName, "月", a.monthStarName, "日", a.dayStarName});
    for (const QuorAlmanacHour& hour : a.hours) {
        text += line({"时辰", hour.name, hour.spiritName, hour.isYellowPath ? "黄道" : "黑道", hour.naYinName});
    }
    return text;
}

std::string field(const char* name, const std::string& value) { return jsonString(name) + ":" + jsonString(value); }
std::string flag(const char* name, int value) { return jsonString(name) + ":" + (value ? "true" : "false"); }

std::string almanacJson(const QuorAlmanacDay& a) {
    std::string hours;
    for (const QuorAlmanacHour& hour : a.hours) {
        hours += std::string(hours.empty() ? "" : ",") + "{" + field("name", hour.name) + "," +
                 field("spirit", hour.spiritName) + "," + flag("yellowPath", hour.isYellowPath) + "," +
                 field("naYin", hour.naYinName) + "}";
    }
    return "{" + field("date", isoText(Date{a.year, a.month, a.day})) + "," + field("year", a.yearName) + "," +
           field("month", a.monthName) + "," + field("day", a.dayName) + "," + field("officer", a.officerName) + "," +
           field("spirit", a.spiritName) + "," + flag("yellowPath", a.isYellowPath) + "," +
           field("mansion", a.mansionName) + "," + field("mansionLuminary", a.mansionLuminary) + "," +
           flag("mansionLucky", a.isMansionLucky) + "," + field("clash", a.clashName) + "," +
           field("clashAnimal", a.clashAnimal) + "," + field("sha", a.shaName) + "," +
           field("pengZuStem", a.pengZuStem) + "," + field("pengZuBranch", a.pengZuBranch) + "," +
           field("yearNaYin", a.yearNaYin) + "," + field("monthNaYin", a.monthNaYin) + "," +
           field("dayNaYin", a.dayNaYin) + "," + field("fetusSpirit", a.fetusSpirit) + "," +
           field("joyGod", a.joyGodName) + "," + field("fortuneGod", a.fortuneGodName) + "," +
           field("wealthGod", a.wealthGodName) + "," + field("yangNoble", a.yangNobleName) + "," +
           field("yinNoble", a.yinNobleName) + "," + field("yearStar", a.yearStarName) + "," +
           field("monthStar", a.monthStarName) + "," + field("dayStar", a.dayStarName) + "," + "\"hours\":[" +
           hours + "]}\n";
}

}  // namespace

bool isAlmanacCommand(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument != "--json") return argument == "almanac";
    }
    return false;
}

std::string almanacHelp() { return kUsage; }

std::string almanacAnswer(const std::vector<std::string>& arguments) {
    bool json = false, help = false;
    std::vector<std::string> date;
    bool named = false;
    std::vector<std::string> given;
    for (const std::string& argument : arguments) {
        if (argument == "--json") {
            takeOptionOnce(given, argument);
            json = true;
        } else if (!named && argument == "almanac") {
            named = true;
        } else if (argument == "--help" || argument == "-h") {
            takeOptionOnce(given, "--help");
            help = true;
        } else if (!argument.empty() && argument[0] == '-' && argument.size() > 1 &&
                   !(argument[1] >= '0' && argument[1] <= '9')) {
            throw UsageError("almanac takes no option " + argument + " (only --json and --help)");
        } else {
            date.push_back(argument);
        }
    }
    if (help) {
        if (!date.empty() || json) throw UsageError("--help stands alone: quorcal almanac --help");
        return kUsage;
    }
    if (date.size() != 1) throw UsageError("almanac needs one DATE, such as 2024-02-10: quorcal almanac DATE");
    // The date in every form quorcal reads, with its messages for a bad one.
    const Request request = parseArguments(date, nullptr);
    if (request.command != Command::Day) {
        throw UsageError("almanac needs one DATE, such as 2024-02-10, not " + date[0]);
    }
    QuorAlmanacDay report;
    const Date& d = request.date;
    if (QuorAlmanacReport(static_cast<int32_t>(d.year), d.month, d.day, QUOR_FORTUNE_BY_VERSE, &report) !=
        QUOR_TRUE_OK) {
        throw UsageError("the almanac covers 1900-01-31 .. 2300-12-31, not " + isoText(d));
    }
    return json ? almanacJson(report) : almanacText(report);
}

}  // namespace quor::cli
