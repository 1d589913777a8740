/*
 * Turns a parsed JSON document into the bag's grid figures and a list of item templates that live
 * as objects in a scene. The grid is read first, then each entry of "items" is validated and built
 * into a root object with a body and two points under it, and a handle to its Item joins the
 * factory's list. Any failure surfaces as an exception, and the roots made so far are recorded
 * along the way so that they can be removed before it travels on.
 */
#include "scene/ItemCatalogue.h"

#include <set>
#include <vector>

#include "content/loader/JsonFile.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "scene/ItemBody.h"

namespace Quillory::Mono {
namespace {

using nlohmann::json;

// Reads one side of the grid. The range is checked on the 64-bit value, so a huge number is
// refused before the cast to int could change it.
int GridCount(const JsonReader& in, const json& bag, const char* key) {
    const std::int64_t n = in.Integer(in.Member(bag, key, "bag"), std::string("bag.") + key);
    if (n < 1 || n > 8) in.Fail(std::string("bag.") + key, "must lie in 1..8");
    return static_cast<int>(n);
}

engine::MaterialPtr ReadMaterial(const JsonReader& in, const json& item, const std::string& field) {
    const std::string name = field + ".material";
    const json& m = in.Object(in.Member(item, "material", field), name);
    auto material = std::make_shared<engine::Material>(in.String(in.Member(m, "name", name), name + ".name"),
                                                       engine::ShaderKind::Lit);
    material->SetMainColor(in.Color(in.Member(m, "color", name), name + ".color"));
    return material;
}

// Adds an empty child to the item, with `key` serving both as the JSON member and as the object's
// name. The position is local, so the point follows the item as it moves and turns.
engine::Transform& Point(engine::Scene& templates, engine::GameObject& item, const JsonReader& in,
                         const json& data, const char* key, const std::string& field) {
    const std::string name = field + "." + key;
    const json& p = in.Object(in.Member(data, key, field), name);
    engine::GameObject& go = templates.CreateObject(key, &item.transform());
    go.transform().SetLocalPosition(in.Vec3(in.Member(p, "position", name), name + ".position"));
    // A sheet there lies on the item's front: its face (+Y) along the item's -Z, its top (+Z) along +Y.
    go.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    // Scale is optional and uniform: 0.5 becomes (0.5, 0.5, 0.5).
    if (p.contains("scale")) {
        const float s = in.Float(p["scale"], name + ".scale");
        // Written as !(s > 0) so that a NaN is refused along with zero and negatives.
        if (!(s > 0) || s > 100) in.Fail(name + ".scale", "must lie in (0, 100]");
        go.transform().SetLocalScale(glm::vec3(s));
    }
    return go.transform();
}

Item& BuildItem(engine::Scene& templates, const JsonReader& in, const json& data, const std::string& field,
                std::vector<engine::GameObject*>& made) {
    in.Object(data, field);
    const std::string name = in.String(in.Member(data, "name", field), field + ".name");
    if (name.empty() || name.find('(') != std::string::npos)
        in.Fail(field + ".name", "must be a non-empty name without \"(\" (the pool keys on it)");
    // Material and body are read before the object is created, so bad content in either leaves
    // nothing of this item in the scene.
    const engine::MaterialPtr material = ReadMaterial(in, data, field);
    engine::MeshPtr body = BuildItemBody(in, in.Member(data, "parts", field), field + ".parts", name);

    engine::GameObject& go = templates.CreateObject(name);
    // Recorded at once, because every read below can still throw and the caller must then find
    // this root.
    made.push_back(&go);
    // The pose it is shown in, in the bag and when it arrives on the desk.
    go.transform().SetEulerAngles(in.Vec3(in.Member(data, "pose", field), field + ".pose"));
    Item& item = go.AddComponent<Item>();
    item.rotation = in.Vec3(in.Member(data, "rotation", field), field + ".rotation");
    item.label = in.String(in.Member(data, "label", field), field + ".label");
    // The bag's cell label has room for about a dozen letters at its size.
    if (item.label.empty() || item.label.size() > 16) in.Fail(field + ".label", "needs 1 to 16 characters");

    // The body has to be created before the two points: Item looks for it as child 0.
    engine::GameObject& bodyObject = templates.CreateObject(name + "Body", &go.transform());
    bodyObject.AddComponent<engine::MeshFilter>().mesh = std::move(body);
    bodyObject.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    item.paperStay = &Point(templates, go, in, data, "paperStay", field);
    // The carry takes position, scale and turn from the stay point, but only the position from
    // this one.
    item.paperPaste = &Point(templates, go, in, data, "paperPaste", field);
    return item;
}

}  // namespace

ItemCatalogue BuildItemCatalogue(const json& document, const std::string& file, engine::Scene& templates) {
    const JsonReader in(file);
    std::vector<engine::GameObject*> made;
    try {
        const json& doc = in.Object(document, "");
        ItemCatalogue out;
        const json& bag = in.Object(in.Member(doc, "bag", ""), "bag");
        // Each side is 1 to 8, so the bag has 1 to 64 cells; 3 columns by 4 rows needs at least 12
        // items.
        out.columns = GridCount(in, bag, "columns");
        out.rows = GridCount(in, bag, "rows");
        out.cellSize = in.Float(in.Member(bag, "cellSize", "bag"), "bag.cellSize");
        out.cellGap = in.Float(in.Member(bag, "cellGap", "bag"), "bag.cellGap");
        if (!(out.cellSize > 0) || out.cellSize > 1080) in.Fail("bag.cellSize", "must lie in (0, 1080]");
        if (out.cellGap < 0 || out.cellGap > 1080) in.Fail("bag.cellGap", "must lie in 0..1080");

        const json& items = in.Array(in.Member(doc, "items", ""), "items");
        std::set<std::string> names;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string field = "items[" + std::to_string(i) + "]";
            Item& item = BuildItem(templates, in, items[i], field, made);
            // The duplicate has already been built by now; it is in `made`, so the throw removes
            // it too.
            if (!names.insert(item.gameObject().name).second)
                in.Fail(field + ".name", "\"" + item.gameObject().name + "\" is used twice");
            // Kept in document order, so a factory index equals the index in "items".
            out.factory.Items.emplace_back(item);
        }
        // The bag draws distinct templates until every cell is full: fewer templates would never end.
        if (static_cast<int>(items.size()) < out.Cells())
            in.Fail("items", std::to_string(items.size()) + " templates cannot fill a bag of " +
                                 std::to_string(out.Cells()) + " cells (each template shows at most once)");
        return out;
    } catch (...) {
        // Only roots are listed; bodies and points hang beneath them.
        for (engine::GameObject* go : made) templates.Destroy(*go);
        if (!made.empty()) templates.Flush(0);
        throw;
    }
}

ItemCatalogue LoadItemCatalogue(const std::filesystem::path& file) {
    return BuildItemCatalogue(ReadJsonFile(file), file.string(), engine::Context::Current().templates);
}

}  // namespace Quillory::Mono
