#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

[[nodiscard]] const char* LogLevelName(LogLevel level);

// The engine's log console. Lines go to every sink; the default sink writes to stderr.
// Tests replace the sinks to capture what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log();

    void Write(LogLevel level, std::string_view message);
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warn(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Replaces every sink by this one.
    void SetSink(Sink sink);
    void AddSink(Sink sink);

    static void WriteToStderr(LogLevel level, std::string_view message);

private:
    std::vector<Sink> sinks;
};

// Collects log lines in memory; handy for tests and for reporting start-up errors.
struct CapturedLine {
    LogLevel level;
    std::string text;
};

class LogCapture {
public:
    explicit LogCapture(Log& log);
    [[nodiscard]] const std::vector<CapturedLine>& Lines() const { return lines; }
    [[nodiscard]] int Count(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<CapturedLine> lines;
};

}  // namespace engine
