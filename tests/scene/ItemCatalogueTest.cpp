/*
 * Checks how item catalogues are built from JSON, both from the shipped asset file and from small
 * documents made in memory. The helpers produce a valid document, and the tests then spoil a part
 * of it and pass it to the builder with a template scene to fill. A refusal must be a
 * ContentError, and the object count taken before the build must be reached again after a flush.
 * Accepted catalogues are examined through their templates, or through a copy instantiated into
 * the live scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "engine/core/Context.h"
#include "engine/render/MeshRenderer.h"
#include "scene/ItemCatalogue.h"

using nlohmann::json;
using Quillory::Mono::BuildItemCatalogue;
using Quillory::Mono::Item;

namespace {

// The name is spliced into the JSON text without escaping, so a quote or backslash in it would
// make the parse fail. The lathe is part 0 and the box part 1; the bad data cases address them by
// these indexes.
json OneItem(const std::string& name) {
    return json::parse(R"({"name": ")" + name +
                       R"(", "label": "A thing", "pose": [10, -20, 0], "rotation": [90, 0, 0],
        "material": {"name": "Glaze", "color": [1, 1, 1, 1]},
        "paperStay": {"position": [0, 0, -1], "scale": 0.2}, "paperPaste": {"position": [0, 0, -0.5]},
        "parts": [{"shape": "lathe", "color": [1, 0.5, 0.5, 1], "profile": [[0, -1], [0.5, -1], [0.5, 1], [0, 1]]},
                  {"shape": "box", "color": [0.2, 0.2, 0.2, 1], "size": [0.2, 0.2, 0.2], "position": [0.6, 0, 0]}]})");
}

// With the defaults the bag has 2 * 1 = 2 cells, so two templates are the fewest that fill it.
json Catalogue(int templates, int columns = 2, int rows = 1) {
    json doc = {{"bag", {{"columns", columns}, {"rows", rows}, {"cellSize", 290}, {"cellGap", 30}}},
                {"items", json::array()}};
    // The running number keeps the names distinct, because a repeated name is refused.
    for (int i = 0; i < templates; ++i) doc["items"].push_back(OneItem("Thing" + std::to_string(i)));
    return doc;
}

}  // namespace

TEST(ItemCatalogue, ShippedItemsAreRecognisableLitBodiesWithTheirPointsAndFillTheBag) {
    engine::Context ctx;
    const auto items = Quillory::Mono::LoadItemCatalogue(QUILLORY_SOURCE_DIR "/assets/items.json");
    EXPECT_GE(items.factory.ItemCount(), 8);
    EXPECT_GE(items.factory.ItemCount(), items.Cells());
    for (const auto& handle : items.factory.Items) {
        Item& item = *handle;
        SCOPED_TRACE(item.gameObject().name);
        engine::GameObject* body = item.PasteItem();
        ASSERT_NE(body, nullptr);
        const auto* filter = body->GetComponent<engine::MeshFilter>();
        // This must be an ASSERT, since the mesh is dereferenced right below.
        ASSERT_TRUE(filter && filter->mesh);
        const engine::Mesh& mesh = *filter->mesh;
        // Lighting needs a normal for each vertex, and the parts' colours are carried per vertex
        // too, so both arrays must match the vertex count.
        EXPECT_EQ(mesh.normals.size(), mesh.vertices.size());
        EXPECT_EQ(mesh.colors.size(), mesh.vertices.size());
        EXPECT_EQ(body->GetComponent<engine::MeshRenderer>()->SharedMaterial()->kind,
                  engine::ShaderKind::Lit);
        // About two units tall or wide: the bag's scale of 80 fits it in a cell, the desk's of 6 on the desk.
        const glm::vec3 size = mesh.GetBounds().Size();
        // Only the larger of width and height counts, so a tall thin item passes; the depth is not
        // limited here.
        EXPECT_GT(std::max(size.x, size.y), 1.5f);
        EXPECT_LT(std::max(size.x, size.y), 2.6f);
        ASSERT_TRUE(item.paperStay && item.paperPaste);
        // The paste point lies on the front of the body (the side facing the viewer in the bag), the stay
        // point further out in front of it.
        EXPECT_LT(item.paperPaste->LocalPosition().z, mesh.GetBounds().center.z);
        // A smaller z is nearer the viewer, as in OneItem, where the stay point is at -1 and the
        // paste point at -0.5.
        EXPECT_LT(item.paperStay->LocalPosition().z, item.paperPaste->LocalPosition().z);
        EXPECT_GT(item.paperStay->LocalScale().x, 0.0f);
    }
}

TEST(ItemCatalogue, BadDataNamesTheFileAndFieldAndLeavesNoTemplateBehind) {
    // A case changes a valid document through spoil, and message is a fragment that the error text
    // must contain; what only labels the trace.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* message;
    };
    // Each entry breaks one thing in an otherwise valid document. In the first, 3 columns by 1 row
    // make 3 cells for 2 templates.
    const Case cases[] = {
        {"fewer templates than cells", [](json& d) { d["bag"]["columns"] = 3; },
         "items: 2 templates cannot fill a bag of 3 cells"},
        {"no parts", [](json& d) { d["items"][1].erase("parts"); }, "items[1].parts: is missing"},
        {"empty parts", [](json& d) { d["items"][0]["parts"] = json::array(); },
         "items[0].parts: needs 1 to 64 parts"},
        {"unknown shape", [](json& d) { d["items"][0]["parts"][1]["shape"] = "blob"; },
         "items[0].parts[1].shape: unknown shape \"blob\""},
        {"negative radius",
         [](json& d) {
             // A braced list of two numbers becomes a JSON array, so this is still a well-formed
             // point; only its radius, 0.5 before, is now negative.
             d["items"][0]["parts"][0]["profile"][1] = {-0.5, -1};
         },
         "items[0].parts[0].profile[1]"},
        {"colour out of range",
         [](json& d) {
             // The colour has its four channels, but the first lies above 1. Spoiling item 1 also
             // checks that the message counts items from zero.
             d["items"][1]["parts"][0]["color"] = {2, 0, 0, 1};
         },
         "items[1].parts[0].color"},
        {"zero size",
         [](json& d) {
             // One zero component is enough for a refusal, even though the other two are valid.
             d["items"][0]["parts"][1]["size"] = {0, 1, 1};
         },
         "items[0].parts[1].size"},
        {"twice the same name", [](json& d) { d["items"][1]["name"] = "Thing0"; },
         "items[1].name: \"Thing0\" is used twice"},
        {"a bracket in the name", [](json& d) { d["items"][0]["name"] = "Mug (1)"; }, "items[0].name"},
        {"no paste point", [](json& d) { d["items"][0].erase("paperPaste"); },
         "items[0].paperPaste: is missing"},
        {"no bag", [](json& d) { d.erase("bag"); }, "bag: is missing"},
        {"rotation not a vector", [](json& d) { d["items"][0]["rotation"] = "up"; }, "items[0].rotation"},
        {"no label", [](json& d) { d["items"][1].erase("label"); }, "items[1].label: is missing"},
        {"empty label", [](json& d) { d["items"][0]["label"] = ""; }, "items[0].label: needs 1 to 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context for each case keeps leftovers of one case out of the count of the next.
        engine::Context ctx;
        json doc = Catalogue(2);
        c.spoil(doc);
        const std::size_t before = ctx.templates.Objects().size();
        try {
            (void)BuildItemCatalogue(doc, "items.json", ctx.templates);
            // Reached only if the build returned without throwing, which fails the case but lets
            // the others run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("items.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Flush comes before the count, so that objects only waiting for destruction are not taken
        // for leftovers.
        ctx.templates.Flush(0);
        EXPECT_EQ(ctx.templates.Objects().size(), before);
    }
}

TEST(ItemCatalogue, ATemplateHasItsBodyFirstAndItsPoseAsTheRotationItsCopiesShow) {
    engine::Context ctx;
    const auto items = BuildItemCatalogue(Catalogue(2), "items.json", ctx.templates);
    const Item& made = *items.factory.Items[0];
    EXPECT_EQ(made.transform().GetChild(0)->gameObject().name, "Thing0Body");
    Item& copy = *ctx.scene.Instantiate(made.gameObject()).GetComponent<Item>();
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.9999 allows a difference of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(copy.showRotation, engine::EulerToQuat({10, -20, 0}))), 0.9999f);
    // The item's rotation field stays separate from the pose: it keeps the Euler angles of the
    // document.
    EXPECT_EQ(copy.rotation, glm::vec3(90, 0, 0));
    // The copy's points and body are its own.
    EXPECT_TRUE(copy.paperStay->IsChildOf(copy.transform()));
    EXPECT_TRUE(copy.PasteItem()->transform().IsChildOf(copy.transform()));
}

// Damaged copies of the shipped file, one value swapped for a value of another kind each time: every one is
// either read or refused with a ContentError, and a refusal leaves no template behind.
TEST(ItemCatalogue, RandomlyDamagedItemFilesAreReadOrRefusedCleanly) {
    const json shipped = ReadJsonFile(QUILLORY_SOURCE_DIR "/assets/items.json");
    std::vector<json::json_pointer> paths;
    // Flattening maps a JSON pointer to each leaf value. As no leaf path is the start of another,
    // one swap cannot remove the parent that a later swap needs.
    const json flat = shipped.flatten();
    for (auto it = flat.begin(); it != flat.end(); ++it) paths.emplace_back(it.key());
    const json replacements[] = {json(),        json(-1),       json(0),    json(1e30),         json("x"),
                                 json::array(), json::object(), json(true), json::array({1, 2})};
    // The fixed seed, used with a plain modulo, makes the same picks on each run, so a failing
    // round can be repeated.
    std::mt19937 random(7);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        engine::Context ctx;
        json doc = shipped;
        // The same path may be drawn twice, so a round damages at most three values.
        for (int k = 0; k < 3; ++k) {
            const auto& path = paths[random() % paths.size()];
            doc[path] = replacements[random() % std::size(replacements)];
        }
        const std::size_t before = ctx.templates.Objects().size();
        try {
            (void)BuildItemCatalogue(doc, "items.json", ctx.templates);
        } catch (const ContentError&) {
            // Only ContentError is caught; an exception of another type escapes and fails the
            // test.
            ++refused;
            ctx.templates.Flush(0);
            EXPECT_EQ(ctx.templates.Objects().size(), before);
        }
    }
    // Guards against a test that proves nothing: more than a third of the 300 rounds must really
    // be refused.
    EXPECT_GT(refused, 100);
}
