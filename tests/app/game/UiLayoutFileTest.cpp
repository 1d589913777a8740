// Panel layouts as data: the shipped files load, an element takes the defaults for what its data leaves
// out, the builder makes what the data says, bad files are refused naming the file and the field, and a
// panel refuses a layout that lacks an element it binds to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/BagPanel.h"
#include "app/game/data/UiLayoutFile.h"
#include "app/game/ui/PanelLayouts.h"
#include "app/game/ui/UiSprites.h"
#include "content/loader/ContentError.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLayer.h"

namespace {

// Points into the source tree, so the tests read the very files that ship and not a copy made for
// them.
const std::filesystem::path Layouts = QUILLORY_SOURCE_DIR "/assets/layouts";

TEST(UiLayoutFileTest, EveryShippedLayoutLoads) {
    // Counted because a loop over an empty directory would pass without having read a single
    // layout.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Layouts)) {
        EXPECT_NO_THROW((void)quillory::ReadUiLayoutFile(entry.path())) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(UiLayoutFileTest, AnElementIsWhatItsDataSaysAndTheDefaultsElse) {
    // Three children for three questions: Plain gives nothing but a name and must come out as the
    // defaults, Badge sets nearly everything it can, and Hidden is switched off but has a child of
    // its own.
    const engine::UiNodeDef root = quillory::ParseUiLayout(
        R"({"name": "Panel", "stretch": true, "children": [
              {"name": "Plain"},
              {"name": "Badge", "anchor": [1, 0], "offset": [-20, 30], "size": [200, 80], "pivot": [0, 1],
               "image": {"color": [0, 0, 0, 0.5], "raycastTarget": false, "fill": "radial360", "fillOrigin": 2,
                         "fillAmount": 0},
               "children": [{"name": "Label", "stretch": true,
                             "text": {"text": "HI", "size": 40, "alignment": "right",
                                      "outline": {"width": 0.3, "color": [0, 0, 0, 1]}}}]},
              {"name": "Hidden", "active": false, "scale": 0, "children": [{"name": "Inside"}]}]})",
        "panel.json");
    // Compared with the defaults as the engine gives them instead of with numbers written here, so
    // a changed default does not break the test.
    const engine::UiNodeDef defaults = engine::DefaultUiNodeDef();
    // Fatal, because the lines below index into the children.
    ASSERT_EQ(root.children.size(), 3u);
    const engine::UiNodeDef& plain = root.children[0];
    EXPECT_EQ(plain.anchorMin, defaults.anchorMin);
    EXPECT_EQ(plain.anchorMax, defaults.anchorMax);
    EXPECT_EQ(plain.size, defaults.size);
    EXPECT_TRUE(plain.active);
    // An image, text or button exists only if its key is in the data; none is made up from
    // defaults.
    EXPECT_FALSE(plain.image || plain.text || plain.button);

    engine::Context ctx;
    // The builder hangs the panel under a parent that must exist already, here a bare canvas.
    engine::GameObject& canvas = ctx.scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::UiBuilder ui(ctx.scene);
    engine::GameObject& panel = ui.Build(root, canvas.transform());
    EXPECT_EQ(panel.layer, engine::UiLayer);
    const auto* panelRect = panel.GetComponent<engine::RectTransform>();
    // The key stretch is short for anchors from (0, 0) to (1, 1), the whole of the parent.
    EXPECT_EQ(panelRect->anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(panelRect->anchorMax, glm::vec2(1, 1));

    engine::Transform* badge = panel.transform().Find("Badge");
    ASSERT_NE(badge, nullptr);
    const auto* rect = badge->gameObject().GetComponent<engine::RectTransform>();
    // From here on each value is one that Badge sets in the text above. Its size arrives as
    // sizeDelta and its offset as the anchored position.
    EXPECT_EQ(rect->anchorMin, glm::vec2(1, 0));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-20, 30));
    EXPECT_EQ(rect->sizeDelta, glm::vec2(200, 80));
    EXPECT_EQ(rect->pivot, glm::vec2(0, 1));
    const auto* image = badge->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // The image names no sprite, so it is laid without one and still gets its colour and fill.
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->fillMethod, engine::FillMethod::Radial360);
    EXPECT_EQ(image->fillOrigin, 2);
    // A fill of 0 is a value like any other and must not be taken for one left out.
    EXPECT_EQ(image->fillAmount, 0.0f);
    // Elements are found by a path of names joined with '/', which is why the parser refuses a
    // name that contains one.
    const auto* text = panel.transform().Find("Badge/Label")->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "HI");
    EXPECT_EQ(text->alignment, engine::TextAlignment::Right);
    EXPECT_FLOAT_EQ(text->OutlineWidth(), 0.3f);

    // An inactive element still has its children, for the panel to show later.
    engine::Transform* hidden = panel.transform().Find("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject().ActiveSelf());
    // A single number scales all three axes, and 0 is allowed: the range starts there.
    EXPECT_EQ(hidden->LocalScale(), glm::vec3(0.0f));
    EXPECT_NE(hidden->Find("Inside"), nullptr);
}

TEST(UiLayoutFileTest, BadLayoutsNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text holds one fault, and the expected error is the path to the field, then what is
    // wrong with it. Paths join keys with dots and give array places in brackets, as in
    // children[0].ofset; a fault of the whole text is put down to (document). A misspelt key is
    // refused, not skipped, while comment is let through: in its case the error is about active.
    const Case cases[] = {
        {R"({"stretch": true})", "name: is missing"},
        {R"({"name": "A/B"})", "name: needs a name without '/'"},
        {R"({"name": "P", "children": [{"name": "C", "ofset": [0, 1]}]})",
         "children[0].ofset: is not a known key here"},
        {R"({"name": "P", "children": {"name": "C"}})", "children: is not an array"},
        {R"({"name": "P", "anchor": [0.5, 1.5]})", "anchor[1]: is 1.5, outside 0..1"},
        {R"({"name": "P", "anchor": [0.5, 0.5], "anchorMin": [0, 0]})",
         "anchor: sets both anchors: leave anchorMin and anchorMax out"},
        {R"({"name": "P", "stretch": true, "anchor": [0, 0]})",
         "stretch: sets the anchors: leave anchor, anchorMin and anchorMax out"},
        {R"({"name": "P", "stretch": 1})", "stretch: is not true or false"},
        {R"({"name": "P", "offset": [0, 1e9]})", "offset[1]: is 1e+09, outside -4000..4000"},
        {R"({"name": "P", "scale": -1})", "scale: is -1, outside 0..10"},
        {R"({"name": "P", "image": {"color": [1, 1, 1]}})", "image.color: is not a colour [r, g, b, a]"},
        {R"({"name": "P", "image": {"fill": "diagonal"}})",
         "image.fill: 'diagonal' is not none, horizontal, vertical or radial360"},
        {R"({"name": "P", "image": {"fillOrigin": 4}})", "image.fillOrigin: is outside 0..3"},
        {R"({"name": "P", "image": {"sprite": "pill", "tint": [1, 1, 1, 1]}})",
         "image.tint: is not a known key here"},
        {R"({"name": "P", "text": {"text": "HI", "size": 0}})", "text.size: is 0, outside 1..1000"},
        {R"({"name": "P", "text": {"alignment": "justified"}})",
         "text.alignment: 'justified' is not left, center or right"},
        {R"({"name": "P", "text": {"outline": {"width": 0.3}}})", "text.outline.color: is missing"},
        {R"({"name": "P", "button": {"label": "GO"}})", "button.sprite: is missing"},
        {R"({"name": "P", "image": {}, "button": {"sprite": "button_green"}})",
         "button: brings its own image and label at one anchor: leave image, text and the anchors' span out"},
        {R"({"name": "P", "comment": "fine", "active": "no"})", "active: is not true or false"},
        {R"("panel")", "(document): is not an object"},
    };
    // Getting past the parse is a failure of its own, since a layout that is wrongly accepted
    // throws nothing to compare. Only ContentError is caught, so an exception of another type
    // fails the test as well.
    for (const Case& c : cases) {
        try {
            (void)quillory::ParseUiLayout(c.text, "panel.json");
            ADD_FAILURE() << c.text;
        } catch (const ContentError& e) {
            // The whole message is compared, including the file name, which is simply the second
            // argument given to the parser.
            EXPECT_EQ(std::string(e.what()), std::string("panel.json: ") + c.error) << c.text;
        }
    }
}

TEST(UiLayoutFileTest, ElementsDeeperThanTheLimitAreRefused) {
    std::string text = R"({"name": "P")";
    // Both loops include MaxDepth, so MaxDepth + 1 elements nest below the root. Each opened child
    // gets its closing pair and the root its brace, which keeps the JSON well formed and leaves
    // depth as the reason to refuse it. With a limit of 1, two elements named C would sit inside
    // each other under P.
    for (int i = 0; i <= quillory::UiLayoutRanges::MaxDepth; ++i) text += R"(, "children": [{"name": "C")";
    for (int i = 0; i <= quillory::UiLayoutRanges::MaxDepth; ++i) text += "}]";
    text += "}";
    EXPECT_THROW((void)quillory::ParseUiLayout(text, "deep.json"), ContentError);
}

// The finish panel binds to its card's parts by path: a layout without one is the file's fault, named.
TEST(UiLayoutFileTest, TheFinishPanelRefusesALayoutWithoutAnElementItBindsTo) {
    // The name beside the root is what errors call the layout by, so they read the same whatever
    // directory it came from.
    quillory::UiLayout layout{quillory::ReadUiLayoutFile(Layouts / "finish_panel.json"), "finish_panel.json"};
    // The card is taken by its place; the check of its name stops the test if the shipped file is
    // ever put in another order, before the wrong element loses its parts.
    engine::UiNodeDef& card = layout.root.children.at(1);
    ASSERT_EQ(card.name, "Card");
    // Taking out the bar takes out the fill inside it.
    std::erase_if(card.children, [](const engine::UiNodeDef& n) { return n.name == "Bar"; });
    engine::Context ctx;
    engine::GameObject& canvas = ctx.scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    const quillory::UiSprites sprites;
    engine::UiBuilder ui(ctx.scene, sprites);
    try {
        (void)quillory::LayFinishPanel(ui, canvas.transform(), layout);
        ADD_FAILURE() << "laid without its bar";
    } catch (const ContentError& e) {
        // The error names the full path the panel binds to, Card/Bar/Fill, although it is the
        // parent that was removed.
        EXPECT_EQ(std::string(e.what()),
                  "finish_panel.json: Card/Bar/Fill: is missing (the panel binds to it)");
    }
    // Two stars where the panel shows three.
    layout.root = quillory::ReadUiLayoutFile(Layouts / "finish_panel.json");
    // The card reference above belonged to the tree that has just been replaced, so the card is
    // reached anew through layout.root.
    std::erase_if(layout.root.children.at(1).children,
                  [n = 0](const engine::UiNodeDef& e) mutable { return e.name == "Star" && n++ == 0; });
    try {
        (void)quillory::LayFinishPanel(ui, canvas.transform(), layout);
        ADD_FAILURE() << "laid with two stars";
    } catch (const ContentError& e) {
        // The stars share one name, so a wrong number of them is told as a count and not as a
        // missing path.
        EXPECT_EQ(std::string(e.what()), "finish_panel.json: Card/Star: is there 2 times, not 3");
    }
}

// The bag lays one cell and one name a cell of the catalogue's grid from its layout's patterns, and refuses a
// layout without them.
TEST(UiLayoutFileTest, TheBagLaysACellAndANameForEveryCellOfTheGridFromItsPatterns) {
    engine::Context ctx;
    const auto items = Quillory::Mono::LoadItemCatalogue(QUILLORY_SOURCE_DIR "/assets/items.json");
    engine::GameObject& canvas = ctx.scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    const quillory::UiLayout layout = quillory::ReadPanelLayout(QUILLORY_SOURCE_DIR "/assets", "bag");
    const Quillory::UI::ChoosePanel& bag =
        quillory::BuildBagPanel(canvas, items, layout, quillory::UiSprites{});
    // The number of cells comes from the catalogue, not from the layout: a grid of 3 rows and 4
    // columns would need 12.
    const std::size_t cells = static_cast<std::size_t>(items.rows * items.columns);
    // An exact count, so the pattern itself must not stay behind as one cell too many.
    EXPECT_EQ(bag.bag->transform().Children().size(), cells);
    for (const engine::Transform* cell : bag.bag->transform().Children()) {
        EXPECT_NE(cell->gameObject().GetComponent<engine::Button>(), nullptr);
        // The size, too, is the catalogue's, whatever size the pattern in the layout has.
        EXPECT_EQ(cell->gameObject().GetComponent<engine::RectTransform>()->sizeDelta,
                  glm::vec2(items.cellSize));
    }
    EXPECT_EQ(bag.GetComponent<quillory::BagCellLabels>()->labels.size(), cells);

    for (const char* pattern : {"Cell", "Label"}) {
        // A fresh copy each round, so that only one pattern is missing at a time and the error can
        // be pinned to it.
        quillory::UiLayout bad = layout;
        // The pattern is taken out of every part under the root's first child, so the test need
        // not know which part holds it.
        for (engine::UiNodeDef& part : bad.root.children.at(0).children)
            std::erase_if(part.children, [&](const engine::UiNodeDef& n) { return n.name == pattern; });
        try {
            (void)quillory::BuildBagPanel(canvas, items, bad, quillory::UiSprites{});
            ADD_FAILURE() << "laid without its " << pattern;
        } catch (const ContentError& e) {
            // Only the end of the message is looked for, which leaves the path before it open. The
            // leading '/' makes sure that the whole name matches and not just the tail of a longer
            // one.
            EXPECT_NE(std::string(e.what()).find(std::string("/") + pattern + ": is missing"),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
