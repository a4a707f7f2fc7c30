// A read-only view of a table text with the four string operations that the
// horoscope reads its ranges with: positions are counted from 1, as in the
// string class of the platform the tables were written for.
#ifndef HOROSCOPE_ANSIVIEW_H
#define HOROSCOPE_ANSIVIEW_H

#include <cstdint>
#include <cstring>
#include <string_view>

#include "Decimaltext.h"

class AnsiView {
public:
    constexpr AnsiView() = default;
    explicit AnsiView(const char* text) : text_(text, std::strlen(text)) {}
    constexpr explicit AnsiView(std::string_view text) : text_(text) {}

    constexpr std::int32_t length() const { return static_cast<std::int32_t>(text_.size()); }
    constexpr std::string_view text() const { return text_; }

    // Position (from 1) of the first occurrence of `needle`; 0 when absent.
    constexpr std::int32_t pos(std::string_view needle) const {
        const std::size_t at = text_.find(needle);
        return at == std::string_view::npos ? 0 : static_cast<std::int32_t>(at) + 1;
    }

    // At most `count` characters from position `start` (from 1). A start past
    // the end, or a count of 0 or less, gives the empty text; a start before
    // 1 is taken as 1.
    constexpr AnsiView subString(std::int32_t start, std::int32_t count) const {
        if (count <= 0 || start > length()) return AnsiView();
        const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start - 1);
        return AnsiView(text_.substr(from, static_cast<std::size_t>(count)));
    }

    // Without the bytes below 33 (blanks and control characters) at either end.
    constexpr AnsiView trim() const {
        std::size_t first = 0;
        std::size_t last = text_.size();
        while (first < last && static_cast<unsigned char>(text_[first]) < 33) ++first;
        while (last > first && static_cast<unsigned char>(text_[last - 1]) < 33) --last;
        return AnsiView(text_.substr(first, last - first));
    }

    // The decimal number the text starts with ("02" gives 2); 0 without digits.
    constexpr std::int32_t toInt() const { return decimalValue(text_.data(), text_.data() + text_.size()); }

private:
    std::string_view text_;
};

#endif  // HOROSCOPE_ANSIVIEW_H
