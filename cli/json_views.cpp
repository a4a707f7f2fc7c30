#include "json_views.h"

#include <cstdio>
#include <vector>

#include "text_codec.h"

namespace quor::cli {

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

// A text of the day's report in UTF-8.
std::string utf8(const DayFacts& facts, const std::string& text) { return utf8Codec().from(facts.textEncoding, text); }

std::vector<std::string> festivalList(const DayFacts& facts, const std::string& festivalText) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < festivalText.size()) {
        std::size_t end = festivalText.find(' ', start);
        if (end == std::string::npos) end = festivalText.size();
        if (end > start) names.push_back(jsonString(utf8(facts, festivalText.substr(start, end - start))));
        start = end + 1;
    }
    return names;
}

// 2023-06-21T22:57:37+08:00
std::string instantText(const quor::cli::ZoneClock& at) {
    char text[64];
    std::snprintf(text, sizeof text, "%sT%s:%02d%s", isoText(at.date).c_str(), clockText(at.hour, at.minute).c_str(),
                  at.second, quor::cli::offsetText(at.offsetSeconds).c_str());
    return text;
}

std::string instantText(std::int64_t utcSeconds, int offsetMinutes) {
    return instantText(quor::cli::Zone::fixed(offsetMinutes).clockAt(utcSeconds));
}

std::string monthArray(YearMonth month, CalendarKind calendar, const char* separator) {
    std::vector<std::string> days;
    for (const DayFacts& facts : servedDaysOf(month, calendar)) days.push_back(dayJson(facts));
    return jsonArray(days, separator);
}

// Degrees of longitude to 1/1000°, far finer than the signs need.
std::string degreesJson(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", degrees);
    return text;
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

std::string dayJson(const DayFacts& facts, const DayFacts* classic) {
    JsonObject day;
    day.text("date", isoText(facts.date))
        .number("year", facts.date.year)
        .number("month", facts.date.month)
        .number("day", facts.date.day)
        .text("weekdayText", utf8(facts, facts.weekdayText))
        .number("lunarYear", facts.lunarYear)
        .number("lunarMonth", facts.lunarMonth)
        .number("lunarDay", facts.lunarDay)
        .flag("monthIsLeap", facts.monthIsLeap)
        .text("lunarDateText", lunarDateText(facts))
        .text("lunarYearName", facts.lunarYearName)
        .text("yearName", utf8(facts, facts.yearName))
        .text("monthName", utf8(facts, facts.monthName))
        .text("dayName", utf8(facts, facts.dayName))
        .text("animalName", utf8(facts, facts.animalName))
        .text("solarTermText", utf8(facts, facts.solarTermText))
        .text("lunarFestivalText", utf8(facts, facts.lunarFestivalText))
        .text("festivalText", utf8(facts, facts.festivalText))
        .raw("festivals", jsonArray(festivalList(facts, facts.festivalText), ","))
        .flag("yearIsLeap", facts.yearIsLeap)
        .number("leapMonthOfYear", facts.leapMonthOfYear)
        .number("lunarMonthLength", facts.lunarMonthLength);
    if (facts.calendar == CalendarKind::True) {
        day.text("solarTermTime",
                 facts.solarTermUtcSeconds ? instantText(*facts.solarTermUtcSeconds, kBeijingOffsetMinutes) : "")
            .flag("isHoliday", facts.isHoliday);
        std::vector<std::string> events;
        for (const DayFacts::UncertainEvent& event : facts.uncertainEvents) {
            events.push_back(JsonObject()
                                 .text("kind", event.kind)
                                 .text("time", instantText(event.utcSeconds, kBeijingOffsetMinutes))
                                 .number("secondsFromMidnight", event.secondsFromMidnight)
                                 .number("uncertaintySeconds", event.uncertaintySeconds)
                                 .number("mayShiftDays", event.mayShiftDays)
                                 .str());
        }
        day.flag("dayIsUncertain", !events.empty())
            .text("uncertaintyNote", facts.uncertaintyNote)
            .raw("uncertainEvents", jsonArray(events, ","));
        if (facts.dayKind) day.raw("dayKind", quor::cli::dayKindJson(*facts.dayKind));
        if (facts.marks) day.raw("marks", quor::cli::dayMarksJson(*facts.marks));
    }
    if (classic != nullptr) day.raw("classic", dayJson(*classic));
    return day.str();
}

std::string monthJson(YearMonth month, CalendarKind calendar) { return monthArray(month, calendar, ",\n"); }

std::string yearJson(int year, CalendarKind calendar) {
    std::vector<std::string> months;
    for (int month = 1; month <= 12; ++month) months.push_back(monthArray({year, month}, calendar, ",\n"));
    return JsonObject().number("year", year).raw("months", jsonArray(months, ",\n")).str();
}

std::string horoscopeJson(const Birth& birth, const TrueSigns* signs, const LibrarySigns* library) {
    JsonObject horoscope;
    horoscope.text("date", isoText(birth.date))
        .number("year", birth.date.year)
        .number("month", birth.date.month)
        .number("day", birth.date.day)
        .number("hour", birth.hour)
        .number("minute", birth.minute);
    if (signs != nullptr) {
        horoscope.text("zone", birth.zone)
            .text("utcOffset", quor::cli::offsetText(birth.offsetSeconds))
            .number("offsetSeconds", birth.offsetSeconds)
            .text("instant", instantText({birth.date, birth.hour, birth.minute, 0, birth.offsetSeconds, ""}))
            .number("utcSeconds", static_cast<long>(birth.utcSeconds))
            .text("sunSignCn", signNameCn(signs->sun.index))
            .text("sunSignEn", signNameEn(signs->sun.index))
            .raw("sunLongitude", degreesJson(signs->sun.longitudeDegrees))
            .text("moonSignCn", signNameCn(signs->moon.index))
            .text("moonSignEn", signNameEn(signs->moon.index))
            .raw("moonLongitude", degreesJson(signs->moon.longitudeDegrees));
    }
    if (library != nullptr) {
        horoscope.raw("classic", JsonObject()
                                     .text("sunSignCn", utf8(library->sunCn))
                                     .text("sunSignEn", utf8(library->sunEn))
                                     .text("moonSignCn", utf8(library->moonCn))
                                     .text("moonSignEn", utf8(library->moonEn))
                                     .str());
    }
    return horoscope.str();
}

std::string daySunSignJson(const DaySunSign& day, const quor::cli::Zone& zone) {
    const quor::cli::ZoneClock start = zone.clockAt(day.startUtcSeconds);
    JsonObject answer;
    answer.text("date", isoText(day.date))
        .number("year", day.date.year)
        .number("month", day.date.month)
        .number("day", day.date.day)
        .text("zone", zone.name())
        .text("dayStart", instantText(start))
        .number("dayStartUtcSeconds", static_cast<long>(day.startUtcSeconds))
        .text("sunSignCn", signNameCn(day.sign))
        .text("sunSignEn", signNameEn(day.sign));
    if (day.ingress) {
        answer.raw("ingress", JsonObject()
                                  .text("sunSignCn", signNameCn(day.ingress->sign))
                                  .text("sunSignEn", signNameEn(day.ingress->sign))
                                  .text("term", day.ingress->term)
                                  .text("instant", instantText(zone.clockAt(day.ingress->utcSeconds)))
                                  .number("utcSeconds", static_cast<long>(day.ingress->utcSeconds))
                                  .str());
    } else {
        answer.raw("ingress", "null");
    }
    return answer.str();
}

std::string termsJson(int year, const std::vector<TermFacts>& terms, const quor::cli::Zone& zone) {
    std::vector<std::string> objects;
    for (const TermFacts& term : terms) {
        const quor::cli::ZoneClock at = zone.clockAt(term.utcSeconds);
        objects.push_back(JsonObject()
                              .number("index", term.index)
                              .text("name", term.name)
                              .text("date", isoText(at.date))
                              .text("time", clockText(at.hour, at.minute))
                              .text("instant", instantText(at))
                              .text("utcOffset", quor::cli::offsetText(at.offsetSeconds))
                              .number("utcSeconds", static_cast<long>(term.utcSeconds))
                              .str());
    }
    return JsonObject().number("year", year).text("zone", zone.name()).raw("terms", jsonArray(objects, ",\n")).str();
}

}  // namespace quor::cli
