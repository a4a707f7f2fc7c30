#include "ics_writer.h"

#include <cstdio>
#include <cstdlib>

namespace quor::cli {

namespace {

constexpr bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void IcsLines::property(std::string_view nameAndParameters, std::string_view value) {
    std::string line;
    line.reserve(nameAndParameters.size() + 1 + value.size());
    line.append(nameAndParameters).append(":").append(value);
    // The first line holds 75 octets, each continuation a blank and 74 more;
    // a cut never falls before a UTF-8 continuation byte.
    std::size_t start = 0;
    std::size_t room = kIcsLineOctets;
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // (A character is at most 4 octets; the check against start keeps a
        // run of stray continuation bytes from looping.)
        while (cut > start + 1 && isContinuationByte(static_cast<unsigned char>(line[cut]))) --cut;
        text_.append(line, start, cut - start).append("\r\n ");
        start = cut;
        room = kIcsLineOctets - 1;
    }
    text_.append(line, start, std::string::npos).append("\r\n");
}

std::string icsText(std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case ';':
                escaped += "\\;";
                break;
            case ',':
                escaped += "\\,";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string icsDate(std::int64_t year, int month, int day) {
    char text[40];
    std::snprintf(text, sizeof text, "%04lld%02d%02d", static_cast<long long>(year), month, day);
    return text;
}

std::string icsDateTime(std::int64_t year, int month, int day, int hour, int minute, int second) {
    char text[64];
    std::snprintf(text, sizeof text, "%04lld%02d%02dT%02d%02d%02d", static_cast<long long>(year), month, day, hour,
                  minute, second);
    return text;
}

std::string icsOffset(int offsetSeconds) {
    const char sign = offsetSeconds < 0 ? '-' : '+';
    const int magnitude = std::abs(offsetSeconds);
    char text[16];
    if (magnitude % 60 != 0) {
        std::snprintf(text, sizeof text, "%c%02d%02d%02d", sign, magnitude / 3600, magnitude / 60 % 60, magnitude % 60);
    } else {
        std::snprintf(text, sizeof text, "%c%02d%02d", sign, magnitude / 3600, magnitude / 60 % 60);
    }
    return text;
}

std::string digestHex(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a, 64 bits
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

}  // namespace quor::cli
