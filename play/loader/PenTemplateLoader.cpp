/*
 * Turns a JSON description of a pen into a live object tree in the templates scene, checking every
 * value it reads on the way. The entry function parses the document, creates the root from its
 * name and hands it to a builder, which adds the material, the turning centre with its meshes, the
 * brush and the emitter in that order. Small readers check sizes, shapes, shaders and placements,
 * and each is passed the field's path so that an error can name it. Objects are created while
 * reading goes on, so a bad value can surface with the tree half built; the entry function then
 * destroys the root and rethrows.
 */
#include "play/loader/PenTemplateLoader.h"

#include <memory>
#include <string>

#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "content/loader/LevelFile.h"
#include "engine/core/GameObject.h"
#include "engine/paint/HitEmitter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr int maxSides = 256;
// A pen is held over a sheet SheetSize wide: its parts are a few hundredths to a few units long and sit
// within a few units of its tip; turns go up to a round either way.
constexpr float MinPart = 0.01f;
constexpr float MaxPart = SheetSize;
constexpr float Reach = SheetSize;
constexpr float Turn = 360.0f;

// Matches the name exactly, including case. Fail has to throw, since no value is returned after
// it; the same holds at the end of ReadMesh.
engine::ShaderKind ReadShader(const JsonReader& r, const std::string& name, const std::string& field) {
    if (name == "Unlit") return engine::ShaderKind::Unlit;
    if (name == "UnlitTransparent") return engine::ShaderKind::UnlitTransparent;
    r.Fail(field, "unknown shader \"" + name + "\"");
}

// Reads a required length between MinPart and MaxPart, so zero and negative sizes are refused. The
// key is joined to the path for errors: "meshes[0]" and "radius" report as "meshes[0].radius".
float Size(const JsonReader& r, const nlohmann::json& object, const std::string& key,
           const std::string& field) {
    return r.Float(r.Member(object, key, field), field + "." + key, MinPart, MaxPart);
}

engine::MeshPtr ReadMesh(const JsonReader& r, const nlohmann::json& entry, const std::string& field) {
    const std::string shape = r.String(r.Member(entry, "shape", field), field + ".shape");
    const float radius = Size(r, entry, "radius", field);
    const float height = Size(r, entry, "height", field);
    // Used when the entry gives no "sides".
    int sides = 24;
    if (entry.contains("sides")) {
        // Kept in 64 bits until the range check has passed, so a huge number cannot wrap into
        // 3..256 when narrowed to int.
        const std::int64_t s = r.Integer(entry["sides"], field + ".sides");
        if (s < 3 || s > maxSides) r.Fail(field + ".sides", "is outside 3.." + std::to_string(maxSides));
        sides = static_cast<int>(s);
    }
    if (shape == "Cone") return engine::Mesh::Cone(radius, height, sides);
    if (shape == "Cylinder") return engine::Mesh::Cylinder(radius, height, sides);
    r.Fail(field + ".shape", "unknown shape \"" + shape + "\" (Cone or Cylinder)");
}

// Name and placement of one child object.
engine::GameObject& Child(const JsonReader& r, engine::Scene& scene, engine::Transform& parent,
                          const nlohmann::json& entry, const std::string& field) {
    r.Object(entry, field);
    engine::GameObject& object =
        scene.CreateObject(r.String(r.Member(entry, "name", field), field + ".name"), &parent);
    // Position and rotation are optional, and both are relative to the parent; an entry without
    // them leaves the new object's placement as created.
    if (entry.contains("position"))
        object.transform().SetLocalPosition(r.Vec3(entry["position"], field + ".position", -Reach, Reach));
    if (entry.contains("rotation"))
        object.transform().SetLocalEulerAngles(r.Vec3(entry["rotation"], field + ".rotation", -Turn, Turn));
    return object;
}

Quillory::Mono::Pen& Build(const JsonReader& r, const nlohmann::json& doc, engine::GameObject& root) {
    engine::Scene& scene = root.scene();
    auto& pen = root.AddComponent<Quillory::Mono::Pen>();

    const nlohmann::json& materialEntry = r.Object(r.Member(doc, "material", ""), "material");
    // One material is shared by all the meshes, so changing it through one renderer changes the
    // whole pen.
    auto material = std::make_shared<engine::Material>(
        r.String(r.Member(materialEntry, "name", "material"), "material.name"),
        ReadShader(r, r.String(r.Member(materialEntry, "shader", "material"), "material.shader"),
                   "material.shader"));
    material->SetMainColor(r.Color(r.Member(materialEntry, "color", "material"), "material.color"));

    engine::GameObject& center = Child(r, scene, root.transform(), r.Member(doc, "center", ""), "center");
    pen.center = &center.transform();

    const nlohmann::json& meshes = r.Array(r.Member(doc, "meshes", ""), "meshes");
    if (meshes.empty()) r.Fail("meshes", "has no meshes");
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // The third entry gives "meshes[2]", so a bad height there is reported as
        // "meshes[2].height".
        const std::string field = "meshes[" + std::to_string(i) + "]";
        engine::GameObject& part = Child(r, scene, center.transform(), meshes[i], field);
        part.AddComponent<engine::MeshFilter>().mesh = ReadMesh(r, meshes[i], field);
        auto& renderer = part.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(material);
        pen.meshRenderers.emplace_back(&renderer);
    }

    const nlohmann::json& brushEntry = r.Member(doc, "brush", "");
    engine::GameObject& brushObject = Child(r, scene, root.transform(), brushEntry, "brush");
    auto& brush = brushObject.AddComponent<engine::PaintSphere>();
    brush.radius =
        r.Float(r.Member(brushEntry, "radius", "brush"), "brush.radius", MinBrushRadius, MaxBrushRadius);
    // The brush must exist before the emitter below, which is given a pointer to it.
    pen.p3DPaintSphere = &brush;

    engine::GameObject& emitterObject =
        Child(r, scene, root.transform(), r.Member(doc, "emitter", ""), "emitter");
    auto& emitter = emitterObject.AddComponent<engine::HitEmitter>();
    emitter.brush = &brush;
    emitter.SetEnabled(false);  // a pen paints only while it runs a path
    pen.p3DHitNearby = &emitter;
    return pen;
}

}  // namespace

Quillory::Mono::Pen& LoadPenTemplate(const std::filesystem::path& file, engine::Scene& templates) {
    const JsonReader r(file.string());
    const nlohmann::json doc = ReadJsonFile(file);
    r.Object(doc, "(document)");
    // Created outside the try: if the name is missing or invalid, there is no root to remove yet.
    engine::GameObject& root = templates.CreateObject(r.String(r.Member(doc, "name", ""), "name"));
    try {
        return Build(r, doc, root);
    } catch (...) {
        // Every part was created beneath the root, so destroying it takes the unfinished children
        // along.
        templates.Destroy(root);
        templates.Flush(0);
        throw;
    }
}
