// Text for the terminal: the library's old exports speak GBK, its true
// calendar and the program's own words UTF-8, and the output is one of the two. Widths are display columns: a
// Chinese character takes two, an ASCII character one.
#ifndef CLI_TEXTCODEC_H
#define CLI_TEXTCODEC_H

#include <iconv.h>

#include <string>
#include <string_view>

#include "text.h"

namespace quor::cli {

using text::Encoding;  // the library's own: GBK or UTF-8

// One iconv(3) conversion direction. Throws std::runtime_error on text that
// is not valid in the source encoding or has no form in the target one.
class Iconv {
public:
    Iconv(const char* toCode, const char* fromCode);
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    ~Iconv();

    std::string convert(std::string_view text) const;

private:
    iconv_t descriptor_;
    std::string fromCode_;
};

class TextCodec {
public:
    explicit TextCodec(Encoding output);

    Encoding output() const { return output_; }

    // The library's GBK bytes in the output encoding: unchanged for GBK.
    std::string fromLibrary(std::string_view gbk) const;
    // The program's own UTF-8 text in the output encoding.
    std::string fromProgram(std::string_view utf8) const;
    // A text in either encoding in the output encoding.
    std::string from(Encoding source, std::string_view text) const {
        return source == Encoding::Gbk ? fromLibrary(text) : fromProgram(text);
    }

    // Display columns of a text in the output encoding.
    int width(std::string_view text) const;
    // The text padded with blanks to exactly `columns` columns; a text too
    // wide is cut at a character boundary and ends in an ellipsis (…) to
    // show that it was cut.
    std::string fit(std::string_view text, int columns) const;
    // The text led by the blanks that centre it in `columns` columns.
    std::string centre(std::string_view text, int columns) const;

private:
    // Bytes and columns of the character starting at text[pos].
    struct Glyph {
        std::size_t bytes;
        int columns;
    };
    Glyph glyphAt(std::string_view text, std::size_t pos) const;
    // The longest start of the text of at most `columns` columns.
    std::string_view head(std::string_view text, int columns) const;

    Encoding output_;
    Iconv gbkToUtf8_;
    Iconv utf8ToGbk_;
    std::string ellipsis_;  // … in the output encoding
};

}  // namespace quor::cli

#endif  // CLI_TEXTCODEC_H
