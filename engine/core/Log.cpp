/*
 * Passes each log line to every sink in the order they were added; a new log starts with stderr
 * alone, and a LogCapture replaces all sinks by one that stores the lines.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

Log::Log() {
    sinks.push_back(&Log::WriteToStderr);
}

void Log::Write(LogLevel level, std::string_view message) {
    for (auto& sink : sinks) sink(level, message);
}

void Log::SetSink(Sink sink) {
    sinks.clear();
    sinks.push_back(std::move(sink));
}

void Log::AddSink(Sink sink) {
    sinks.push_back(std::move(sink));
}

void Log::WriteToStderr(LogLevel level, std::string_view message) {
    // A string_view need not end in a zero byte, so its length is passed too.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

LogCapture::LogCapture(Log& log) {
    // The sink keeps a raw pointer to this capture, which must stay in place as long as the log
    // may write to it.
    log.SetSink([this](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines) n += line.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
