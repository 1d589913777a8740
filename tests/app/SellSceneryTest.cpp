// The sell scenery as authored: what the sale needs from it, its data errors, and a picture of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game/SellScenery.h"
#include "content/loader/ContentError.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/CiSkip.h"
#include "support/PngWriter.h"
#ifdef QUILLORY_HAS_BACKEND
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlPlatform.h"
#endif

namespace {

// Builds the sell stage from its JSON data and checks it from both sides: the shipped files must
// give what a sale uses, and altered copies must be refused with an error that names the file and
// the field. The refusal tests share one pattern: copy the needed files to an output folder, write
// a sell.json there with the case's change, call BuildSellScenery and expect it to throw. With a
// backend, a last test renders the shipped stage to a picture.
const std::filesystem::path Assets = QUILLORY_SOURCE_DIR "/assets";

// The shipped buyer figure where a sell.json in `dir` finds it.
void CopyFigure(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "scenes");
    // The output folder can still hold the copy of an earlier run, and copy_file reports an error
    // for an existing target unless told to overwrite it.
    std::filesystem::copy_file(Assets / "scenes" / "buyer_figure.json", dir / "scenes" / "buyer_figure.json",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST(SellSceneryTest, ShippedStageHasWhatTheSaleNeeds) {
    engine::Context ctx;
    const quillory::SellScenery s = quillory::BuildSellScenery(ctx, Assets);
    ASSERT_NE(s.root, nullptr);
    // The root is built inactive; the loop below switches it on just for the camera checks and off
    // again after them.
    EXPECT_FALSE(s.root->ActiveSelf());
    EXPECT_EQ(s.camera->gameObject().tag, "SellCamera");
    EXPECT_TRUE(s.desk->IsChildOf(s.root->transform()));
    ASSERT_GE(s.people.size(), 3u);
    for (engine::Transform* person : s.people) {
        auto* animator = person->gameObject().GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << person->gameObject().name;
        ASSERT_NE(animator->controller, nullptr);
        EXPECT_GE(animator->controller->ClipIndex("buy"), 0);
        bool driven = false;
        // One transition that depends on the buy parameter is enough. With none, setting the
        // parameter could not bring the figure into its clip.
        for (const auto& t : animator->controller->transitions) driven |= t.parameter == "buy";
        EXPECT_TRUE(driven);
        // Every part a clip names is there on the figure.
        for (const auto& clip : animator->controller->clips)
            for (const auto& track : clip.tracks)
                EXPECT_NE(person->Find(track.path), nullptr)
                    << person->gameObject().name << " " << track.path;
        // The buyer stands in the camera's view, with room above for the price bubble.
        s.root->SetActive(true);
        // The pixel limits below are those of this screen size, so the two must change together.
        ctx.screen = {1080, 1920};
        for (const glm::vec3 p : {person->Position(), person->Position() + glm::vec3(0, 2, 0)}) {
            const glm::vec3 sp = s.camera->WorldToScreenPoint(p, ctx.screen);
            EXPECT_GT(sp.x, 0);
            EXPECT_LT(sp.x, 1080);
            EXPECT_GT(sp.y, 0);
            EXPECT_LT(sp.y, 1920);
            // Depth is checked as well, because a point behind the camera can still project to an
            // x and y within the screen.
            EXPECT_GT(sp.z, 0);
        }
        s.root->SetActive(false);
    }
}

TEST(SellSceneryTest, BadStageDataNamesTheFileAndField) {
    const std::filesystem::path dir = quillory_test::TestOutputPath("bad-sell");
    std::filesystem::create_directories(dir);
    // The animator file has to be valid and in place, or its absence would be reported instead of
    // the value under test.
    std::filesystem::copy_file(Assets / "buyer_anim.json", dir / "buyer_anim.json",
                               std::filesystem::copy_options::overwrite_existing);
    CopyFigure(dir);
    std::ifstream in(Assets / "sell.json");
    const nlohmann::json good = nlohmann::json::parse(in);
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* field;
    };
    // These values are wrong in kind: an empty list, an unknown name, a list that is too short, a
    // word for a number, files that are not there, a number in place of an object. For the missing
    // files the text looked for is the file's name.
    const Case cases[] = {
        {"/people", nlohmann::json::array(), "people"},
        {"/people/1/hairStyle", "mohawk", "people[1].hairStyle"},
        {"/people/0/skin", {1, 2}, "people[0].skin"},
        {"/camera/fieldOfView", "wide", "camera.fieldOfView"},
        {"/animator", "missing.json", "missing.json"},
        {"/figure", "scenes/missing.json", "scenes/missing.json"},
        {"/hammerFX/burst", 3, "hammerFX.burst"},
    };
    for (const Case& c : cases) {
        // Each case starts again from the good data, so the file holds one error at a time and the
        // message can only be about that one.
        nlohmann::json bad = good;
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::ofstream(dir / "sell.json") << bad.dump();
        engine::Context ctx;
        try {
            (void)quillory::BuildSellScenery(ctx, dir);
            // Reached only if the build did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.pointer;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

// Numbers the stage cannot show are refused with the field and its range, and so is a clip that moves a part
// no buyer has.
TEST(SellSceneryTest, NumbersAndPartsBeyondWhatTheStageShowsAreRefused) {
    const std::filesystem::path dir = quillory_test::TestOutputPath("sell-ranges");
    std::filesystem::create_directories(dir);
    CopyFigure(dir);
    std::ifstream in(Assets / "sell.json");
    const nlohmann::json good = nlohmann::json::parse(in);
    std::ifstream animIn(Assets / "buyer_anim.json");
    const nlohmann::json goodAnim = nlohmann::json::parse(animIn);
    const std::string sell = (dir / "sell.json").string(), anim = (dir / "buyer_anim.json").string();
    struct Case {
        const char* pointer;
        nlohmann::json value;
        std::string error;
        // Set when the change belongs in buyer_anim.json; the expected error then starts with that
        // file's path.
        bool inAnimator = false;
    };
    // Where a list is at fault, the index names the element: in {0, 0, 3e38} the first two are
    // within range, so root[2] is reported. The field of view is tried one step outside each end
    // of 1..179, at 0 and at 180.
    const Case cases[] = {
        {"/camera/fieldOfView", 0, sell + ": camera.fieldOfView: is 0, outside 1..179"},
        {"/camera/fieldOfView", 180, sell + ": camera.fieldOfView: is 180, outside 1..179"},
        {"/root", {0, 0, 3e38}, sell + ": root[2]: is 3e+38, outside -10000..10000"},
        {"/floor/size", {-24, 24}, sell + ": floor.size[0]: is -24, outside 0.01..100"},
        {"/floor/size", {24, 1e30}, sell + ": floor.size[1]: is 1e+30, outside 0.01..100"},
        {"/light", {0, 0, 0}, sell + ": light: is not a direction towards the light (too short)"},
        {"/people/2/yaw", 1e9, sell + ": people[2].yaw: is 1e+09, outside -360..360"},
        // More particles a burst than the effect holds, and a burst that never ends.
        {"/hammerFX/burst/count", 100, sell + ": hammerFX.burst.count: is 100, outside 1..48"},
        {"/uiFX/burst/lifetime", 1e6, sell + ": uiFX.burst.lifetime: is 1e+06, outside 0.01..60"},
        {"/desk/panelShare", {0.7, 1.5}, sell + ": desk.panelShare[1]: is 1.5, outside 0..1"},
        {"/hammer/head", {0, 0.56}, sell + ": hammer.head[0]: is 0, outside 0.01..100"},
        {"/clips/1/tracks/2/path", "Body/Tail",
         anim + ": clips[1].tracks[2].path: 'Body/Tail' names no part of a buyer", true},
    };
    for (const Case& c : cases) {
        nlohmann::json bad = good, badAnim = goodAnim;
        (c.inAnimator ? badAnim : bad)[nlohmann::json::json_pointer(c.pointer)] = c.value;
        // Both files are written for each case, even the unchanged one, so an altered animator
        // file never carries over into a later case.
        std::ofstream(dir / "sell.json") << bad.dump();
        std::ofstream(dir / "buyer_anim.json") << badAnim.dump();
        engine::Context ctx;
        try {
            (void)quillory::BuildSellScenery(ctx, dir);
            ADD_FAILURE() << c.pointer;
        } catch (const ContentError& e) {
            // The whole message is compared, not just the field as in the test before, so a new
            // range or wording in the loader has to be matched here.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(SellSceneryTest, AnimatorOutsideTheAssetFolderIsRefused) {
    const std::filesystem::path dir = quillory_test::TestOutputPath("sell-escape");
    std::filesystem::create_directories(dir / "assets");
    // The file is there to be read, so only the refusal keeps the stage from loading it.
    std::filesystem::copy_file(Assets / "buyer_anim.json", dir / "buyer_anim.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(Assets / "sell.json");
    const nlohmann::json good = nlohmann::json::parse(in);
    // The first three names lead to the copy one level above the assets folder: directly, behind a
    // leading ./ and by absolute path. The last is an empty name.
    for (const std::string& name :
         {std::string("../buyer_anim.json"), std::string("./../buyer_anim.json"),
          std::filesystem::absolute(dir / "buyer_anim.json").string(), std::string()}) {
        nlohmann::json bad = good;
        bad["animator"] = name;
        std::ofstream(dir / "assets" / "sell.json") << bad.dump();
        engine::Context ctx;
        try {
            (void)quillory::BuildSellScenery(ctx, dir / "assets");
            ADD_FAILURE() << "loaded " << name;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("sell.json: animator: "), std::string::npos) << e.what();
        }
    }
}

#ifdef QUILLORY_HAS_BACKEND
// Not a check of pixels: a picture of the stage for a person to look at (test-output/sell-stage.png).
TEST(SellSceneryTest, PictureOfTheStage) {
    // The last argument says whether to replace a value already set: in CI it is replaced,
    // elsewhere a driver chosen in the environment is kept. It must come before the platform
    // opens, since SDL reads the variable when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", quillory_test::InCi() ? 1 : 0);  // CI: always offscreen
    engine::Context ctx;
    std::string error;
    auto platform = engine::SdlPlatform::Open({540, 960, false, "stage"}, ctx.Prefs(), error);
    if (!platform) QUILLORY_SKIP_UNLESS_CI(error);
    // OpenGL calls need a current context, so the window has to be open before this.
    auto renderer = engine::GlRenderer::Create(error);
    ASSERT_NE(renderer, nullptr) << error;
    ctx.screen = platform->ViewScreen();
    const quillory::SellScenery s = quillory::BuildSellScenery(ctx, Assets);
    s.root->SetActive(true);
    // Index 2 relies on the stage having at least three people, which the first test asks of the
    // shipped data.
    s.people[2]->gameObject().GetComponent<engine::Animator>()->SetBool("buy", true);
    s.uiFX->Play();
    // Lets the buy animation and the effect get under way, so the picture does not show their
    // first moment.
    ctx.RunFrames(25);
    renderer->Render(ctx, platform->View(), platform->DrawableSize().x, platform->DrawableSize().y);
    EXPECT_TRUE(quillory_test::WritePng(renderer->ReadPixels(platform->View()),
                                        quillory_test::TestOutputPath("sell-stage.png")));
}
#endif

}  // namespace
