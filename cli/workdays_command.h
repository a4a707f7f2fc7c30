// quorcal workdays and quorcal blocks: working-day arithmetic and the
// blocks of days off, as the library answers them (quor/work_calendar.h).
//
//   quorcal workdays 2026-02-10 +5           the 5th working day after: 2026-02-24
//   quorcal workdays 2026-02-01 2026-02-28   working days and days off, both ends included
//   quorcal workdays 2026-02                 of a month (2026: of a year)
//   quorcal workdays 2026-02-15              the day, its block, the working days around it
//   quorcal blocks 2026                      春节 2月15日–23日 9天 · 2月14日、28日上班
//
// Options: --json, --exchanges (the trading days of the stock exchanges),
// --holidays FILE (a newer schedule).
#ifndef CLI_WORKDAYS_COMMAND_H
#define CLI_WORKDAYS_COMMAND_H

#include <string>
#include <vector>

namespace quor::cli {

// Whether the first argument other than an option names workdays or blocks.
bool isWorkdaysCommand(const std::vector<std::string>& arguments);

// The answer as quorcal prints it; throws UsageError on bad input.
std::string workdaysAnswer(const std::vector<std::string>& arguments);

// The blocks of days off that end in a year, a line each, with the schedule
// file in use: 春节 2月15日–23日 9天 · 2月14日、28日上班 (UTF-8).
std::string holidayBlockLines(int year);

}  // namespace quor::cli

#endif  // CLI_WORKDAYS_COMMAND_H
