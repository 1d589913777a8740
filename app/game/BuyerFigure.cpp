/*
 * Builds a buyer as a tree of simple meshes, with light and colour baked into their vertices so
 * that one unlit material serves them all. The figure's parts are walked once, in order: an entry
 * without a mesh becomes a joint, and one with a mesh is coloured from the buyer's look and hung
 * on a joint made earlier. The animator goes on the root, from which the joints' paths are
 * counted.
 */
#include "app/game/BuyerFigure.h"

#include <map>

#include "engine/anim/Animator.h"
#include "engine/render/BakedLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {
namespace {

// One unlit material for every baked part: the colour lives in the vertices.
engine::MaterialPtr BakedMaterial() {
    // Held weakly: the material lives as long as some renderer uses it, and the first call after
    // that makes a new one.
    static std::weak_ptr<engine::Material> shared;
    if (auto live = shared.lock()) return live;
    auto made = std::make_shared<engine::Material>("Baked", engine::ShaderKind::Unlit);
    shared = made;
    return made;
}

engine::Color Darker(const engine::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

std::shared_ptr<engine::Mesh> PartMesh(const FigurePartDef& part) {
    switch (part.mesh) {
        case FigureMesh::Box:
            return engine::Mesh::Box(part.size);
        case FigureMesh::Cylinder:
            return engine::Mesh::Cylinder(part.radius, part.height, part.sides);
        case FigureMesh::Sphere:
            return engine::Mesh::Sphere(part.radius, part.rings, part.segments);
        case FigureMesh::None:
            break;
    }
    return nullptr;
}

// An own colour is returned as authored, without the shade; the buyer's colours are multiplied by
// it, so 0.5 at a shade of 0.8 becomes 0.4. A new LookColor needs a case here, because the pointer
// is followed after the switch.
engine::Color PartColor(const FigurePartDef& part, const BuyerLook& look) {
    const engine::Color* own = nullptr;
    switch (part.color) {
        case LookColor::Own:
            return part.ownColor;
        case LookColor::Skin:
            own = &look.skin;
            break;
        case LookColor::Shirt:
            own = &look.shirt;
            break;
        case LookColor::Pants:
            own = &look.pants;
            break;
        case LookColor::Hair:
            own = &look.hair;
            break;
        case LookColor::Paddle:
            own = &look.paddle;
            break;
    }
    return Darker(*own, part.shade);
}

}  // namespace

engine::GameObject& LitPart(engine::Scene& scene, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                            const engine::Color& color, glm::vec3 towardLight, engine::Transform* parent,
                            glm::vec3 localPosition, glm::vec3 localEuler, glm::vec3 localScale) {
    engine::GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalEulerAngles(localEuler);
    go.transform().SetLocalScale(localScale);
    // Writes into the mesh itself, so each part needs a mesh of its own, and it must not be null.
    // The part's rotation is not passed on: the light is taken against the mesh as modelled, and
    // turning the part later leaves its shading unchanged.
    engine::BakeLight(*mesh, color, towardLight);
    go.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(BakedMaterial());
    return go;
}

engine::GameObject& BuildBuyerFigure(engine::Scene& scene, const FigureDef& figure, const BuyerLook& look,
                                     glm::vec3 light,
                                     std::shared_ptr<const engine::AnimatorController> controller,
                                     engine::Transform* parent) {
    engine::GameObject& root = scene.CreateObject(look.name, parent);
    root.transform().SetLocalPosition(look.position);
    root.transform().SetLocalEulerAngles({0, look.yaw, 0});

    // Joints by path: every part hangs from the root or from a joint made before it.
    std::map<std::string, engine::Transform*> joints{{"", &root.transform()}};
    for (const FigurePartDef& part : figure.parts) {
        // A part with no hair style suits every buyer. A skipped joint is not entered in the map,
        // so parts under it must carry the same style.
        if (!part.hairStyle.empty() && part.hairStyle != look.hairStyle) continue;
        // Throws std::out_of_range when the parent is not a joint listed earlier; parts with a
        // mesh are never entered and cannot be parents.
        engine::Transform* at = joints.at(part.parent);
        if (part.mesh == FigureMesh::None) {
            engine::GameObject& joint = scene.CreateObject(part.name, at);
            joint.transform().SetLocalPosition(part.position);
            joint.transform().SetLocalEulerAngles(part.euler);
            joint.transform().SetLocalScale(part.scale);
            // "Body" at the root is stored as "Body", and "Head" under it as "Body/Head".
            joints[part.parent.empty() ? part.name : part.parent + "/" + part.name] = &joint.transform();
            continue;
        }
        LitPart(scene, part.name, PartMesh(part), PartColor(part, look), light, at, part.position, part.euler,
                part.scale);
    }

    root.AddComponent<engine::Animator>().controller = std::move(controller);
    return root;
}

}  // namespace quillory
