#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A file the game writes beside its saves (the log, the analytics events), opened for writing the way the
// store opens its own: a symbolic link is not followed, a FIFO or a device does not hold the open, and
// anything but a regular file is refused. The descriptor closes with the object.
class RegularFile {
public:
    enum class Mode { Append, Replace };

    RegularFile() = default;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    RegularFile(RegularFile&& other) noexcept : fd(other.fd) { other.fd = -1; }
    RegularFile& operator=(RegularFile&& other) noexcept;
    ~RegularFile();

    // The open file, or one without a descriptor and `problem` set; `refused` tells a file that is not a
    // regular file (or a link to one) from one that could not be opened.
    [[nodiscard]] static RegularFile Open(const std::filesystem::path& path, Mode mode, std::string& problem,
                                          bool& refused);

    [[nodiscard]] bool IsOpen() const { return fd >= 0; }
    // All of `bytes`, or false with `problem` set.
    bool Write(std::string_view bytes, std::string& problem);
    // Closes the file; false with `problem` set when the close reports a failed write.
    bool Close(std::string& problem);

private:
    explicit RegularFile(int fd_) : fd(fd_) {}
    int fd = -1;
};

}  // namespace engine
