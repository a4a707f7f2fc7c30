// quorcal almanac: the almanac (黄历) of a day, as text or JSON, from the
// library's QuorAlmanacReport (include/quor/almanac.h).
#ifndef CLI_ALMANAC_COMMAND_H
#define CLI_ALMANAC_COMMAND_H

#include <string>
#include <vector>

namespace quor::cli {

// Whether the arguments (after the program name) ask for the almanac: the
// first argument other than --json is `almanac`.
bool isAlmanacCommand(const std::vector<std::string>& arguments);

// The command's answer, text or JSON; a UsageError for bad input.
std::string almanacAnswer(const std::vector<std::string>& arguments);

// The command's help, as quorcal help almanac and quorcal almanac --help show it.
std::string almanacHelp();

}  // namespace quor::cli

#endif  // CLI_ALMANAC_COMMAND_H
