#include "Jsonviews.h"

#include <cstdio>
#include <vector>

#include "Textcodec.h"

namespace {

// Members of one JSON object, written in the order they are added.
class JsonObject {
public:
    JsonObject& text(const char* name, const std::string& utf8) { return raw(name, jsonString(utf8)); }
    JsonObject& number(const char* name, long value) { return raw(name, std::to_string(value)); }
    JsonObject& flag(const char* name, bool value) { return raw(name, value ? "true" : "false"); }
    JsonObject& raw(const char* name, const std::string& json) {
        body_ += (body_.empty() ? "" : ",") + jsonString(name) + ":" + json;
        return *this;
    }
    std::string str() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

std::string jsonArray(const std::vector<std::string>& elements, const char* separator) {
    std::string array = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) array += (i > 0 ? separator : "") + elements[i];
    return array + "]";
}

const TextCodec& utf8Codec() {
    static const TextCodec codec(Encoding::Utf8);
    return codec;
}

std::string utf8(const std::string& gbk) { return utf8Codec().fromLibrary(gbk); }

std::vector<std::string> festivalList(const std::string& festivalText) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < festivalText.size()) {
        std::size_t end = festivalText.find(' ', start);
        if (end == std::string::npos) end = festivalText.size();
        if (end > start) names.push_back(jsonString(utf8(festivalText.substr(start, end - start))));
        start = end + 1;
    }
    return names;
}

std::string monthArray(YearMonth month, const char* separator) {
    std::vector<std::string> days;
    for (const DayFacts& facts : servedDaysOf(month)) days.push_back(dayJson(facts));
    return jsonArray(days, separator);
}

}  // namespace

std::string jsonString(const std::string& utf8) {
    std::string literal = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

std::string dayJson(const DayFacts& facts) {
    return JsonObject()
        .text("date", isoText(facts.date))
        .number("year", facts.date.year)
        .number("month", facts.date.month)
        .number("day", facts.date.day)
        .text("weekdayText", utf8(facts.weekdayText))
        .number("lunarYear", facts.lunarYear)
        .number("lunarMonth", facts.lunarMonth)
        .number("lunarDay", facts.lunarDay)
        .flag("monthIsLeap", facts.monthIsLeap)
        .text("lunarDateText", lunarMonthText(facts.lunarMonth, facts.monthIsLeap) + lunarDayText(facts.lunarDay))
        .text("lunarYearName", utf8(facts.lunarYearName))
        .text("yearName", utf8(facts.yearName))
        .text("monthName", utf8(facts.monthName))
        .text("dayName", utf8(facts.dayName))
        .text("animalName", utf8(facts.animalName))
        .text("solarTermText", utf8(facts.solarTermText))
        .text("lunarFestivalText", utf8(facts.lunarFestivalText))
        .text("festivalText", utf8(facts.festivalText))
        .raw("festivals", jsonArray(festivalList(facts.festivalText), ","))
        .flag("yearIsLeap", facts.yearIsLeap)
        .number("leapMonthOfYear", facts.leapMonthOfYear)
        .number("lunarMonthLength", facts.lunarMonthLength)
        .str();
}

std::string monthJson(YearMonth month) { return monthArray(month, ",\n"); }

std::string yearJson(int year) {
    std::vector<std::string> months;
    for (int month = 1; month <= 12; ++month) months.push_back(monthArray({year, month}, ",\n"));
    return JsonObject().number("year", year).raw("months", jsonArray(months, ",\n")).str();
}

std::string horoscopeJson(Date birthDate, int hour, int minute, const HoroscopeFacts& facts) {
    return JsonObject()
        .text("date", isoText(birthDate))
        .number("year", birthDate.year)
        .number("month", birthDate.month)
        .number("day", birthDate.day)
        .number("hour", hour)
        .number("minute", minute)
        .text("sunSignCn", utf8(facts.sunSignCn))
        .text("sunSignEn", utf8(facts.sunSignEn))
        .text("moonSignCn", utf8(facts.moonSignCn))
        .text("moonSignEn", utf8(facts.moonSignEn))
        .str();
}
