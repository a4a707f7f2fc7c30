#include "shown_argument.h"

#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace quor::cli {

namespace {

std::string hexEscape(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The shown form of the character starting at argument[pos]; `bytes` is set
// to its length. Decoding runs under the program's C.UTF-8 character locale.
std::string shownCharacter(std::string_view argument, std::size_t pos, std::size_t& bytes) {
    const auto lead = static_cast<unsigned char>(argument[pos]);
    bytes = 1;
    if (lead == '\\') return "\\\\";
    if (lead == '\n') return "\\n";
    if (lead == '\t') return "\\t";
    if (lead == '\r') return "\\r";
    if (lead < 0x20 || lead == 0x7f) return hexEscape("\\x%02x", lead);
    if (lead < 0x80) return std::string(1, static_cast<char>(lead));
    std::mbstate_t state{};
    wchar_t character = 0;
    const std::size_t length = std::mbrtowc(&character, argument.data() + pos, argument.size() - pos, &state);
    if (length == 0 || length > argument.size() - pos) return hexEscape("\\x%02x", lead);
    bytes = length;
    // Characters that take no column, such as the bidirectional overrides,
    // could hide or reorder the message around them.
    if (!std::iswprint(static_cast<std::wint_t>(character)) || wcwidth(character) <= 0) {
        return hexEscape("\\u%04x", static_cast<unsigned>(character));
    }
    return std::string(argument.substr(pos, length));
}

}  // namespace

std::string shownArgument(std::string_view argument) {
    std::string shown = "'";
    int characters = 0;
    for (std::size_t pos = 0; pos < argument.size(); ++characters) {
        if (characters == kShownCharacters) {
            return shown + "…' (" + std::to_string(argument.size()) + " bytes)";
        }
        std::size_t bytes = 0;
        shown += shownCharacter(argument, pos, bytes);
        pos += bytes;
    }
    return shown + "'";
}

}  // namespace quor::cli
