#include "terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quor::cli {

namespace {

bool isSetAndNotEmpty(const char* value) { return value != nullptr && value[0] != '\0'; }

std::optional<int> columnsVariable() {
    const char* value = std::getenv("COLUMNS");
    if (!isSetAndNotEmpty(value)) return std::nullopt;
    char* end = nullptr;
    const long columns = std::strtol(value, &end, 10);
    if (*end != '\0' || columns <= 0 || columns > 100000) return std::nullopt;
    return static_cast<int>(columns);
}

}  // namespace

bool wantsHighlight(ColorChoice choice) {
    if (choice != ColorChoice::Auto) return choice == ColorChoice::Always;
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) && isSetAndNotEmpty(term) && std::strcmp(term, "dumb") != 0 &&
           !isSetAndNotEmpty(std::getenv("NO_COLOR"));
}

std::optional<int> outputColumns() {
    if (const auto columns = columnsVariable()) return columns;
    winsize size{};
    if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return static_cast<int>(size.ws_col);
    }
    return std::nullopt;
}

int writeAnswer(const std::string& output) {
    if (std::fwrite(output.data(), 1, output.size(), stdout) == output.size() && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "quorcal: cannot write the answer to standard output\n");
    return 1;
}

}  // namespace quor::cli
