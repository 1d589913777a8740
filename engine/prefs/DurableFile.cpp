#include "engine/prefs/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::string Failure(std::string_view action, const std::filesystem::path& path, int error) {
    return std::string(action) + " " + path.string() + ": " + std::generic_category().message(error);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Closes on scope exit unless Release()d; close errors matter only on the write path, which checks them
// itself.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    [[nodiscard]] int Get() const { return fd; }
    [[nodiscard]] int Release() { return std::exchange(fd, -1); }

private:
    int fd;
};

std::string WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Failure("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::string WriteSyncedFile(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) return Failure("cannot create", path, errno);
    if (std::string problem = WriteAll(file.Get(), bytes, path); !problem.empty()) return problem;
    if (::fsync(file.Get()) != 0) return Failure("cannot sync", path, errno);
    // close can report a deferred write error (e.g. on network file systems), so it is checked too.
    if (::close(file.Release()) != 0) return Failure("cannot close", path, errno);
    return {};
}

}  // namespace

FileRead ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead result;
    // Opening a FIFO would wait for a writer forever, and a link may lead anywhere (or nowhere): only
    // the regular file itself is read.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.Get() < 0) {
        if (errno == ENOENT) return result;
        if (errno == ELOOP) return {FileRead::Status::Failed, {}, "a symbolic link, not a regular file"};
        return {FileRead::Status::Failed, {}, Failure("cannot open", path, errno)};
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return {FileRead::Status::Failed, {}, Failure("cannot stat", path, errno)};
    if (!S_ISREG(info.st_mode)) return {FileRead::Status::Failed, {}, "not a regular file"};
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return {FileRead::Status::Failed,
                {},
                "the file is " + std::to_string(info.st_size) + " bytes, over the limit of " +
                    std::to_string(maxBytes)};

    // Read to end of file rather than trusting st_size, but never past the limit.
    result.bytes.resize(maxBytes + 1);
    std::size_t filled = 0;
    while (filled < result.bytes.size()) {
        ssize_t got = ::read(file.Get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {FileRead::Status::Failed, {}, Failure("cannot read", path, errno)};
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes)
        return {FileRead::Status::Failed, {}, "the file grew over the size limit while being read"};
    result.bytes.resize(filled);
    result.status = FileRead::Status::Ok;
    return result;
}

std::filesystem::path StagingPathFor(const std::filesystem::path& target) {
    std::filesystem::path staging = target;
    staging += ".tmp";
    return staging;
}

std::string ReplaceFileDurably(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path staging = StagingPathFor(target);
    std::string problem = WriteSyncedFile(staging, bytes);
    if (problem.empty()) problem = RenameDurably(staging, target);
    if (!problem.empty()) {
        std::error_code ignored;  // the staging file may never have been created
        std::filesystem::remove(staging, ignored);
    }
    return problem;
}

std::string RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Failure("cannot rename to", to, errno);
    return SyncFolder(FolderOf(to));
}

std::string SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return Failure("cannot open folder", folder, errno);
    // Some file systems cannot sync a folder at all; their renames are as durable as they get.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return Failure("cannot sync folder", folder, errno);
    return {};
}

}  // namespace engine
