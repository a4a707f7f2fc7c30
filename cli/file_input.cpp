#include "file_input.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arguments.h"

namespace quor::cli {

namespace {

std::string limitText(std::size_t limit) {
    return limit % (std::size_t{1} << 20) == 0 ? std::to_string(limit >> 20) + " MiB"
                                                : std::to_string(limit) + " bytes";
}

std::string notRegular(const struct stat& status) {
    const char* kind = S_ISDIR(status.st_mode)    ? "a directory"
                       : S_ISFIFO(status.st_mode) ? "a FIFO"
                       : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                                                  : "not a regular file";
    return std::string("it is ") + kind + ", not a regular file";
}

// Closes the descriptor however the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string readBoundedFile(const std::string& path, std::size_t limit, const std::string& what) {
    // O_NONBLOCK: opening a FIFO without a writer returns at once (then it
    // is refused as no regular file); a regular file ignores the flag.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) throw UsageError(what + ": the file cannot be read");
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) throw UsageError(what + ": the file cannot be read");
    if (!S_ISREG(status.st_mode)) throw UsageError(what + ": " + notRegular(status));
    const std::string tooLarge = what + ": the file is larger than " + limitText(limit);
    if (static_cast<std::size_t>(status.st_size) > limit) throw UsageError(tooLarge);
    // The file may grow while it is read (and /proc's files say size 0): at
    // most one byte past the limit is read, to tell.
    std::string text(limit + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t n = ::read(file.fd, &text[length], text.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw UsageError(what + ": the file cannot be read");
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
    }
    if (length > limit) throw UsageError(tooLarge);
    text.resize(length);
    return text;
}

std::string zoneFileProblem(const std::string& path, std::size_t limit) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::string();
    if (!S_ISREG(status.st_mode)) return notRegular(status);
    if (static_cast<std::size_t>(status.st_size) > limit) return "the file is larger than " + limitText(limit);
    return std::string();
}

}  // namespace quor::cli
