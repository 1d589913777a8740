#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the game asks of an analytics service: start it, and tag the install with custom dimension 01.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void Initialize() = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;
};

// Keeps the calls in memory: tests, and runs that write no analytics file.
class RecordingAnalyticsClient final : public AnalyticsClient {
public:
    void Initialize() override { calls.push_back("initialize"); }
    void SetCustomDimension01(const std::string& value) override { calls.push_back("dimension01 " + value); }
    std::vector<std::string> calls;
};

// The context's analytics client; a recording one until the platform sets its own.
class Analytics {
public:
    [[nodiscard]] static Analytics& Get();
    [[nodiscard]] AnalyticsClient& Client() { return *client; }
    void SetClient(std::shared_ptr<AnalyticsClient> c) {
        if (c) client = std::move(c);
    }

private:
    std::shared_ptr<AnalyticsClient> client = std::make_shared<RecordingAnalyticsClient>();
};

}  // namespace engine
