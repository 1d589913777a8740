#pragma once
#include <filesystem>
#include <string>

#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Log.h"

namespace engine {

// An analytics client that sends nothing anywhere: each call becomes one JSON object on its own line,
// appended to a file (`{"time":"2026-12-25T04:30:00Z","event":"initialize"}`). A file that cannot be
// written is reported once; the game goes on. Anything at that name but a regular file (a link, a FIFO, a
// folder) is left alone, with one warning.
class JsonLinesAnalytics final : public AnalyticsClient {
public:
    JsonLinesAnalytics(std::filesystem::path file, Log& log) : file(std::move(file)), log(log) {}

    void Initialize() override;
    void SetCustomDimension01(const std::string& value) override;

    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    void Append(const std::string& event, const std::string* value);

    std::filesystem::path file;
    Log& log;
    bool reported = false;
};

}  // namespace engine
