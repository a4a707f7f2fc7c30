// Writes festival_table.h, the true calendar's constant table of festivals,
// from the data file festivals.txt (its format is described at its top):
//   make_festival_table calendar/festivals.txt calendar/festival_table.h
// A line that is not well formed stops it with the line's number and what is
// wrong. A test runs it into the build tree and compares the result with the
// committed header byte for byte.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "solar_terms.h"

namespace {

struct Entry {
    std::string id, name, shortName, rule;
    int month = 0, day = 0, week = 0, weekday = 0, term = 0, offset = 0;
    int firstYear = 0, lastYear = 0;  // 0: open
    std::string region, kind;
    bool major = false;
};

struct BadLine {
    std::string message;
};

std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(trimmed(part));
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

// A whole decimal number in [low, high].
int number(const std::string& text, int low, int high, const std::string& what) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        throw BadLine{what + " '" + text + "' is not a number"};
    }
    const int value = std::stoi(text);
    if (value < low || value > high) {
        throw BadLine{what + " " + text + " is outside " + std::to_string(low) + ".." + std::to_string(high)};
    }
    return value;
}

// MM-DD, the day checked against the longest month (February 29 allowed).
void monthAndDay(const std::string& text, Entry& entry, int lastDay) {
    const std::vector<std::string> parts = split(text, '-');
    if (parts.size() != 2 || parts[0].size() != 2 || parts[1].size() != 2) {
        throw BadLine{"'" + text + "' is not MM-DD"};
    }
    entry.month = number(parts[0], 1, 12, "the month");
    constexpr int kLongest[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    entry.day = number(parts[1], 1, lastDay == 0 ? kLongest[entry.month - 1] : lastDay, "the day");
}

int weekdayNumber(const std::string& text) {
    constexpr const char* kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    for (int i = 0; i < 7; ++i) {
        if (text == kDays[i]) return i;
    }
    throw BadLine{"'" + text + "' is not a weekday (sun .. sat)"};
}

int termNumber(const std::string& text) {
    for (int n = 0; n < quor::solarterms::kTermCount; ++n) {
        if (text == quor::solarterms::kTermNames[n].utf8) return n;
    }
    throw BadLine{"'" + text + "' is not a solar term"};
}

void parseRule(const std::string& text, Entry& entry) {
    const std::vector<std::string> words = split(text, ' ');
    const auto wordCount = [&](std::size_t low, std::size_t high) {
        if (words.size() < low || words.size() > high) throw BadLine{"the rule '" + text + "' has the wrong number of words"};
    };
    if (words.empty() || words[0].empty()) throw BadLine{"the rule is missing"};
    if (words[0] == "date") {
        wordCount(2, 2);
        entry.rule = "Date";
        monthAndDay(words[1], entry, 0);
    } else if (words[0] == "weekday") {
        wordCount(4, 4);
        entry.rule = "Weekday";
        entry.month = number(words[1], 1, 12, "the month");
        entry.week = words[2] == "last" ? 5 : number(words[2], 1, 4, "the week");
        entry.weekday = weekdayNumber(words[3]);
    } else if (words[0] == "lunar" && words.size() == 2 && words[1] == "eve") {
        entry.rule = "NewYearsEve";
        entry.month = 12;
    } else if (words[0] == "lunar") {
        wordCount(2, 2);
        entry.rule = "Lunar";
        monthAndDay(words[1], entry, 30);
    } else if (words[0] == "term") {
        wordCount(2, 3);
        entry.rule = "Term";
        entry.term = termNumber(words[1]);
        entry.month = entry.term / 2 + 1;
        if (words.size() == 3) {
            const std::string& shift = words[2];
            if (shift.size() != 2 || (shift[0] != '+' && shift[0] != '-')) {
                throw BadLine{"the offset '" + shift + "' is not +N or -N"};
            }
            // A term falls on day 3 .. 24 of its month: two days either way stay in it.
            const int days = number(shift.substr(1), 1, 2, "the offset");
            entry.offset = shift[0] == '-' ? -days : days;
        }
    } else {
        throw BadLine{"the rule '" + text + "' is none of date, weekday, lunar, term"};
    }
}

int year(const std::string& text, const std::string& what) {
    return text == "-" ? 0 : number(text, 1, 9999, what);
}

std::string oneOf(const std::string& text, const std::map<std::string, std::string>& words, const std::string& what) {
    const auto found = words.find(text);
    if (found == words.end()) throw BadLine{what + " '" + text + "' is not known"};
    return found->second;
}

// The characters of a UTF-8 text.
std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

Entry parseLine(const std::string& line) {
    const std::vector<std::string> fields = split(line, '|');
    if (fields.size() != 10) throw BadLine{"a festival has 10 fields separated by |, this line " + std::to_string(fields.size())};
    Entry entry;
    entry.id = fields[0];
    if (entry.id.empty() || entry.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
        throw BadLine{"the identifier '" + entry.id + "' is not [a-z0-9_]+"};
    }
    if (entry.id.size() > 23) throw BadLine{"the identifier '" + entry.id + "' is longer than 23 bytes"};
    entry.name = fields[1];
    if (entry.name.empty() || entry.name == "-" || entry.name.find_first_of(" \"\\") != std::string::npos) {
        throw BadLine{"the name '" + entry.name + "' is empty or holds a blank, quote or backslash"};
    }
    entry.shortName = fields[2] == "-" ? entry.name : fields[2];
    if (entry.shortName.empty() || entry.shortName.find_first_of(" \"\\") != std::string::npos) {
        throw BadLine{"the short name '" + entry.shortName + "' is empty or holds a blank, quote or backslash"};
    }
    parseRule(fields[3], entry);
    entry.firstYear = year(fields[4], "the first year");
    entry.lastYear = year(fields[5], "the last year");
    if (entry.firstYear != 0 && entry.lastYear != 0 && entry.lastYear < entry.firstYear) {
        throw BadLine{"the last year comes before the first"};
    }
    entry.region = oneOf(fields[6],
                         {{"cn", "Mainland"}, {"cn-north", "MainlandNorth"}, {"cn-south", "MainlandSouth"},
                          {"intl", "International"}, {"western", "Western"}},
                         "the region");
    entry.kind = oneOf(fields[7],
                       {{"statutory", "Statutory"}, {"traditional", "Traditional"},
                        {"commemorative", "Commemorative"}, {"observance", "Observance"}},
                       "the kind");
    entry.major = oneOf(fields[8], {{"yes", "true"}, {"no", "false"}}, "major") == "true";
    if (entry.name.size() > 47) throw BadLine{"the name '" + entry.name + "' is longer than 47 bytes"};
    if (characters(entry.shortName) > 4) {
        throw BadLine{"the short name (or the name, without one) has more than 4 characters: '" + entry.shortName + "'"};
    }
    if (fields[9].empty()) throw BadLine{"the source is missing"};
    return entry;
}

// Two periods of one festival: the same name, years that do not overlap.
void checkPeriods(const Entry& before, const Entry& entry) {
    if (before.name != entry.name || before.shortName != entry.shortName) {
        throw BadLine{"'" + entry.id + "' is used before by another festival"};
    }
    const int beforeLast = before.lastYear == 0 ? 99999 : before.lastYear;
    if (before.lastYear == 0 || entry.firstYear == 0 || entry.firstYear <= beforeLast) {
        throw BadLine{"the years of '" + entry.id + "' overlap an earlier line's"};
    }
}

std::string literal(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_festival_table FESTIVALS.txt OUTPUT.h\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "make_festival_table: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<Entry> entries;
    std::map<std::string, Entry> lastOfId;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string content = trimmed(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        try {
            Entry entry = parseLine(content);
            const auto before = lastOfId.find(entry.id);
            if (before != lastOfId.end()) checkPeriods(before->second, entry);
            lastOfId[entry.id] = entry;
            entries.push_back(entry);
        } catch (const BadLine& bad) {
            std::cerr << argv[1] << ":" << number << ": " << bad.message << "\n";
            return 1;
        }
    }
    if (entries.empty()) {
        std::cerr << argv[1] << ": no festival\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated by make_festival_table from calendar/festivals.txt: do not edit.\n"
           "// The true calendar's festivals, in the data file's order.\n"
           "#ifndef CALENDAR_FESTIVAL_TABLE_H\n"
           "#define CALENDAR_FESTIVAL_TABLE_H\n\n"
           "#include \"festival_rules.h\"\n\n"
           "namespace quor::festivalrules::generated {\n\n"
           "inline constexpr Festival kFestivals[] = {\n";
    for (const Entry& e : entries) {
        out << "    {" << literal(e.id) << ", " << literal(e.name) << ", " << literal(e.shortName) << ", Rule::" << e.rule
            << ", " << e.month << ", " << e.day << ", " << e.week << ", " << e.weekday << ", " << e.term << ", "
            << e.offset << ", " << e.firstYear << ", " << e.lastYear << ", Region::" << e.region << ", Kind::" << e.kind
            << ", " << (e.major ? "true" : "false") << "},\n";
    }
    out << "};\n\n}  // namespace quor::festivalrules::generated\n\n#endif  // CALENDAR_FESTIVAL_TABLE_H\n";

    std::ofstream output(argv[2], std::ios::binary);
    output << out.str();
    if (!output.flush()) {
        std::cerr << "make_festival_table: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
