/*
 * Wraps a POSIX descriptor for writing and reports failures as text in `problem`. Open hands back
 * an object that owns the descriptor, a move passes it on, and Close or the destructor gives it
 * up; -1 stands for none.
 */
#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

}  // namespace

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd >= 0) ::close(fd);
}

RegularFile RegularFile::Open(const std::filesystem::path& path, Mode mode, std::string& problem,
                              bool& refused) {
    refused = false;
    const int how = mode == Mode::Append ? O_APPEND : O_TRUNC;
    // Non-blocking, so that a FIFO without a reader fails at once instead of waiting for one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | how, 0644);
    if (fd < 0) {
        const int error = errno;
        // ELOOP: a symbolic link; ENXIO: a FIFO with no reader or a device without its driver.
        refused = error == ELOOP || error == ENXIO;
        problem = refused ? "is not a regular file" : Reason(error);
        return {};
    }
    // Owned from here on, so the early returns below close the descriptor.
    RegularFile file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = Reason(errno);
        return {};
    }
    // A FIFO that has a reader, or a device that opens, gets this far. The check asks the
    // descriptor, not the path, which could name another file by now.
    if (!S_ISREG(info.st_mode)) {
        refused = true;
        problem = "is not a regular file";
        return {};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

bool RegularFile::Write(std::string_view bytes, std::string& problem) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            problem = n < 0 ? Reason(errno) : "nothing written";
            return false;
        }
        // The system may take fewer bytes than offered: if it takes 4 of 10, the next turn sends
        // the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool RegularFile::Close(std::string& problem) {
    const int closing = fd;
    // Cleared before the close, so that even after a failure the destructor does not close the
    // same number again.
    fd = -1;
    if (closing >= 0 && ::close(closing) != 0) {
        problem = Reason(errno);
        return false;
    }
    return true;
}

}  // namespace engine
