/*
 * Runs the analytics client against a real file in a temporary folder, then reads the lines back
 * as JSON, or counts what reached the log when the path cannot be opened.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/analytics/JsonLinesAnalytics.h"
#include "support/engine/PrefsTestFolder.h"

namespace {

using quillory_test::PrefsTestFolder;

TEST(JsonLinesAnalytics, AppendsOneJsonObjectPerCallAcrossRuns) {
    PrefsTestFolder folder;
    engine::Log log;
    const auto file = folder / "analytics.jsonl";
    {
        // This client is gone before the second one opens the same path, so three events in the
        // end prove that a new run appends instead of truncating.
        engine::JsonLinesAnalytics client(file, log);
        client.Initialize();
        client.SetCustomDimension01("new_user_tag");
    }
    engine::JsonLinesAnalytics(file, log).Initialize();
    std::istringstream lines(quillory_test::ReadBytes(file));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "initialize");
    EXPECT_EQ(events[1]["event"], "custom_dimension_01");
    EXPECT_EQ(events[1]["value"], "new_user_tag");
    EXPECT_EQ(events[2]["event"], "initialize");
    // Ten characters of date, the T, eight of time and the Z make 20; fractional seconds or a
    // numeric offset would fail.
    EXPECT_EQ(events[0]["time"].get<std::string>().size(), 20u);  // 2026-12-25T04:30:00Z
}

TEST(JsonLinesAnalytics, AnUnwritableFileIsReportedOnce) {
    PrefsTestFolder folder;
    engine::Log log;
    engine::LogCapture capture(log);
    // Nothing creates the "missing" folder; two events follow, yet one error is expected.
    engine::JsonLinesAnalytics client(folder / "missing" / "analytics.jsonl", log);
    client.Initialize();
    client.SetCustomDimension01("new_user_tag");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << quillory_test::Dump(capture);
    EXPECT_TRUE(capture.Contains("analytics.jsonl"));
}

}  // namespace
