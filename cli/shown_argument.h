// Arguments as error messages show them: on one line, at most a screenful
// wide, whatever bytes the user passed.
#ifndef CLI_SHOWNARGUMENT_H
#define CLI_SHOWNARGUMENT_H

#include <string>
#include <string_view>

namespace quor::cli {

// The argument in single quotes, safe to print: printable UTF-8 characters
// as they are; a newline, tab or other control character, an invalid byte,
// a character of no width and the backslash escaped (\n, \t, \x1b, \xff,
// \u202e, \\); past kShownCharacters characters cut, with … and the
// length in bytes.
std::string shownArgument(std::string_view argument);

constexpr int kShownCharacters = 80;

}  // namespace quor::cli

#endif  // CLI_SHOWNARGUMENT_H
