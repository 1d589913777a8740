/*
 * Turns a JSON list of effects into template objects in the given scene, each a small sphere with
 * one effect component chosen by its kind. The factory gets the components in file order, so an
 * entry's position in the list is its index in FXes. Reader checks the numbers and curves and
 * turns a bad one into a ContentError with a path such as "effects[2].duration", which ends the
 * load at that entry.
 */
#include "play/fx/FXTemplateLoader.h"

#include <cmath>
#include <string>

#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "play/fx/FXRamdomPos.h"
#include "play/fx/FXStayFly.h"

namespace {

struct Reader {
    std::string file;
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw ContentError(file, field, what);
    }
    // An absent key gives the fallback, while a present one must be a number. Finiteness is tested
    // after narrowing to float, on the value the effect will hold.
    float Number(const nlohmann::json& j, const char* key, const std::string& where, float fallback) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) Fail(where + "." + key, "must be a number");
        const float v = j[key].get<float>();
        if (!std::isfinite(v)) Fail(where + "." + key, "must be finite");
        return v;
    }
    // Only an absent key gets the default line; a list that is present but empty is an error. A
    // key of [0, 1, 0, 0] means value 1 at time 0 with both tangents flat.
    engine::AnimationCurve Curve(const nlohmann::json& j, const char* key, const std::string& where) const {
        engine::AnimationCurve curve;
        if (!j.contains(key)) return engine::AnimationCurve::Linear(0, 1, 1, 1);
        if (!j[key].is_array() || j[key].empty()) Fail(where + "." + key, "must be a list of keys");
        for (const auto& k : j[key]) {
            if (!k.is_array() || k.size() != 4)
                Fail(where + "." + key, "each key is [time, value, inTangent, outTangent]");
            for (const auto& n : k)
                if (!n.is_number() || !std::isfinite(n.get<float>()))
                    Fail(where + "." + key, "keys hold finite numbers");
            curve.AddKey({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
        }
        return curve;
    }
};

}  // namespace

std::unique_ptr<FXFactory> LoadFXFactory(const std::filesystem::path& file, engine::Scene& templates) {
    const Reader r{file.string()};
    const nlohmann::json doc = ReadJsonFile(file);
    if (!doc.contains("effects") || !doc["effects"].is_array()) r.Fail("effects", "must be a list");
    auto factory = std::make_unique<FXFactory>();
    // One material serves all the templates. PenFX::Initialize colours an effect through a
    // property block on its renderers, so sharing does not mix their colours.
    auto material = std::make_shared<engine::Material>("TrailFX", engine::ShaderKind::Unlit);
    material->SetColor("_BaseColor", engine::Color::White());
    int index = 0;
    for (const auto& e : doc["effects"]) {
        const std::string where = "effects[" + std::to_string(index++) + "]";
        if (!e.is_object()) r.Fail(where, "must be an object");
        const std::string kind = e.value("kind", "");
        engine::GameObject& go = templates.CreateObject(e.value("name", "FX"));
        go.layer = 2;  // effects never take pointer presses or path searches
        // An empty object stands in for a missing mesh entry, so a single call covers both a
        // missing mesh and a missing radius.
        const float size = r.Number(e.contains("mesh") ? e["mesh"] : nlohmann::json::object(), "radius",
                                    where + ".mesh", 0.05f);
        go.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Sphere(size, 4, 6);
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        // Each known kind sets this pointer and an unknown kind throws, so it is not null when the
        // common fields are written through it below.
        Quillory::Mono::PenFX* fx = nullptr;
        if (kind == "RamdomPos") {
            auto& c = go.AddComponent<Quillory::Mono::FXRamdomPos>();
            c.scaleCurve = r.Curve(e, "scaleCurve", where);
            c.posRange = r.Number(e, "posRange", where, 0.1f);
            fx = &c;
        } else if (kind == "StayFly") {
            auto& c = go.AddComponent<Quillory::Mono::FXStayFly>();
            c.scaleCurve = r.Curve(e, "scaleCurve", where);
            c.speedCurve = r.Curve(e, "speedCurve", where);
            c.height = r.Number(e, "height", where, 1.0f);
            c.posRange = r.Number(e, "posRange", where, 0.1f);
            fx = &c;
        } else {
            r.Fail(where + ".kind", "unknown effect kind '" + kind + "' (RamdomPos or StayFly)");
        }
        fx->randomColor = e.value("randomColor", false);
        fx->duration = r.Number(e, "duration", where, 0.5f);
        // Filled by hand because the template scene runs no hooks. PenFX::OnCreate clears the list
        // before collecting renderers, so this entry is not doubled where the hook does run.
        fx->meshRenderers.emplace_back(go.GetComponent<engine::MeshRenderer>());
        factory->FXes.emplace_back(fx);
    }
    return factory;
}
