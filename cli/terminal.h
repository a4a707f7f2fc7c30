// Where standard output goes, and what the conventions of the terminal say
// about colour and width.
#ifndef CLI_TERMINAL_H
#define CLI_TERMINAL_H

#include <optional>
#include <string>

namespace quor::cli {

enum class ColorChoice { Auto, Always, Never };

// Whether to highlight (reverse video): always and never as chosen; auto
// only when standard output is a terminal, TERM names one that is not
// "dumb", and NO_COLOR is unset or empty (https://no-color.org).
bool wantsHighlight(ColorChoice choice);

// The width to lay the year out in: COLUMNS when it holds a positive
// number, else the width of the terminal on standard output; none when
// output goes to a file or pipe.
std::optional<int> outputColumns();

// Writes an answer whole to standard output: 0, or 1 with a message on
// standard error when it cannot (a closed pipe, a full disk).
int writeAnswer(const std::string& output);

}  // namespace quor::cli

#endif  // CLI_TERMINAL_H
