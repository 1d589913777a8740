// The buyer figure's file: the shipped one and what a figure built from it is made of, the defaults a part
// takes for what its data leaves out, and the refusals, each naming the file and the field.
#include <gtest/gtest.h>

#include <string>

#include "app/game/BuyerFigure.h"
#include "app/game/data/FigureDef.h"
#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {

// Built from the source folder macro, so the same file is read whatever directory the test runs
// in.
const std::filesystem::path Shipped = QUILLORY_SOURCE_DIR "/assets/scenes/buyer_figure.json";

// All three figures go into one scene under the same name, so joints are looked up by path from
// the object each build returns, not by a search of the scene.
TEST(FigureFileTest, ShippedFigureHasTheJointsTheClipsMoveAndEachHairStyleItsOwnParts) {
    const quillory::FigureDef figure = quillory::ReadFigureFile(Shipped);
    engine::Context ctx;
    quillory::BuyerLook look;
    look.name = "Buyer";
    look.skin = {0.9f, 0.7f, 0.6f, 1};
    look.pants = {0.2f, 0.4f, 0.8f, 1};
    for (const char* style : {"short", "bob", "bun"}) {
        look.hairStyle = style;
        engine::GameObject& buyer =
            quillory::BuildBuyerFigure(ctx.scene, figure, look, {0, 1, 0}, nullptr, nullptr);
        for (const char* joint : {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/Head/Face"})
            EXPECT_NE(buyer.transform().Find(joint), nullptr) << style << " " << joint;
        // Comparing two truths checks both directions: the part must be there for its own style
        // and absent for the others. With "short", this line and the next both expect nothing to
        // be found.
        EXPECT_EQ(buyer.transform().Find("Body/Head/Bun") != nullptr, look.hairStyle == "bun");
        EXPECT_EQ(buyer.transform().Find("Body/Head/Bob") != nullptr, look.hairStyle == "bob");
        // The paddle is in the right hand only.
        EXPECT_NE(buyer.transform().Find("Body/ArmR/Paddle"), nullptr);
        EXPECT_EQ(buyer.transform().Find("Body/ArmL/Paddle"), nullptr);
    }
}

// The text is parsed directly, and "figure.json" is only the name that error messages would carry.
// The definition is checked first as data, then through the objects built from it.
TEST(FigureFileTest, APartTakesTheDefaultsForWhatItsDataLeavesOut) {
    const quillory::FigureDef figure = quillory::ParseFigureDef(
        R"({"parts": [{"name": "Body"}, {"name": "Nose", "parent": "Body", "mesh": "sphere", "radius": 0.1,
            "color": "skin"}, {"name": "Hat", "parent": "Body", "mesh": "box", "size": [1, 1, 1],
            "color": [1, 0, 0, 1], "shade": 0.5, "scale": [2, 1, 1]}]})",
        "figure.json");
    ASSERT_EQ(figure.parts.size(), 3u);
    // Rings, segments and position are compared with the parser's own defaults, so tuning those
    // does not break the test. Scale and shade are held to literal values, so changing either
    // default fails here.
    const quillory::FigurePartDef defaults = quillory::DefaultFigurePartDef();
    const quillory::FigurePartDef& nose = figure.parts[1];
    EXPECT_EQ(nose.rings, defaults.rings);
    EXPECT_EQ(nose.segments, defaults.segments);
    EXPECT_EQ(nose.position, defaults.position);
    EXPECT_EQ(nose.scale, glm::vec3(1.0f));
    EXPECT_EQ(nose.shade, 1.0f);
    EXPECT_EQ(nose.color, quillory::LookColor::Skin);
    // A colour given as a name becomes an enum value, as the nose's does; one given as four
    // numbers becomes Own, with the numbers kept in ownColor.
    EXPECT_EQ(figure.parts[2].color, quillory::LookColor::Own);
    EXPECT_EQ(figure.parts[2].ownColor, engine::Color(1, 0, 0, 1));

    engine::Context ctx;
    quillory::BuyerLook look;
    look.name = "Buyer";
    engine::GameObject& buyer =
        quillory::BuildBuyerFigure(ctx.scene, figure, look, {0, 1, 0}, nullptr, nullptr);
    engine::Transform* hat = buyer.transform().Find("Body/Hat");
    ASSERT_NE(hat, nullptr);
    // Read back from the built transform, so the scale must survive both parsing and building. The
    // hat gives no position, which puts it at its parent's origin.
    EXPECT_EQ(hat->LocalScale(), glm::vec3(2, 1, 1));
    EXPECT_EQ(hat->LocalPosition(), glm::vec3(0.0f));
}

// Each text must be refused with one exact message made of the file name, the path of the field
// and the reason. Indices count from 0, so color[2] is the third number.
TEST(FigureFileTest, BadFiguresNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The order of the parser's checks matters here: the second text has no colour either, yet the
    // missing name must be reported. The messages include the ranges, so changing a limit means
    // changing its row.
    const Case cases[] = {
        {R"({"parts": []})", "parts: needs at least one part"},
        {R"({"parts": [{"mesh": "box"}]})", "parts[0].name: is missing"},
        {R"({"parts": [{"name": "A/B"}]})", "parts[0].name: needs a name without '/'"},
        {R"({"parts": [{"name": "Body"}, {"name": "Body"}]})", "parts[1].name: joint 'Body' is there twice"},
        {R"({"parts": [{"name": "Leg", "parent": "Hips"}]})",
         "parts[0].parent: 'Hips' is not the path of an earlier joint"},
        // A part with a mesh is not a joint: nothing hangs from it.
        {R"({"parts": [{"name": "Leg", "mesh": "sphere", "radius": 1, "color": "skin"},
                       {"name": "Toe", "parent": "Leg"}]})",
         "parts[1].parent: 'Leg' is not the path of an earlier joint"},
        {R"({"parts": [{"name": "Leg", "mesh": "cone", "radius": 1, "color": "skin"}]})",
         "parts[0].mesh: 'cone' is not box, cylinder or sphere"},
        {R"({"parts": [{"name": "Leg", "mesh": "cylinder", "radius": 1, "color": "skin"}]})",
         "parts[0].height: is missing"},
        {R"({"parts": [{"name": "Leg", "mesh": "cylinder", "radius": 0, "height": 1, "color": "skin"}]})",
         "parts[0].radius: is 0, outside 0.001..10"},
        {R"({"parts": [{"name": "Leg", "mesh": "cylinder", "radius": 1, "height": 1, "sides": 2, "color": "skin"}]})",
         "parts[0].sides: is 2, outside 3..64"},
        {R"({"parts": [{"name": "Eye", "mesh": "sphere", "radius": 1, "sides": 8, "color": "skin"}]})",
         "parts[0].sides: is not a known key here"},
        {R"({"parts": [{"name": "Eye", "mesh": "sphere", "radius": 1, "color": "teeth"}]})",
         "parts[0].color: 'teeth' is not skin, shirt, pants, hair, paddle or [r, g, b, a]"},
        {R"({"parts": [{"name": "Eye", "mesh": "sphere", "radius": 1, "color": [1, 1, 2, 1]}]})",
         "parts[0].color[2]: is outside 0..1"},
        {R"({"parts": [{"name": "Eye", "mesh": "sphere", "radius": 1}]})", "parts[0].color: is missing"},
        {R"({"parts": [{"name": "Eye", "mesh": "sphere", "radius": 1, "color": "skin", "shade": 2}]})",
         "parts[0].shade: is 2, outside 0..1"},
        // A misspelt key would otherwise leave the part at the default place.
        {R"({"parts": [{"name": "Body", "postion": [0, 1, 0]}]})",
         "parts[0].postion: is not a known key here"},
        {R"({"parts": [{"name": "Body", "hairStyle": "bun"}]})",
         "parts[0].hairStyle: is not a known key here"},
        {R"({"parts": [{"name": "Body", "euler": [0, 400, 0]}]})",
         "parts[0].euler[1]: is 400, outside -360..360"},
        {R"({"parts": [{"name": "Body", "position": [0, 1e30, 0]}]})",
         "parts[0].position[1]: is 1e+30, outside -10..10"},
        {R"({"parts": [{"name": "Body"}], "people": []})", "people: is not a known key here"},
        {R"([1, 2])", "(document): is not an object"},
    };
    for (const Case& c : cases) {
        try {
            (void)quillory::ParseFigureDef(c.text, "figure.json");
            // Reached only when the parser accepted a bad text. The failure is recorded without
            // leaving the loop, so the remaining rows are still tried.
            ADD_FAILURE() << c.text;
        } catch (const ContentError& e) {
            // The whole message is compared, so extra words around the right reason fail too.
            EXPECT_EQ(std::string(e.what()), std::string("figure.json: ") + c.error) << c.text;
        }
    }
}

}  // namespace
