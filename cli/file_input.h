// Files quorcal reads (a schedule of days off, a zone's file): only regular
// files, and only up to a size fixed beforehand, so that a device
// (/dev/zero), a FIFO or a huge file is refused at once instead of filling
// the memory or waiting for ever.
#ifndef CLI_FILE_INPUT_H
#define CLI_FILE_INPUT_H

#include <cstddef>
#include <string>

namespace quor::cli {

// The largest schedule file --holidays reads: the notices the library holds,
// a century of them, take under 40 kB.
constexpr std::size_t kLargestScheduleFile = std::size_t{1} << 20;  // 1 MiB

// The whole of a regular file of at most `limit` bytes. Throws UsageError
// beginning with `what` (--holidays 'FILE') and saying what is wrong: the
// file cannot be opened, is not a regular file, or is larger than the limit.
std::string readBoundedFile(const std::string& path, std::size_t limit, const std::string& what);

// Why the file at path may not be read as a zone: empty when it is a
// regular file of at most `limit` bytes (or there is no such file).
std::string zoneFileProblem(const std::string& path, std::size_t limit);

}  // namespace quor::cli

#endif  // CLI_FILE_INPUT_H
