// Names in the two encodings the library speaks, and a text buffer that
// cannot overrun. The old exports hand out GBK bytes (code page 936); people
// (the command-line program, the web page, the true calendar's API) read
// UTF-8. Every name is written once with both spellings side by side; the
// tests check through iconv that the two spell the same text.
#ifndef CALENDAR_TEXT_H
#define CALENDAR_TEXT_H

#include <cstddef>
#include <cstring>

namespace quor::text {

enum class Encoding { Gbk, Utf8 };

struct Name {
    const char* gbk;
    const char* utf8;

    constexpr const char* in(Encoding encoding) const { return encoding == Encoding::Gbk ? gbk : utf8; }
};

constexpr std::size_t length(const char* text) {
    std::size_t size = 0;
    while (text[size] != '\0') ++size;
    return size;
}

// The longest spelling of any name of a table in one encoding.
template <std::size_t Count>
constexpr std::size_t longest(const Name (&names)[Count], Encoding encoding) {
    std::size_t most = 0;
    for (const Name& name : names) {
        const std::size_t size = length(name.in(encoding));
        if (size > most) most = size;
    }
    return most;
}

// Writes a NUL-terminated text into a caller's buffer of `capacity` bytes
// (at least 1), piece by piece, never past its end: a piece that would not
// fit whole is left out (the text ends where it ended before), and append
// says so.
class TextWriter {
public:
    TextWriter(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) { buffer_[0] = '\0'; }

    bool append(const char* piece) {
        const std::size_t size = std::strlen(piece);
        if (size_ + size + 1 > capacity_) {
            // No room for the whole piece and the NUL: the bytes that fit are
            // written, as they always were, but the text still ends where it
            // ended before.
            std::memcpy(buffer_ + size_, piece, capacity_ - 1 - size_);
            buffer_[size_] = '\0';
            return false;
        }
        std::memcpy(buffer_ + size_, piece, size + 1);
        size_ += size;
        return true;
    }

    std::size_t size() const { return size_; }

private:
    char* buffer_;
    std::size_t capacity_;
    std::size_t size_ = 0;
};

// Copies a text with its NUL into a caller's buffer of at least length + 1 bytes.
inline void copyWithNul(char* destination, const char* source) {
    while ((*destination++ = *source++) != '\0') {
    }
}

}  // namespace quor::text

#endif  // CALENDAR_TEXT_H
