/*
 * Turns a buyer figure's JSON into a FigureDef, checking each value as it is read. Text and file
 * input both end in ReadFigureDef, which walks the parts in order and keeps the set of joint paths
 * met so far. ReadPart checks a part's parent against that set, so a parent has to come before its
 * children and no cycle can form. The first fault ends the read with an error naming the field.
 */
#include <set>

#include "app/game/data/FigureDef.h"
#include "app/game/data/StrictKeys.h"
#include "content/loader/JsonFile.h"

namespace quillory {
namespace {

using R = FigureRanges;
using nlohmann::json;

// Joints have no word of their own here: a part becomes one by leaving "mesh" out, so "none" is
// refused.
FigureMesh MeshKind(const JsonReader& r, const json& value, const std::string& field) {
    const std::string kind = r.String(value, field);
    if (kind == "box") return FigureMesh::Box;
    if (kind == "cylinder") return FigureMesh::Cylinder;
    if (kind == "sphere") return FigureMesh::Sphere;
    r.Fail(field, "'" + kind + "' is not box, cylinder or sphere");
}

// The JSON type decides: a string has to be one of the buyer's colour names, and anything else is
// read as the part's own fixed colour.
void ReadColor(const JsonReader& r, const json& value, const std::string& field, FigurePartDef& part) {
    if (!value.is_string()) {
        part.color = LookColor::Own;
        part.ownColor = r.Color(value, field);
        return;
    }
    static constexpr std::pair<const char*, LookColor> Named[] = {{"skin", LookColor::Skin},
                                                                  {"shirt", LookColor::Shirt},
                                                                  {"pants", LookColor::Pants},
                                                                  {"hair", LookColor::Hair},
                                                                  {"paddle", LookColor::Paddle}};
    const std::string name = value.get<std::string>();
    for (const auto& [text, look] : Named)
        if (name == text) {
            part.color = look;
            return;
        }
    r.Fail(field, "'" + name + "' is not skin, shirt, pants, hair, paddle or [r, g, b, a]");
}

// An optional whole number within min..max; the fallback is returned unchecked.
int Detail(const JsonReader& r, const json& part, const char* key, const std::string& field, int fallback,
           int min, int max) {
    if (!part.contains(key)) return fallback;
    const std::string name = FieldName(field, key);
    const std::int64_t n = r.Integer(part[key], name);
    // Compared at 64 bits before narrowing: 4294967299 is refused here, where a 32-bit cast first
    // could have turned it into 3.
    if (n < min || n > max)
        r.Fail(name,
               "is " + std::to_string(n) + ", outside " + std::to_string(min) + ".." + std::to_string(max));
    return static_cast<int>(n);
}

FigurePartDef ReadPart(const JsonReader& r, const json& p, const std::string& f,
                       const std::set<std::string>& joints) {
    FigurePartDef part = DefaultFigurePartDef();
    r.Object(p, f);
    part.name = r.String(r.Member(p, "name", f), FieldName(f, "name"));
    // '/' parts the levels of a joint's path, so a name holding one could be mistaken for two
    // levels.
    if (part.name.empty() || part.name.find('/') != std::string::npos)
        r.Fail(FieldName(f, "name"), "needs a name without '/'");
    if (p.contains("parent")) {
        part.parent = r.String(p["parent"], FieldName(f, "parent"));
        // The set starts with the empty path, so "parent": "" passes and means the root, the same
        // as leaving it out.
        if (!joints.contains(part.parent))
            r.Fail(FieldName(f, "parent"), "'" + part.parent + "' is not the path of an earlier joint");
    }
    // A key that is absent leaves the default from DefaultFigurePartDef in place.
    const auto vec = [&](const char* key, glm::vec3& into, float min, float max) {
        if (p.contains(key)) into = r.Vec3(p[key], FieldName(f, key), min, max);
    };
    vec("position", part.position, -R::Reach, R::Reach);
    vec("euler", part.euler, -R::Turn, R::Turn);
    vec("scale", part.scale, R::MinSize, R::Reach);

    // A joint ends here. Its shorter key list refuses "color", "shade" or "hairStyle", which would
    // have nothing to act on without a mesh.
    if (!p.contains("mesh")) {
        RefuseUnknownKeys(r, p, f, {"name", "parent", "position", "euler", "scale"});
        return part;
    }
    part.mesh = MeshKind(r, p["mesh"], FieldName(f, "mesh"));
    const auto size = [&](const char* key) {
        return r.Float(r.Member(p, key, f), FieldName(f, key), R::MinSize, R::Reach);
    };
    // What every part with a mesh may carry; each mesh adds its own dimensions.
    const auto refuseUnknown = [&](std::initializer_list<std::string_view> dimensions) {
        RefuseUnknownKeys(
            r, p, f, {"name", "parent", "hairStyle", "mesh", "color", "shade", "position", "euler", "scale"},
            dimensions);
    };
    // Keys are checked per mesh, so a dimension of another kind is an error: "radius" on a box, or
    // "sides" on a sphere.
    switch (part.mesh) {
        case FigureMesh::Box:
            part.size = r.Vec3(r.Member(p, "size", f), FieldName(f, "size"), R::MinSize, R::Reach);
            refuseUnknown({"size"});
            break;
        case FigureMesh::Cylinder:
            part.radius = size("radius");
            part.height = size("height");
            part.sides = Detail(r, p, "sides", f, part.sides, R::MinSides, R::MaxSides);
            refuseUnknown({"radius", "height", "sides"});
            break;
        case FigureMesh::Sphere:
            part.radius = size("radius");
            part.rings = Detail(r, p, "rings", f, part.rings, R::MinRings, R::MaxRings);
            part.segments = Detail(r, p, "segments", f, part.segments, R::MinSides, R::MaxSides);
            refuseUnknown({"radius", "rings", "segments"});
            break;
        // MeshKind returns one of the three kinds above or fails, so this case is here only to
        // complete the switch.
        case FigureMesh::None:
            break;
    }
    ReadColor(r, r.Member(p, "color", f), FieldName(f, "color"), part);
    // At most 1, so a shade can darken a colour but not brighten it: red 0.8 with shade 0.5 gives
    // 0.4.
    if (p.contains("shade")) part.shade = r.Float(p["shade"], FieldName(f, "shade"), 0, 1);
    if (p.contains("hairStyle")) {
        part.hairStyle = r.String(p["hairStyle"], FieldName(f, "hairStyle"));
        // An empty style already stands for every buyer in FigurePartDef, so writing one out is
        // refused rather than silently widening the part to all of them.
        if (part.hairStyle.empty())
            r.Fail(FieldName(f, "hairStyle"), "is empty (leave it out for every buyer)");
    }
    return part;
}

}  // namespace

FigureDef ReadFigureDef(const json& doc, const std::string& file) {
    const JsonReader r(file);
    RefuseUnknownKeys(r, doc, "", {"comment", "parts"});
    const json& parts = r.Array(r.Member(doc, "parts", ""), "parts");
    if (parts.empty()) r.Fail("parts", "needs at least one part");
    if (parts.size() > R::MaxParts)
        r.Fail("parts", "has more than " + std::to_string(R::MaxParts) + " parts");
    FigureDef out;
    // The empty path is the figure's root, which parts without a parent hang from.
    std::set<std::string> joints{""};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string f = "parts[" + std::to_string(i) + "]";
        FigurePartDef part = ReadPart(r, parts[i], f, joints);
        // Only joints enter the set, so a part with a mesh can't be a parent, and its name may
        // repeat. Joint "Head" under "Body" is stored as "Body/Head"; a second one with that path
        // would make the parent of later parts ambiguous. Added after ReadPart, so a part can't
        // name itself as parent.
        if (part.mesh == FigureMesh::None) {
            const std::string path = part.parent.empty() ? part.name : part.parent + "/" + part.name;
            if (!joints.insert(path).second)
                r.Fail(FieldName(f, "name"), "joint '" + path + "' is there twice");
        }
        out.parts.push_back(std::move(part));
    }
    return out;
}

FigureDef ParseFigureDef(std::string_view text, const std::string& file) {
    return ReadFigureDef(ParseJsonText(text, file), file);
}

FigureDef ReadFigureFile(const std::filesystem::path& file) {
    return ReadFigureDef(ReadJsonFile(file), file.string());
}

}  // namespace quillory
