#include "text_codec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwchar>
#include <stdexcept>

namespace quor::cli {

Iconv::Iconv(const char* toCode, const char* fromCode)
    : descriptor_(iconv_open(toCode, fromCode)), fromCode_(fromCode) {
    if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert ") + fromCode + " to " + toCode);
    }
}

Iconv::~Iconv() { iconv_close(descriptor_); }

std::string Iconv::convert(std::string_view text) const {
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string result(text.size() * 2 + 8, '\0');           // GBK <-> UTF-8 grows at most 3:2
    char* in = const_cast<char*>(text.data());               // iconv(3) does not write the input
    std::size_t inLeft = text.size();
    char* out = result.data();
    std::size_t outLeft = result.size();
    if (iconv(descriptor_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        throw std::runtime_error("text that is not valid " + fromCode_ + ": " + std::strerror(errno));
    }
    result.resize(result.size() - outLeft);
    return result;
}

TextCodec::TextCodec(Encoding output)
    : output_(output), gbkToUtf8_("UTF-8", "GBK"), utf8ToGbk_("GBK", "UTF-8"), ellipsis_(fromProgram("…")) {}

std::string TextCodec::fromLibrary(std::string_view gbk) const {
    return output_ == Encoding::Gbk ? std::string(gbk) : gbkToUtf8_.convert(gbk);
}

std::string TextCodec::fromProgram(std::string_view utf8) const {
    return output_ == Encoding::Utf8 ? std::string(utf8) : utf8ToGbk_.convert(utf8);
}

// In GBK a byte from 0x81 up leads a two-byte character, which a terminal
// shows two columns wide. In UTF-8 wcwidth(3) knows the width (the program
// runs under the C.UTF-8 character locale); a character it cannot place is
// taken as wide, like the Chinese text around it.
TextCodec::Glyph TextCodec::glyphAt(std::string_view text, std::size_t pos) const {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {1, 1};
    if (output_ == Encoding::Gbk) return {pos + 1 < text.size() ? 2u : 1u, 2};
    std::mbstate_t state{};
    wchar_t character = 0;
    const std::size_t bytes = std::mbrtowc(&character, text.data() + pos, text.size() - pos, &state);
    if (bytes == 0 || bytes > text.size() - pos) return {1, 2};  // not UTF-8 under this locale
    const int columns = wcwidth(character);
    return {bytes, columns < 0 ? 2 : columns};
}

int TextCodec::width(std::string_view text) const {
    int columns = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Glyph glyph = glyphAt(text, pos);
        columns += glyph.columns;
        pos += glyph.bytes;
    }
    return columns;
}

std::string_view TextCodec::head(std::string_view text, int columns) const {
    std::size_t pos = 0;
    for (int used = 0; pos < text.size();) {
        const Glyph glyph = glyphAt(text, pos);
        if (used + glyph.columns > columns) break;
        used += glyph.columns;
        pos += glyph.bytes;
    }
    return text.substr(0, pos);
}

std::string TextCodec::fit(std::string_view text, int columns) const {
    std::string result(text);
    if (width(text) > columns) result = std::string(head(text, columns - width(ellipsis_))) + ellipsis_;
    return result.append(static_cast<std::size_t>(std::max(columns - width(result), 0)), ' ');
}

std::string TextCodec::centre(std::string_view text, int columns) const {
    const int spare = columns - width(text);
    return std::string(spare > 0 ? static_cast<std::size_t>(spare / 2) : 0, ' ').append(text);
}

}  // namespace quor::cli
