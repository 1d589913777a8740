/*
 * Turns a parsed sheet description into a tree of scene objects, checking fields as they are read
 * and throwing at the first bad one. LoadPaperTemplate reads the file and passes the document to
 * BuildPaperTemplate, which runs Build inside a try block. Build reads the three materials,
 * creates the root, then hangs the paint layer, the film and the effects under it. The helpers
 * take a JsonReader and a dotted field path, so an error names the exact place in the file. The
 * root pointer is what Build shares with its caller, and it lets a failed build be taken down
 * again.
 */
#include "scene/PaperTemplate.h"

#include "content/loader/JsonFile.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/deform/BendDeformer.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/MeshRenderer.h"

namespace Quillory::Mono {
namespace {

using nlohmann::json;

// Takes exactly four numbers. The index goes into the field path, so a bad blue channel of the
// paint material is reported as "materials.paint.color[2]".
engine::Color ReadColor(const JsonReader& in, const json& value, const std::string& field) {
    const json& rgba = in.Array(value, field);
    if (rgba.size() != 4) in.Fail(field, "expected [r, g, b, a]");
    float c[4];
    for (std::size_t i = 0; i < 4; ++i) {
        c[i] = in.Float(rgba[i], field + "[" + std::to_string(i) + "]");
        if (c[i] < 0 || c[i] > 1) in.Fail(field, "colour channels lie in 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

// Makes a new material on every call, so the paint, picture and film entries never share one, even
// if the file gives them the same name and shader.
engine::MaterialPtr ReadMaterial(const JsonReader& in, const json& materials, const std::string& key) {
    const std::string field = "materials." + key;
    const json& m = in.Object(in.Member(materials, key, field), field);
    const std::string shader = in.String(in.Member(m, "shader", field + ".shader"), field + ".shader");
    engine::ShaderKind kind = engine::ShaderKind::Unlit;
    if (shader == "Unlit") {
        kind = engine::ShaderKind::Unlit;
    } else if (shader == "UnlitTransparent") {
        kind = engine::ShaderKind::UnlitTransparent;
    } else {
        in.Fail(field + ".shader", "unknown shader \"" + shader + "\" (Unlit or UnlitTransparent)");
    }
    auto material = std::make_shared<engine::Material>(
        in.String(in.Member(m, "name", field + ".name"), field + ".name"), kind);
    material->SetMainColor(ReadColor(in, in.Member(m, "color", field + ".color"), field + ".color"));
    return material;
}

// Joins the path itself: field "film" and key "range" report as "film.range". The negated test
// refuses zero and negatives, and would refuse a NaN too, which `v <= 0` would let through.
float Positive(const JsonReader& in, const json& object, const std::string& key, const std::string& field) {
    const float v = in.Float(in.Member(object, key, field + "." + key), field + "." + key);
    if (!(v > 0)) in.Fail(field + "." + key, "must be greater than 0");
    return v;
}

glm::vec2 Size(const JsonReader& in, const json& layer, const std::string& field) {
    const glm::vec2 size = in.Vec2(in.Member(layer, "size", field + ".size"), field + ".size");
    if (!(size.x > 0 && size.y > 0)) in.Fail(field + ".size", "must be greater than 0");
    return size;
}

// Creates the child under the root before its mesh and material are attached. The caller adds the
// behaviour component afterwards, on the object returned here.
engine::GameObject& Layer(engine::Scene& templates, engine::GameObject& root, const JsonReader& in,
                          const json& layer, const std::string& field, const engine::MeshPtr& mesh,
                          const engine::MaterialPtr& material) {
    engine::GameObject& go = templates.CreateObject(
        in.String(in.Member(layer, "name", field + ".name"), field + ".name"), &root.transform());
    go.AddComponent<engine::MeshFilter>().mesh = mesh;
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    return go;
}

// Expects `film` to be the object that carries the film's mesh. The axis is matched exactly, so a
// lower-case "x" is refused.
engine::BendDeformer& Deformer(engine::GameObject& film, const JsonReader& in, const json& d) {
    const std::string field = "film.deform";
    auto& deform = film.AddComponent<engine::BendDeformer>();
    deform.angle = in.Float(in.Member(d, "angle", field + ".angle"), field + ".angle");
    const std::string axis = in.String(in.Member(d, "axis", field + ".axis"), field + ".axis");
    if (axis == "X") {
        deform.axis = engine::BendDeformer::Axis::X;
    } else if (axis == "Z") {
        deform.axis = engine::BendDeformer::Axis::Z;
    } else {
        in.Fail(field + ".axis", "X or Z");
    }
    deform.extent = in.Float(in.Member(d, "extent", field + ".extent"), field + ".extent");
    // A sheet keeps these two authored limits until the first Tear or ResetPaper, because
    // TransparentPaper::Initialize does not touch the deformer.
    deform.SetTop(in.Float(in.Member(d, "top", field + ".top"), field + ".top"));
    deform.SetBottom(in.Float(in.Member(d, "bottom", field + ".bottom"), field + ".bottom"));
    return deform;
}

void Effect(engine::ParticleEffect& fx, const JsonReader& in, const json& e, const std::string& field) {
    const auto number = [&](const char* key) {
        return in.Float(in.Member(e, key, field + "." + key), field + "." + key);
    };
    // Checks the range on the 64-bit value before narrowing it, so the cast to int cannot lose
    // anything: 10000 passes, 10001 fails.
    const auto count = [&](const char* key) {
        const std::int64_t n = in.Integer(in.Member(e, key, field + "." + key), field + "." + key);
        if (n < 0 || n > 10000) in.Fail(field + "." + key, "must lie in 0..10000");
        return static_cast<int>(n);
    };
    fx.burst = count("burst");
    fx.capacity = count("capacity");
    fx.rate = number("rate");
    fx.duration = number("duration");
    // Lifetime and size have to be above zero. The fields read through `number` have no limits
    // here, so zero and negative values pass.
    fx.lifetime = Positive(in, e, "lifetime", field);
    fx.startSpeed = number("startSpeed");
    fx.size = Positive(in, e, "size", field);
    fx.spread = number("spread");
    fx.gravity = in.Vec3(in.Member(e, "gravity", field + ".gravity"), field + ".gravity");
    const json& colors = in.Array(in.Member(e, "colors", field + ".colors"), field + ".colors");
    if (colors.empty()) in.Fail(field + ".colors", "needs at least one colour");
    // Drops whatever colours the component holds already, so the list ends up with the file's
    // colours alone, in file order.
    fx.colors.clear();
    for (std::size_t i = 0; i < colors.size(); ++i)
        fx.colors.push_back(ReadColor(in, colors[i], field + ".colors[" + std::to_string(i) + "]"));
}

}  // namespace

namespace {

// Declared ahead of its body so that BuildPaperTemplate can call it. Both unnamed namespaces are
// the same one within this source file, so this and the later definition are one function.
Paper& Build(const json& document, const std::string& file, engine::Scene& templates,
             engine::GameObject*& root);

}  // namespace

// `root` stays null until Build has created the object, so an error in the materials leaves
// nothing to undo. After that, the clean-up destroys the root alone; whatever Build creates must
// therefore hang under it.
Paper& BuildPaperTemplate(const json& document, const std::string& file, engine::Scene& templates) {
    engine::GameObject* root = nullptr;
    try {
        return Build(document, file, templates, root);
    } catch (...) {
        // No half-built template is left behind.
        if (root) {
            templates.Destroy(*root);
            templates.Flush(0);
        }
        // Rethrows the same exception, so the caller still gets the original type with its file
        // and field.
        throw;
    }
}

namespace {

Paper& Build(const json& document, const std::string& file, engine::Scene& templates,
             engine::GameObject*& rootOut) {
    const JsonReader in(file);
    const json& doc = in.Object(document, "");
    const json& materials = in.Object(in.Member(doc, "materials", "materials"), "materials");
    // All three materials are read before any object exists; a mistake in them fails without
    // touching `templates`.
    const engine::MaterialPtr paint = ReadMaterial(in, materials, "paint");
    const engine::MaterialPtr picture = ReadMaterial(in, materials, "picture");
    const engine::MaterialPtr filmMaterial = ReadMaterial(in, materials, "film");

    engine::GameObject& root = templates.CreateObject(in.String(in.Member(doc, "name", "name"), "name"));
    // Has to come straight after the creation. The very next read can throw on a bad scale, and
    // the caller could not find the root to destroy it.
    rootOut = &root;
    root.transform().SetLocalScale(in.Vec3(in.Member(doc, "scale", "scale"), "scale"));
    Paper& paper = root.AddComponent<Paper>();
    paper.p3dMaterial = paint;
    paper.unlitMaterial = picture;

    // The paint layer: one flat quad, painted through its texture.
    const json& paintLayer = in.Object(in.Member(doc, "paintLayer", "paintLayer"), "paintLayer");
    const glm::vec2 paintSize = Size(in, paintLayer, "paintLayer");
    // The layer starts with the picture material, the same one kept as unlitMaterial;
    // Paper::Initialize later hands the paint material to DrawPaper.
    engine::GameObject& drawLayer = Layer(templates, root, in, paintLayer, "paintLayer",
                                          engine::Mesh::Plane(paintSize.x, paintSize.y), picture);
    paper.drawPaper = &drawLayer.AddComponent<DrawPaper>();

    // The film: a grid a little above the paint layer, fine enough to curl smoothly.
    const json& film = in.Object(in.Member(doc, "film", "film"), "film");
    const glm::vec2 filmSize = Size(in, film, "film");
    const glm::vec2 cells = in.Vec2(in.Member(film, "cells", "film.cells"), "film.cells");
    // Cells are read as floats and cut down to whole numbers below: 12.7 gives 12, while 0.5 is
    // refused here. The upper bound caps the grid at 256 x 256, or 65536 cells.
    if (cells.x < 1 || cells.y < 1 || cells.x > 256 || cells.y > 256)
        in.Fail("film.cells", "must lie in 1..256");
    engine::GameObject& filmLayer = Layer(
        templates, root, in, film, "film",
        engine::Mesh::Plane(filmSize.x, filmSize.y, static_cast<int>(cells.x), static_cast<int>(cells.y)),
        filmMaterial);
    filmLayer.transform().SetLocalPosition(
        {0, in.Float(in.Member(film, "height", "film.height"), "film.height"), 0});
    auto& deform =
        Deformer(filmLayer, in, in.Object(in.Member(film, "deform", "film.deform"), "film.deform"));
    auto& tear = filmLayer.AddComponent<TransparentPaper>();
    tear.deform = &deform;
    // Both must be positive for a tear to finish: Tear lowers the limits by speed times the frame
    // time and waits for them to pass -range.
    tear.range = Positive(in, film, "range", "film");
    tear.speed = Positive(in, film, "speed", "film");
    paper.transparentPaper = &tear;

    const json& effects = in.Array(in.Member(doc, "effects", "effects"), "effects");
    // An empty array is accepted; paperFX then stays empty and Paper::PlayFX does nothing.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const std::string field = "effects[" + std::to_string(i) + "]";
        const json& e = in.Object(effects[i], field);
        engine::GameObject& go = templates.CreateObject(
            in.String(in.Member(e, "name", field + ".name"), field + ".name"), &root.transform());
        go.transform().SetLocalPosition(
            in.Vec3(in.Member(e, "position", field + ".position"), field + ".position"));
        auto& fx = go.AddComponent<engine::ParticleEffect>();
        Effect(fx, in, e, field);
        paper.paperFX.emplace_back(fx);
    }
    return paper;
}

}  // namespace

// The path serves twice, to open the file and as the name in error messages. The returned Paper
// lives in the context's templates scene, so the reference lasts no longer than that template.
Paper& LoadPaperTemplate(const std::filesystem::path& file) {
    return BuildPaperTemplate(ReadJsonFile(file), file.string(), engine::Context::Current().templates);
}

}  // namespace Quillory::Mono
