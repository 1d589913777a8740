/*
 * Sets up the log's file sink: the folder is made, the last log moved aside, a new file opened and
 * a header written, and only then is the sink added, so a failed open leaves the log as it was.
 */
#include "app/platform/LogFile.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>

namespace quillory {

namespace {

std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // strftime returns the length without the terminator, so the milliseconds are written over it;
    // 7 ms gives ".007".
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    return text;
}

}  // namespace

bool AttachLogFile(engine::Log& log, const std::filesystem::path& folder, const std::string& header,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / LogFileName;
    std::filesystem::path previous = file;
    previous += ".1";
    // Must come before the truncating open below, which would empty the last run's log.
    if (std::filesystem::exists(file, ec)) std::filesystem::rename(file, previous, ec);
    auto out = std::make_shared<std::ofstream>(file, std::ios::trunc);
    if (!*out) {
        error = "the log file " + file.string() + " cannot be written";
        return false;
    }
    *out << Stamp() << ' ' << header << '\n';
    // The sink outlives this call, so it shares ownership of the stream.
    log.AddSink([out](engine::LogLevel level, std::string_view message) {
        *out << Stamp() << ' ' << engine::LogLevelName(level) << ": " << message << '\n';
        out->flush();
    });
    return true;
}

}  // namespace quillory
