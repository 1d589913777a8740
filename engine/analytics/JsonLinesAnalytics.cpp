/*
 * Both client calls end in Append, which stamps the event with the UTC time and opens the file
 * anew for each line.
 */
#include "engine/analytics/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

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

void JsonLinesAnalytics::Append(const std::string& event, const std::string* value) {
    nlohmann::json line = {{"time", UtcNow()}, {"event", event}};
    // A null value leaves the key out; an empty string is still written.
    if (value) line["value"] = *value;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    // Flushed before the test, since a failed write may show only once the buffer is emptied.
    out.flush();
    if (out) {
        // A success rearms the report, so a later failure is logged again.
        reported = false;
        return;
    }
    if (!reported) log.Error("analytics file " + file.string() + " cannot be written; events are dropped");
    reported = true;
}

}  // namespace engine
