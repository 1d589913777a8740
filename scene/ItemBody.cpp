/*
 * Turns a JSON list of parts into a single mesh. BuildItemBody walks the list and AddPart checks
 * each part, then appends its geometry to the shared MeshBuilder with the part's own matrix and
 * colour. The small readers check ranges before a value reaches the geometry code. The first bad
 * value ends the build by throwing, and since the builder is local no partial mesh gets out.
 */
#include "scene/ItemBody.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"

namespace Quillory::Mono {
namespace {

using nlohmann::json;

constexpr float MaxExtent = 100.0f;  // item units; anything bigger is a typo

float PositiveFloat(const JsonReader& in, const json& part, const char* key, const std::string& field) {
    const std::string name = field + "." + key;
    const float v = in.Float(in.Member(part, key, field), name);
    // The upper end is included: 100 passes, while 0 and 100.5 fail. The negated test also refuses
    // NaN.
    if (!(v > 0) || v > MaxExtent) in.Fail(name, "must lie in (0, 100]");
    return v;
}

glm::vec3 PositiveVec3(const JsonReader& in, const json& part, const char* key, const std::string& field) {
    const std::string name = field + "." + key;
    const glm::vec3 v = in.Vec3(in.Member(part, key, field), name);
    // One bad axis fails the whole vector, so (2, 0, 2) is refused as a box without thickness.
    for (int i = 0; i < 3; ++i)
        if (!(v[i] > 0) || v[i] > MaxExtent) in.Fail(name, "every size must lie in (0, 100]");
    return v;
}

// Optional means only that the key may be absent; a malformed value still fails. No range is
// checked here, that is left to the caller.
glm::vec3 OptionalVec3(const JsonReader& in, const json& part, const char* key, const std::string& field,
                       glm::vec3 fallback) {
    if (!part.contains(key)) return fallback;
    return in.Vec3(part[key], field + "." + key);
}

int Sides(const JsonReader& in, const json& part, const std::string& field, int fallback) {
    if (!part.contains("sides")) return fallback;
    const std::int64_t n = in.Integer(part["sides"], field + ".sides");
    // Tested before the cast, so a large 64-bit number cannot wrap into the range.
    if (n < 3 || n > 128) in.Fail(field + ".sides", "must lie in 3..128");
    return static_cast<int>(n);
}

// The minimum depends on the use: a lathe profile needs 2 points to make a line, an extruded
// outline 3 to enclose an area.
std::vector<glm::vec2> Points(const JsonReader& in, const json& part, const char* key,
                              const std::string& field, std::size_t atLeast) {
    const std::string name = field + "." + key;
    const json& list = in.Array(in.Member(part, key, field), name);
    if (list.size() < atLeast || list.size() > 512)
        in.Fail(name, "needs " + std::to_string(atLeast) + " to 512 points");
    std::vector<glm::vec2> points;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const glm::vec2 p = in.Vec2(list[i], name + "[" + std::to_string(i) + "]");
        // Negative coordinates are allowed here because an outline may lie on both sides of the
        // origin. The lathe adds its own check for them.
        if (std::abs(p.x) > MaxExtent || std::abs(p.y) > MaxExtent)
            in.Fail(name + "[" + std::to_string(i) + "]", "lies more than 100 units out");
        points.push_back(p);
    }
    return points;
}

glm::mat4 Placement(const JsonReader& in, const json& part, const std::string& field) {
    const glm::vec3 position = OptionalVec3(in, part, "position", field, glm::vec3(0.0f));
    const glm::vec3 euler = OptionalVec3(in, part, "euler", field, glm::vec3(0.0f));
    const glm::vec3 scale = OptionalVec3(in, part, "scale", field, glm::vec3(1.0f));
    // A scale of zero would flatten the part and a negative one would mirror it, so both are
    // refused. Angles have no limit, since they simply wrap round.
    for (int i = 0; i < 3; ++i)
        if (std::abs(position[i]) > MaxExtent || !(scale[i] > 0) || scale[i] > MaxExtent)
            in.Fail(field, "position within 100 units and scale in (0, 100] expected");
    // Applied from right to left: scale, turn, move. With scale 2, a half turn about z and
    // position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), then (-2, 0, 0), then (3, 0, 0).
    // Scaling last would stretch the position as well.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::EulerToQuat(euler)) *
           glm::scale(glm::mat4(1.0f), scale);
}

void AddPart(engine::MeshBuilder& mesh, const JsonReader& in, const json& part, const std::string& field) {
    in.Object(part, field);
    // Shape, colour and placement are common to the parts and are read before the shape is looked
    // at, so their errors come first even for an unknown shape.
    const std::string shape = in.String(in.Member(part, "shape", field), field + ".shape");
    const engine::Color color = in.Color(in.Member(part, "color", field), field + ".color");
    const glm::mat4 place = Placement(in, part, field);
    if (shape == "lathe") {
        const auto profile = Points(in, part, "profile", field, 2);
        for (std::size_t i = 0; i < profile.size(); ++i)
            if (profile[i].x < 0)
                in.Fail(field + ".profile[" + std::to_string(i) + "]", "a radius cannot be negative");
        mesh.Lathe(profile, Sides(in, part, field, 40), place, color);
    } else if (shape == "box") {
        mesh.Append(*engine::Mesh::Box(PositiveVec3(in, part, "size", field)), place, color);
    } else if (shape == "roundedBox") {
        const glm::vec3 size = PositiveVec3(in, part, "size", field);
        const float radius = in.Float(in.Member(part, "radius", field), field + ".radius");
        // A radius of 0 is allowed. A size of (4, 2, 1) allows up to 1, half of the smaller of x
        // and y; z plays no part. With more, the corners would overlap.
        if (radius < 0 || radius * 2 > std::min(size.x, size.y))
            in.Fail(field + ".radius", "must lie in 0..half the smaller side");
        mesh.RoundedBox(size, radius, place, color);
    } else if (shape == "extrude") {
        // C++ fixes no order for evaluating these arguments, so if both outline and depth are bad,
        // either may be the one reported.
        mesh.Extrude(Points(in, part, "outline", field, 3), PositiveFloat(in, part, "depth", field), place,
                     color);
    } else if (shape == "torus") {
        const float major = PositiveFloat(in, part, "major", field);
        const float minor = PositiveFloat(in, part, "minor", field);
        // Without an arc the ring is full; 180 gives half of one.
        const float arc = part.contains("arc") ? in.Float(part["arc"], field + ".arc") : 360.0f;
        if (!(arc > 0) || arc > 360) in.Fail(field + ".arc", "must lie in (0, 360]");
        mesh.Torus(major, minor, arc, place, color);
    } else if (shape == "cylinder") {
        mesh.Append(
            *engine::Mesh::Cylinder(PositiveFloat(in, part, "radius", field),
                                    PositiveFloat(in, part, "height", field), Sides(in, part, field, 32)),
            place, color);
    } else if (shape == "sphere") {
        // A sphere has a fixed level of detail, so a "sides" entry on it is not read.
        mesh.Append(*engine::Mesh::Sphere(PositiveFloat(in, part, "radius", field), 12, 20), place, color);
    } else {
        in.Fail(field + ".shape", "unknown shape \"" + shape +
                                      "\" (lathe, box, roundedBox, extrude, torus, cylinder or sphere)");
    }
}

}  // namespace

engine::MeshPtr BuildItemBody(const JsonReader& in, const json& parts, const std::string& field,
                              const std::string& name) {
    in.Array(parts, field);
    // An empty list is refused because it would give a body with nothing to show. The field passed
    // in becomes the start of each part's path, as in "items[0].parts[2]".
    if (parts.empty() || parts.size() > 64) in.Fail(field, "needs 1 to 64 parts");
    engine::MeshBuilder mesh;
    for (std::size_t i = 0; i < parts.size(); ++i)
        AddPart(mesh, in, parts[i], field + "[" + std::to_string(i) + "]");
    return mesh.Build(name);
}

}  // namespace Quillory::Mono
