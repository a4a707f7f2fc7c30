// quorcal ics and quorcal anniversaries: their command line, and the
// calendar file written whole or not at all.
#ifndef CLI_ICS_COMMAND_H
#define CLI_ICS_COMMAND_H

#include <string>
#include <vector>

#include "ics_feeds.h"

namespace quor::cli {

// Whether the arguments (after the program name) ask for ics or
// anniversaries: the first argument other than --json names it.
bool isFeedCommand(const std::vector<std::string>& arguments);

// The options of ics and anniversaries (--lunar, --years ...).
std::vector<std::string> feedOptionNames();
// Their help, as quorcal ics --help and quorcal help ics show it.
std::string feedHelp();

// Reads the arguments; throws UsageError. `nowSeconds` stamps the events.
FeedRequest parseFeedArguments(const std::vector<std::string>& arguments, std::int64_t nowSeconds);

// Runs the command: the answer on standard output or in the -o file, an
// error on standard error. The exit status: 0, 1 (not written) or 2 (bad
// input; nothing written).
int runFeedCommand(const std::vector<std::string>& arguments);

}  // namespace quor::cli

#endif  // CLI_ICS_COMMAND_H
