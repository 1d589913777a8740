/*
 * Adds a file sink to the engine's log. AttachLogFile moves an earlier log aside, opens a new file
 * and proves it writable with the header line before it registers the sink; Stamp dates the header
 * and each later line.
 */
#include "app/platform/LogFile.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <system_error>

#include "engine/core/RegularFile.h"

namespace quillory {

namespace {

std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // strftime has no field below a second, so the milliseconds are taken apart here and appended
    // after its text.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    return text;
}

}  // namespace

bool AttachLogFile(engine::Log& log, const std::filesystem::path& folder, const std::string& header,
                   std::string& error) {
    std::error_code ec;
    // A failure here is not checked, since opening the file below then fails and reports it.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / LogFileName;
    std::filesystem::path previous = file;
    // Appends to the file name itself; `/` would make a path below it.
    previous += ".1";
    // Only a log of ours is kept as the previous one; whatever else lies there is refused below.
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::regular)
        std::filesystem::rename(file, previous, ec);
    std::string problem;
    bool refused = false;
    auto out = std::make_shared<engine::RegularFile>(
        engine::RegularFile::Open(file, engine::RegularFile::Mode::Replace, problem, refused));
    // The sink is added only after the header is written, so a failure leaves `log` unchanged.
    if (!out->IsOpen() || !out->Write(Stamp() + ' ' + header + '\n', problem)) {
        error = "the log file " + file.string() +
                (refused ? " " + problem : " cannot be written (" + problem + ")") +
                "; the log goes to the console only";
        return false;
    }
    // The lambda shares ownership of the file, which keeps it open after this function returns,
    // for as long as the sink exists.
    log.AddSink([out](engine::LogLevel level, std::string_view message) {
        std::string line = Stamp() + ' ' + engine::LogLevelName(level) + ": ";
        line.append(message);
        line += '\n';
        std::string ignored;  // a log that cannot be written has nowhere to say so
        (void)out->Write(line, ignored);
    });
    return true;
}

}  // namespace quillory
