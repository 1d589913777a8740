/*
 * Checks that a new install is tagged in analytics once, by starting a small scene and comparing
 * the recorded calls and the stored marker with what is expected. StartScene does one such start;
 * calling it again on the same context plays a later launch, because the preferences stay with
 * that context.
 */
#include <gtest/gtest.h>

#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "tools/GAInitializer.h"

namespace {

// One scene start with the marker as given (nullopt: missing); what the client heard and what is stored.
struct Start {
    std::vector<std::string> calls;
    std::optional<int> marker;
};

// A new recording client is set before the component is added, so the returned calls belong to
// this start alone. The object is destroyed and one more frame run, so the next start does not
// find it in the scene.
Start StartScene(engine::Context& context) {
    auto client = std::make_shared<engine::RecordingAnalyticsClient>();
    engine::Analytics::Get().SetClient(client);
    engine::GameObject& object = context.scene.CreateObject("GA");
    object.AddComponent<GAInitializer>();
    context.RunFrames(2);
    context.scene.Destroy(object);
    context.RunFrames(1);
    return {client->calls, context.Prefs().GetInt(GAInitializer::FirstInitGAPrefKey)};
}

TEST(GAInitializer, TagsANewInstallOnceAndCountsAnyMarkButZeroAsTagged) {
    const std::vector<std::string> tagged = {"initialize", "dimension01 new_user_tag"};
    const std::vector<std::string> known = {"initialize"};
    const struct {
        std::optional<int> stored;
        std::vector<std::string> calls;
        int after;
    } cases[] = {
        {std::nullopt, tagged, 1}, {0, tagged, 1}, {1, known, 1}, {2, known, 2}, {-7, known, -7},
    };
    // Each case has its own context, and a missing marker is left unwritten; 99 only labels that
    // case in a failure message.
    for (const auto& c : cases) {
        engine::Context context;
        if (c.stored) context.Prefs().SetInt(GAInitializer::FirstInitGAPrefKey, *c.stored);
        const Start start = StartScene(context);
        EXPECT_EQ(start.calls, c.calls) << c.stored.value_or(99);
        EXPECT_EQ(start.marker, c.after) << c.stored.value_or(99);
    }
}

TEST(GAInitializer, SecondStartOnlyInitialisesAndRemovingTheKeyTagsAgain) {
    engine::Context context;
    EXPECT_EQ(StartScene(context).calls.size(), 2u);
    EXPECT_EQ(StartScene(context).calls, std::vector<std::string>{"initialize"});
    context.Prefs().DeleteKey(GAInitializer::FirstInitGAPrefKey);
    const Start again = StartScene(context);
    EXPECT_EQ(again.calls.size(), 2u);
    EXPECT_EQ(again.marker, 1);
}

}  // namespace
