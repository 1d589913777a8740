/*
 * Reads a panel's layout JSON into a tree of UiNodeDef. LayoutReader::Node does the work: it
 * starts from the engine's defaults, overwrites what the element names, hands image, text and
 * button to their own methods and calls itself for the children. The field name grows along the
 * way, so an error points at the exact spot. Text, file and panel input all end in ReadUiLayout.
 */
#include "app/game/data/UiLayoutFile.h"

#include "app/game/data/StrictKeys.h"
#include "content/loader/JsonFile.h"

namespace quillory {
namespace {

using R = UiLayoutRanges;
using nlohmann::json;

// One reader serves one document: the element count runs through the whole recursion and is not
// reset. It only refers to the JsonReader, which has to outlive it.
struct LayoutReader {
    const JsonReader& r;
    std::size_t elements = 0;

    // Takes JSON's true and false alone; 0, 1 and "true" are refused.
    [[nodiscard]] bool Flag(const json& value, const std::string& field) const {
        if (!value.is_boolean()) r.Fail(field, "is not true or false");
        return value.get<bool>();
    }

    // Each key is optional and checked by itself, so fillOrigin and fillAmount are accepted
    // whether or not "fill" is given.
    engine::UiImageDef Image(const json& j, const std::string& f) const {
        RefuseUnknownKeys(r, j, f,
                          {"sprite", "color", "preserveAspect", "raycastTarget", "sliceScale", "fill",
                           "fillOrigin", "fillAmount"});
        engine::UiImageDef image = engine::DefaultUiImageDef();
        if (j.contains("sprite")) image.sprite = r.String(j["sprite"], FieldName(f, "sprite"));
        if (j.contains("color")) image.color = r.Color(j["color"], FieldName(f, "color"));
        if (j.contains("preserveAspect"))
            image.preserveAspect = Flag(j["preserveAspect"], FieldName(f, "preserveAspect"));
        if (j.contains("raycastTarget"))
            image.raycastTarget = Flag(j["raycastTarget"], FieldName(f, "raycastTarget"));
        if (j.contains("sliceScale"))
            image.sliceScale =
                r.Float(j["sliceScale"], FieldName(f, "sliceScale"), R::MinSliceScale, R::MaxSliceScale);
        if (j.contains("fill")) {
            const std::string method = r.String(j["fill"], FieldName(f, "fill"));
            if (method == "none")
                image.fillMethod = engine::FillMethod::None;
            else if (method == "horizontal")
                image.fillMethod = engine::FillMethod::Horizontal;
            else if (method == "vertical")
                image.fillMethod = engine::FillMethod::Vertical;
            else if (method == "radial360")
                image.fillMethod = engine::FillMethod::Radial360;
            else
                r.Fail(FieldName(f, "fill"),
                       "'" + method + "' is not none, horizontal, vertical or radial360");
        }
        if (j.contains("fillOrigin")) {
            // Range-checked at 64 bits, so the cast to int below cannot change the value.
            const std::int64_t origin = r.Integer(j["fillOrigin"], FieldName(f, "fillOrigin"));
            if (origin < 0 || origin > 3) r.Fail(FieldName(f, "fillOrigin"), "is outside 0..3");
            image.fillOrigin = static_cast<int>(origin);
        }
        if (j.contains("fillAmount"))
            image.fillAmount = r.Float(j["fillAmount"], FieldName(f, "fillAmount"), 0, 1);
        return image;
    }

    // Like Image, fills in only what the JSON names; an outline is the exception, since it has no
    // partial form.
    engine::UiTextDef Text(const json& j, const std::string& f) const {
        RefuseUnknownKeys(r, j, f, {"text", "size", "color", "alignment", "outline"});
        engine::UiTextDef text = engine::DefaultUiTextDef();
        if (j.contains("text")) text.text = r.String(j["text"], FieldName(f, "text"));
        if (j.contains("size"))
            text.size = r.Float(j["size"], FieldName(f, "size"), R::MinFontSize, R::MaxFontSize);
        if (j.contains("color")) text.color = r.Color(j["color"], FieldName(f, "color"));
        if (j.contains("alignment")) {
            const std::string a = r.String(j["alignment"], FieldName(f, "alignment"));
            if (a == "left")
                text.alignment = engine::TextAlignment::Left;
            else if (a == "center")
                text.alignment = engine::TextAlignment::Center;
            else if (a == "right")
                text.alignment = engine::TextAlignment::Right;
            else
                r.Fail(FieldName(f, "alignment"), "'" + a + "' is not left, center or right");
        }
        if (j.contains("outline")) {
            const std::string o = FieldName(f, "outline");
            const json& outline = j["outline"];
            RefuseUnknownKeys(r, outline, o, {"width", "color"});
            // Once an outline is given, both its width and colour are required. Braces evaluate in
            // order, so a missing width is reported before a missing colour.
            text.outline = engine::UiOutlineDef{
                r.Float(r.Member(outline, "width", o), FieldName(o, "width"), 0, R::MaxOutline),
                r.Color(r.Member(outline, "color", o), FieldName(o, "color"))};
        }
        return text;
    }

    // The sprite is required here, unlike an image's; label and icon keep the definition's own
    // defaults when left out.
    engine::UiButtonDef Button(const json& j, const std::string& f) const {
        RefuseUnknownKeys(r, j, f, {"sprite", "label", "icon"});
        engine::UiButtonDef button;
        button.sprite = r.String(r.Member(j, "sprite", f), FieldName(f, "sprite"));
        if (j.contains("label")) button.label = r.String(j["label"], FieldName(f, "label"));
        if (j.contains("icon")) button.icon = r.String(j["icon"], FieldName(f, "icon"));
        return button;
    }

    // Reads one element and, through itself, everything below it. The anchor keys are settled
    // first, because the button check further down looks at their result.
    engine::UiNodeDef Node(const json& j, const std::string& f, int depth) {
        // The root is at depth 0, so depth 16 is still accepted and 17 is refused, before anything
        // of the element is read. This bounds the recursion.
        if (depth > R::MaxDepth) r.Fail(f, "lies deeper than " + std::to_string(R::MaxDepth) + " elements");
        // Counts this element before the test, the root included: the 2000th passes and the 2001st
        // fails, wherever in the tree it lies.
        if (++elements > R::MaxElements)
            r.Fail(f, "is one element more than " + std::to_string(R::MaxElements));
        RefuseUnknownKeys(r, j, f,
                          {"comment", "name", "anchor", "anchorMin", "anchorMax", "stretch", "offset", "size",
                           "pivot", "scale", "active", "pressable", "image", "text", "button", "children"});
        engine::UiNodeDef node = engine::DefaultUiNodeDef();
        node.name = r.String(r.Member(j, "name", f), FieldName(f, "name"));
        // Panels find elements by paths joined with '/', so a name can't contain one. Siblings may
        // share a name; LayoutParts::Named collects such groups.
        if (node.name.empty() || node.name.find('/') != std::string::npos)
            r.Fail(FieldName(f, "name"), "needs a name without '/'");
        const auto point = [&](const char* key, glm::vec2& into, float min, float max) {
            if (j.contains(key)) into = r.Vec2(j[key], FieldName(f, key), min, max);
        };
        // "stretch": false counts as not given, so the anchor keys may stand beside it.
        const bool stretch = j.contains("stretch") && Flag(j["stretch"], FieldName(f, "stretch"));
        if (stretch) {
            if (j.contains("anchor") || j.contains("anchorMin") || j.contains("anchorMax"))
                r.Fail(FieldName(f, "stretch"),
                       "sets the anchors: leave anchor, anchorMin and anchorMax out");
            node.anchorMin = {0, 0};
            node.anchorMax = {1, 1};
        }
        // One point for both corners: [0.5, 1] sets anchorMin and anchorMax to (0.5, 1). Mixing it
        // with either single key is refused, as the lines below would overwrite half of it.
        if (j.contains("anchor")) {
            if (j.contains("anchorMin") || j.contains("anchorMax"))
                r.Fail(FieldName(f, "anchor"), "sets both anchors: leave anchorMin and anchorMax out");
            point("anchor", node.anchorMin, 0, 1);
            node.anchorMax = node.anchorMin;
        }
        // Either may be given alone, and the other then keeps its default. After "stretch" or
        // "anchor" both are known to be absent, so these two lines change nothing.
        point("anchorMin", node.anchorMin, 0, 1);
        point("anchorMax", node.anchorMax, 0, 1);
        point("offset", node.offset, -R::Reach, R::Reach);
        point("size", node.size, -R::Reach, R::Reach);
        point("pivot", node.pivot, 0, 1);
        if (j.contains("scale")) node.scale = r.Float(j["scale"], FieldName(f, "scale"), 0, R::MaxScale);
        if (j.contains("active")) node.active = Flag(j["active"], FieldName(f, "active"));
        if (j.contains("pressable")) node.pressable = Flag(j["pressable"], FieldName(f, "pressable"));
        if (j.contains("image")) node.image = Image(j["image"], FieldName(f, "image"));
        if (j.contains("text")) node.text = Text(j["text"], FieldName(f, "text"));
        if (j.contains("button")) {
            // Tests the values read above rather than the keys, so it has to follow them.
            // "pressable": false passes, while a stretched element, with anchors (0, 0) and (1,
            // 1), is refused.
            if (node.image || node.text || node.pressable || node.anchorMin != node.anchorMax)
                r.Fail(FieldName(f, "button"),
                       "brings its own image and label at one anchor: leave image, text and "
                       "the anchors' span out");
            node.button = Button(j["button"], FieldName(f, "button"));
        }
        // Children keep the order of the array. The third child's first child is named
        // "children[2].children[0]" in errors, and each level down adds one to the depth.
        if (j.contains("children")) {
            const std::string c = FieldName(f, "children");
            const json& children = r.Array(j["children"], c);
            for (std::size_t i = 0; i < children.size(); ++i)
                node.children.push_back(Node(children[i], c + "[" + std::to_string(i) + "]", depth + 1));
        }
        return node;
    }
};

}  // namespace

// The document is itself the root element, so its field name is empty and its keys are reported
// bare, as "name" or "image.color".
engine::UiNodeDef ReadUiLayout(const json& doc, const std::string& file) {
    const JsonReader r(file);
    LayoutReader reader{r};
    return reader.Node(doc, "", 0);
}

engine::UiNodeDef ParseUiLayout(std::string_view text, const std::string& file) {
    return ReadUiLayout(ParseJsonText(text, file), file);
}

engine::UiNodeDef ReadUiLayoutFile(const std::filesystem::path& file) {
    return ReadUiLayout(ReadJsonFile(file), file.string());
}

// A name of "shop" reads layouts/shop.json under assetDir. The path is returned with the tree so
// that a panel can hand it to LayoutParts, whose errors name the file.
UiLayout ReadPanelLayout(const std::filesystem::path& assetDir, std::string_view name) {
    const std::filesystem::path file = assetDir / "layouts" / (std::string(name) + ".json");
    return {ReadUiLayoutFile(file), file.string()};
}

}  // namespace quillory
