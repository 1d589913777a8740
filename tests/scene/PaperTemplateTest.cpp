/*
 * Spoils one field at a time in the shipped paper description and expects the template builder to
 * refuse it. The ContentError has to carry the path of the damaged field, and the template scene
 * has to be empty afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "engine/core/Context.h"
#include "scene/PaperTemplate.h"

using nlohmann::json;

namespace {

TEST(PaperTemplateTest, BadContentNamesTheFieldAndLeavesNoHalfBuiltTemplate) {
    const json authored = ReadJsonFile(QUILLORY_SOURCE_DIR "/assets/paper.json");
    struct Case {
        // Used twice: as the text to look for in the error and as the label of a failing case.
        const char* field;
        std::function<void(json&)> spoil;
    };
    const Case cases[] = {
        {"materials.film.shader", [](json& d) { d["materials"]["film"]["shader"] = "Glossy"; }},
        {"materials.paint.color",
         [](json& d) {
             // The third component is 2, outside the range of a colour.
             d["materials"]["paint"]["color"] = {1, 1, 2, 1};
         }},
        {"paintLayer.size",
         [](json& d) {
             d["paintLayer"]["size"] = {0, 6};
         }},
        {"film.cells",
         [](json& d) {
             d["film"]["cells"] = {0, 24};
         }},
        {"film.deform.axis", [](json& d) { d["film"]["deform"]["axis"] = "Y"; }},
        {"film.speed", [](json& d) { d["film"].erase("speed"); }},
        {"effects[1].colors", [](json& d) { d["effects"][1]["colors"] = json::array(); }},
    };
    for (const Case& c : cases) {
        engine::Context ctx;
        // A fresh copy per case keeps the damage of one from reaching the next.
        json doc = authored;
        c.spoil(doc);
        try {
            (void)Quillory::Mono::BuildPaperTemplate(doc, "paper.json", ctx.templates);
            ADD_FAILURE() << c.field << ": accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
        // The context is new for each case, so zero means that nothing built before the error was
        // left behind.
        EXPECT_EQ(ctx.templates.ObjectCount(), 0u) << c.field;
    }
}

}  // namespace
