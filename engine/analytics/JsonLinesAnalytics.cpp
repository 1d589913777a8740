/*
 * Turns each client call into one JSON line through Append, which opens, writes and closes the
 * file every time, so no file stays open between events.
 */
#include "engine/analytics/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/RegularFile.h"

namespace engine {

namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

void JsonLinesAnalytics::Initialize() {
    Append("initialize", nullptr);
}

void JsonLinesAnalytics::SetCustomDimension01(const std::string& value) {
    Append("custom_dimension_01", &value);
}

// A null `value` leaves the "value" key out of the line, while an empty string is still written.
void JsonLinesAnalytics::Append(const std::string& event, const std::string* value) {
    nlohmann::json line = {{"time", UtcNow()}, {"event", event}};
    if (value) line["value"] = *value;
    std::string problem;
    bool refused = false;
    RegularFile out = RegularFile::Open(file, RegularFile::Mode::Append, problem, refused);
    // The event counts as written only when the close succeeds too; the first step that fails
    // skips the rest.
    if (out.IsOpen() && out.Write(line.dump() + "\n", problem) && out.Close(problem)) {
        // A success re-arms the report, so each unbroken run of failures logs one message.
        reported = false;
        return;
    }
    if (reported) return;
    reported = true;
    if (refused)
        log.Warn("analytics file " + file.string() + " " + problem + "; events are dropped");
    else
        log.Error("analytics file " + file.string() + " cannot be written (" + problem +
                  "); events are dropped");
}

}  // namespace engine
