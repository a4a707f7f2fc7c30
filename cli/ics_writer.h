// iCalendar text (RFC 5545) as calendar programs read it: content lines
// ended by CRLF, folded at 75 octets without cutting a UTF-8 character,
// TEXT values escaped, dates and times in the basic ISO form.
#ifndef CLI_ICS_WRITER_H
#define CLI_ICS_WRITER_H

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::cli {

// The longest content line, in octets, before it is folded.
inline constexpr std::size_t kIcsLineOctets = 75;

class IcsLines {
public:
    // One property: "NAME;PARAM=VALUE" and its value, already in its
    // type's form (escape TEXT with icsText).
    void property(std::string_view nameAndParameters, std::string_view value);
    void begin(std::string_view component) { property("BEGIN", component); }
    void end(std::string_view component) { property("END", component); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A TEXT value: backslash, semicolon, comma and newline escaped.
std::string icsText(std::string_view utf8);

// 20260925
std::string icsDate(std::int64_t year, int month, int day);
// 20250203T221023, a local time; with "Z" appended by the caller for UTC.
std::string icsDateTime(std::int64_t year, int month, int day, int hour, int minute, int second);
// +0800, -0530, +080543 (seconds only when there are any).
std::string icsOffset(int offsetSeconds);

// A 64-bit FNV-1a digest of a text in 16 hex digits, for UIDs that stay the
// same when the same event is written again.
std::string digestHex(std::string_view text);

}  // namespace quor::cli

#endif  // CLI_ICS_WRITER_H
