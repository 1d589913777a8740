/*
 * Drives the animator with a small two-clip controller parsed from JSON and reads the resulting
 * local transforms after a set number of frames. Playback tests set a bool parameter, let the
 * context run and compare each part with its rest pose, since the tracks hold offsets from rest
 * and not absolute values. The remaining tests feed bad controllers to the parser and check that
 * the exception names the file and the exact field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {

// A figure whose body hops and whose arm swings up while "buy" holds, and breathes otherwise.
const char* const FigureJson = R"({
  "name": "Figure",
  "clips": [
    { "name": "idle", "length": 2, "tracks": [
        { "path": "Body", "property": "scale", "y": [[0, 0], [1, 0.1], [2, 0]] } ] },
    { "name": "buy", "length": 1, "loop": false, "tracks": [
        { "path": "Body", "property": "position", "y": [[0, 0], [0.5, 1], [1, 0]] },
        { "path": "Body/Arm", "property": "euler", "z": [[0, 0], [0.3, 90]] } ] }
  ],
  "transitions": [
    { "from": "idle", "to": "buy", "parameter": "buy", "value": true, "blend": 0 },
    { "from": "buy", "to": "idle", "parameter": "buy", "value": false, "blend": 0.2 }
  ]
})";

// The object names must match the track paths, "Body" and "Body/Arm", counted from the object that
// carries the animator. The context is declared first because the references below are initialised
// from its scene, in declaration order.
struct Figure {
    engine::Context ctx;
    engine::GameObject& root = ctx.scene.CreateObject("Buyer");
    engine::GameObject& body = ctx.scene.CreateObject("Body", &root.transform());
    engine::GameObject& arm = ctx.scene.CreateObject("Arm", &body.transform());
    engine::Animator* animator = nullptr;

    Figure() {
        // These positions are the rest pose the tests measure against: the hop's peak offset of 1
        // on top of a rest height of 1 gives 2.
        body.transform().SetLocalPosition({0, 1, 0});
        arm.transform().SetLocalPosition({0.4f, 0.5f, 0});
        auto& a = root.AddComponent<engine::Animator>();
        a.controller = std::make_shared<engine::AnimatorController>(
            engine::ParseAnimatorController(nlohmann::json::parse(FigureJson), "figure.json"));
        animator = &a;
    }
};

TEST(AnimatorTest, BoolParameterPlaysTheClipAndReturnsToRest) {
    Figure f;
    f.ctx.RunFrames(30);
    EXPECT_EQ(f.animator->CurrentState(), "idle");
    EXPECT_GT(f.body.transform().LocalScale().y, 1.0f);  // breathing
    EXPECT_EQ(f.body.transform().LocalPosition(), glm::vec3(0, 1, 0));

    f.animator->SetBool("buy", true);
    // Frames are a sixtieth of a second, so 30 of them reach the key at 0.5, the top of the hop.
    // The transition into "buy" has a blend of 0, so no idle pose is mixed in.
    f.ctx.RunFrames(30);  // half a second into the hop
    EXPECT_EQ(f.animator->CurrentState(), "buy");
    // On a straight ramp one frame is worth 1/30 of the hop, about 0.033, so the tolerance
    // forgives being a single frame off the peak.
    EXPECT_NEAR(f.body.transform().LocalPosition().y, 2.0f, 0.05f);
    // The arm's last key is at 0.3 seconds, so at 0.5 it already holds the full 90 degrees.
    EXPECT_NEAR(f.arm.transform().LocalEulerAngles().z, 90.0f, 0.01f);
    EXPECT_NEAR(f.body.transform().LocalScale().y, 1.0f, 1e-5f);  // the idle breath let go of the body

    // Together with the first 30 frames this makes 1.5 seconds, past the clip's length of 1; a
    // looping clip would be back at 0.5 by then.
    f.ctx.RunFrames(60);  // a clip that does not loop holds its last pose
    EXPECT_NEAR(f.arm.transform().LocalEulerAngles().z, 90.0f, 0.01f);

    f.animator->SetBool("buy", false);
    // Six frames are 0.1 of the 0.2 second blend, about halfway, so the arm must be strictly
    // between 90 and 0. The bounds are wide because only a snap to either end would be wrong.
    f.ctx.RunFrames(6);  // blending back
    const float mid = f.arm.transform().LocalEulerAngles().z;
    EXPECT_GT(mid, 1.0f);
    EXPECT_LT(mid, 89.0f);
    // That is 26 frames since the switch, about 0.43 seconds, well past the end of the blend.
    f.ctx.RunFrames(20);
    EXPECT_EQ(f.animator->CurrentState(), "idle");
    EXPECT_NEAR(f.arm.transform().LocalEulerAngles().z, 0.0f, 1e-3f);  // a part only the buy clip moved rests
    EXPECT_NEAR(f.body.transform().LocalPosition().y, 1.0f, 1e-5f);
}

// No track addresses the root, so its position must come through untouched while the hop plays.
// The comparison is exact: putting the root back to where it started would show up here.
TEST(AnimatorTest, RootMovesAreLeftToTheGame) {
    Figure f;
    f.animator->SetBool("buy", true);
    f.root.transform().SetPosition({0, -0.2f, -0.4f});
    f.ctx.RunFrames(10);
    EXPECT_EQ(f.root.transform().Position(), glm::vec3(0, -0.2f, -0.4f));
}

// The lone object has no children, so neither track path finds a part to move. The state machine
// must still run, which the final check for "buy" shows. A parameter that no transition mentions
// can be set, and one that was never set reads as false.
TEST(AnimatorTest, MissingPartsAndUnknownParametersAreHarmless) {
    engine::Context ctx;
    engine::GameObject& go = ctx.scene.CreateObject("Lonely");
    auto& a = go.AddComponent<engine::Animator>();
    a.controller = std::make_shared<engine::AnimatorController>(
        engine::ParseAnimatorController(nlohmann::json::parse(FigureJson), "figure.json"));
    a.SetBool("nonsense", true);
    EXPECT_FALSE(a.GetBool("buy"));
    ctx.RunFrames(5);
    a.SetBool("buy", true);
    ctx.RunFrames(5);
    EXPECT_EQ(a.CurrentState(), "buy");
}

// Each case breaks one thing, and the message must contain the path of the broken element with its
// indices. For a duplicate clip name the second clip is the one blamed; for a transition to a clip
// that does not exist it is the transition.
TEST(AnimatorTest, MalformedControllerNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"clips": []})", "clips"},
        {R"({"clips": [{"name": "a"}]})", "clips[0].length"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "colour"}]}]})",
         "clips[0].tracks[0].property"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "scale", "x": [[0]]}]}]})",
         "clips[0].tracks[0].x[0]"},
        {R"({"clips": [{"name": "a", "length": 1}], "transitions": [{"from": "a", "to": "b", "parameter": "p"}]})",
         "transitions[0]"},
        {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})", "clips[1].name"},
        // Each key finite, yet the span between them would overshoot the float range.
        {R"({"clips": [{"name": "a", "length": 2, "tracks": [{"property": "position",
             "x": [[0, 3e38, 0, 3e38], [2, 3e38, 3e38, 0]]}]}]})",
         "clips[0].tracks[0].x[0]"},
    };
    for (const Case& c : cases) {
        try {
            (void)engine::ParseAnimatorController(nlohmann::json::parse(c.json), "buyers.json");
            // Reached only when the parser accepts the bad input. Only std::runtime_error is
            // caught below, so an exception of the JSON library's own types escaping the parser
            // fails the test too.
            ADD_FAILURE() << c.json;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // With a start position of 0, rfind can match only at the very beginning, so this
            // tests for a prefix.
            EXPECT_EQ(what.rfind("buyers.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

// Numbers a buyer cannot show are refused with their range: clip lengths, key times inside the clip and in
// order, key values, the number of keys and the blend.
TEST(AnimatorTest, ValuesOutsideWhatABuyerCanShowAreRefused) {
    // Length and keys are spliced in as raw text, so a number like 1e-30 reaches the JSON parser
    // just as the case spells it.
    const auto clip = [](const std::string& length, const std::string& keys) {
        return R"({"clips": [{"name": "a", "length": )" + length +
               R"(, "tracks": [{"path": "Body", "property": "euler", "z": )" + keys + "}]}]}";
    };
    // The times run from 0 to 0.99999, in order and inside the clip of length 2, so the number of
    // keys is the only fault. std::to_string prints six decimals, which keeps steps of 0.00001
    // distinct; steps below a millionth would print as duplicates.
    std::string many = "[";
    for (int i = 0; i < 100000; ++i) many += (i ? ",[" : "[") + std::to_string(i * 1e-5) + ", 0]";
    many += "]";
    // In the paths, z[1][0] is the time of the second key and z[1][1] its value. The upper limit
    // for a time is the clip's own length, hence 0..2 for 2.5, and equal times are refused like
    // descending ones.
    const struct {
        std::string json, problem;
    } cases[] = {
        {clip("1e-30", "[]"), "clips[0].length: 1e-30 is outside 0.01..600"},
        {clip("3e38", "[]"), "clips[0].length: 3e+38 is outside 0.01..600"},
        {clip("2", "[[0, 0], [1.5, 3], [1, -3]]"),
         "clips[0].tracks[0].z[2]: comes no later than the key before it (keys go in time order)"},
        {clip("2", "[[0, 0], [0, 3]]"),
         "clips[0].tracks[0].z[1]: comes no later than the key before it (keys go in time order)"},
        {clip("2", many), "clips[0].tracks[0].z: 100000 keys, over the limit of 1000"},
        {clip("2", "[[0, 0], [2.5, 3]]"), "clips[0].tracks[0].z[1][0]: 2.5 is outside 0..2"},
        {clip("2", "[[0, 0], [1, 1e6]]"), "clips[0].tracks[0].z[1][1]: 1e+06 is outside -720..720"},
        {R"({"clips": [{"name": "a", "length": 1}], "transitions": [{"from": "a", "to": "a", "parameter": "p",
             "blend": 1e30}]})",
         "transitions[0].blend: 1e+30 is outside 0..10"},
    };
    for (const auto& c : cases) {
        try {
            (void)engine::ParseAnimatorController(nlohmann::json::parse(c.json), "buyers.json");
            ADD_FAILURE() << c.problem;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("buyers.json: ", 0), 0u) << what;
            EXPECT_EQ(what, "buyers.json: " + c.problem);
        }
    }
}

}  // namespace
