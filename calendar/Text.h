// Names in the two encodings the library speaks, and a text buffer that
// cannot overrun. The old exports hand out GBK bytes (code page 936); people
// (the command-line program, the web page, the true calendar's API) read
// UTF-8. Every name is written once with both spellings side by side; the
// tests check through iconv that the two spell the same text.
#ifndef CALENDAR_TEXT_H
#define CALENDAR_TEXT_H

#include <cstddef>
#include <cstring>

namespace text {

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

// A NUL-terminated text of at most Capacity - 1 bytes. An append that would
// not fit whole leaves the text as it was and says so.
template <std::size_t Capacity>
class FixedText {
public:
    static_assert(Capacity > 0);

    constexpr bool append(const char* piece) {
        const std::size_t size = length(piece);
        if (size > Capacity - 1 - size_) return false;
        for (std::size_t i = 0; i < size; ++i) bytes_[size_ + i] = piece[i];
        size_ += size;
        bytes_[size_] = '\0';
        return true;
    }

    constexpr const char* c_str() const { return bytes_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }

private:
    char bytes_[Capacity] = {};
    std::size_t size_ = 0;
};

// Copies a text with its NUL into a caller's buffer of at least size + 1 bytes.
inline void copyWithNul(char* destination, const char* source) {
    std::memcpy(destination, source, length(source) + 1);
}

}  // namespace text

#endif  // CALENDAR_TEXT_H
