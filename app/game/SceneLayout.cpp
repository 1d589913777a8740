/*
 * Turns the scene document into a SceneLayout in one pass from top to bottom. Each section is
 * looked up as a Block, which supplies its fields and their error names, and the values are
 * checked against SceneRanges before they land in the layout. A failed read throws, so the caller
 * gets a complete layout or none.
 */
#include "app/game/SceneLayout.h"

#include "content/loader/JsonFile.h"

namespace quillory {

namespace {

using R = SceneRanges;

// A block's fields, named "block.key" in errors.
struct Block {
    // Both references belong to the caller, so a Block must not outlive the reader or the
    // document.
    const JsonReader& r;
    const nlohmann::json& object;
    std::string name;

    Block(const JsonReader& r_, const nlohmann::json& doc, const std::string& name_)
        : r(r_), object(r_.Object(r_.Member(doc, name_, ""), name_)), name(name_) {}

    [[nodiscard]] const nlohmann::json& Field(const char* key) const { return r.Member(object, key, name); }
    [[nodiscard]] std::string Name(const char* key) const { return name + "." + key; }
    [[nodiscard]] glm::vec3 Place(const char* key) const {
        return r.Vec3(Field(key), Name(key), -R::Reach, R::Reach);
    }
    [[nodiscard]] glm::vec3 Turn(const char* key) const {
        return r.Vec3(Field(key), Name(key), -R::Turn, R::Turn);
    }
    // Starts at 0.01 rather than 0, so flat or negative extents are refused.
    [[nodiscard]] glm::vec3 Size(const char* key) const {
        return r.Vec3(Field(key), Name(key), R::MinSize, R::Reach);
    }
    [[nodiscard]] engine::Color Colour(const char* key) const { return r.Color(Field(key), Name(key)); }
};

}  // namespace

SceneLayout ReadSceneLayout(const nlohmann::json& doc, const std::string& file) {
    const JsonReader r(file);
    r.Object(doc, "(document)");
    SceneLayout layout;

    const Block camera(r, doc, "camera");
    layout.camera.position = camera.Place("position");
    layout.camera.euler = camera.Turn("euler");
    // The limits stay inside 0 and 180 degrees, where a perspective projection breaks down.
    layout.camera.fieldOfView = r.Float(camera.Field("fieldOfView"), camera.Name("fieldOfView"),
                                        R::MinFieldOfView, R::MaxFieldOfView);
    layout.camera.clearColor = camera.Colour("clearColor");

    const Block desk(r, doc, "desk");
    // The desk lies centred on the origin: it may reach Reach either way, so twice that across.
    layout.desk.size = r.Vec2(desk.Field("size"), desk.Name("size"), R::MinSize, 2 * R::Reach);
    layout.desk.color = desk.Colour("color");
    layout.desk.grain = desk.Colour("grain");

    const Block anchor(r, doc, "paperTrans");
    layout.paperTrans.position = anchor.Place("position");
    layout.paperTrans.euler = anchor.Turn("euler");

    const Block shadow(r, doc, "sheetShadow");
    layout.sheetShadow.size = r.Vec2(shadow.Field("size"), shadow.Name("size"), R::MinSize, R::Reach);
    layout.sheetShadow.offset = shadow.Place("offset");
    layout.sheetShadow.color = shadow.Colour("color");

    const Block rack(r, doc, "rack");
    layout.rack.position = rack.Place("position");
    layout.rack.tray = rack.Size("tray");
    layout.rack.trayOffset = rack.Place("trayOffset");
    layout.rack.trayColor = rack.Colour("trayColor");
    layout.rack.symbolSize = r.Float(rack.Field("symbolSize"), rack.Name("symbolSize"), R::MinSize, R::Reach);

    // A bare vector at the top level of the document, so it is read without a Block.
    layout.penStart = r.Vec3(r.Member(doc, "penStart", ""), "penStart", -R::Reach, R::Reach);

    const Block light(r, doc, "lightLine");
    layout.lightLine.color = light.Colour("color");
    // Has its own upper limit of 6, far below the Reach of 100 that bounds the other sizes.
    layout.lightLine.endWidth =
        r.Float(light.Field("endWidth"), light.Name("endWidth"), R::MinSize, R::MaxLineWidth);
    return layout;
}

SceneLayout ParseSceneLayout(std::string_view text, const std::string& file) {
    // The text is parsed as given; `file` only says where it came from.
    return ReadSceneLayout(ParseJsonText(text, file), file);
}

}  // namespace quillory
