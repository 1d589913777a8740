/*
 * Builds a buyer from simple meshes whose shading is worked out once and stored in their vertex
 * colours. BuildBuyerFigure sets up the moving joints (root, body, head and two arms) and calls
 * LitPart for each visible piece, which hangs from the joint it must follow. The pieces share one
 * unlit material, so a piece's colour reaches the screen through its mesh and not through the
 * material.
 */
#include "app/game/BuyerFigure.h"

#include "engine/anim/Animator.h"
#include "engine/render/BakedLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {
namespace {

// One unlit material for every baked part: the colour lives in the vertices.
engine::MaterialPtr BakedMaterial() {
    // The static holds a weak pointer, so the material lives only as long as something else uses
    // it. Once the last owner is gone, lock() gives null and the next call makes a fresh one.
    static std::weak_ptr<engine::Material> shared;
    if (auto live = shared.lock()) return live;
    auto made = std::make_shared<engine::Material>("Baked", engine::ShaderKind::Unlit);
    shared = made;
    return made;
}

engine::Color Darker(const engine::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

// The bake is given the mesh and the light direction but not the transform, so it works in the
// mesh's own axes whatever the part's rotation. It works on the mesh passed in, so give each part
// its own mesh.
engine::GameObject& LitPart(engine::Scene& scene, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                            const engine::Color& color, glm::vec3 towardLight, engine::Transform* parent,
                            glm::vec3 localPosition, glm::vec3 localEuler, glm::vec3 localScale) {
    engine::GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalEulerAngles(localEuler);
    go.transform().SetLocalScale(localScale);
    engine::BakeLight(*mesh, color, towardLight);
    // The pointer is moved away here, so the bake above has to come first.
    go.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(BakedMaterial());
    return go;
}

engine::GameObject& BuildBuyerFigure(engine::Scene& scene, const BuyerLook& look, glm::vec3 light,
                                     std::shared_ptr<const engine::AnimatorController> controller,
                                     engine::Transform* parent) {
    using engine::Mesh;
    engine::GameObject& root = scene.CreateObject(look.name, parent);
    root.transform().SetLocalPosition(look.position);
    root.transform().SetLocalEulerAngles({0, look.yaw, 0});

    // Everything hangs from the feet, so a squash of "Body" keeps the figure on the floor.
    engine::GameObject& body = scene.CreateObject("Body", &root.transform());
    // The root is at waist height, so the body goes one unit down: a root at y = 1 puts the body's
    // origin at 0, and the heights below count up from the floor.
    body.transform().SetLocalPosition({0, -1.0f, 0});
    engine::Transform* b = &body.transform();

    for (const float side : {-1.0f, 1.0f}) {
        // The side of -1 or 1 mirrors the x offsets, giving legs at -0.16 and 0.16.
        LitPart(scene, "Leg", Mesh::Cylinder(0.14f, 0.78f, 14), look.pants, light, b, {0.16f * side, 0, 0});
        LitPart(scene, "Shoe", Mesh::Sphere(0.16f, 6, 10), Darker(look.pants, 0.55f), light, b,
                {0.16f * side, 0.04f, -0.06f}, {}, {1, 0.55f, 1.35f});
    }
    // Narrowing z to 0.78 turns the round cylinder into an oval: 0.33 to each side but about 0.26
    // to front and back. The torso and shoulders use the same factor, so their outlines match.
    LitPart(scene, "Hips", Mesh::Cylinder(0.33f, 0.22f, 18), look.pants, light, b, {0, 0.62f, 0}, {},
            {1, 1, 0.78f});
    LitPart(scene, "Torso", Mesh::Cylinder(0.36f, 0.72f, 18), look.shirt, light, b, {0, 0.78f, 0}, {},
            {1, 1, 0.78f});
    LitPart(scene, "Shoulders", Mesh::Sphere(0.36f, 8, 14), look.shirt, light, b, {0, 1.48f, 0}, {},
            {1, 0.42f, 0.78f});
    LitPart(scene, "Collar", Mesh::Cylinder(0.12f, 0.12f, 12), look.skin, light, b, {0, 1.5f, 0});

    engine::GameObject& head = scene.CreateObject("Head", b);
    // The head's origin is at the neck, and the face's centre is 0.36 above it, so a turn of
    // "Head" swings the face, hair and features together about the neck.
    head.transform().SetLocalPosition({0, 1.58f, 0});
    engine::Transform* h = &head.transform();
    LitPart(scene, "Face", Mesh::Sphere(0.34f, 10, 16), look.skin, light, h, {0, 0.36f, 0});
    for (const float side : {-1.0f, 1.0f}) {
        // Negative z is the front of the face. The eye's centre is about 0.33 from the face's
        // centre, just inside its radius of 0.34, so the small sphere bulges out instead of being
        // buried.
        LitPart(scene, "Eye", Mesh::Sphere(0.05f, 5, 8), {0.14f, 0.1f, 0.1f, 1}, light, h,
                {0.12f * side, 0.42f, -0.3f});
        LitPart(scene, "Cheek", Mesh::Sphere(0.06f, 5, 8), {0.98f, 0.55f, 0.55f, 1}, light, h,
                {0.19f * side, 0.3f, -0.26f}, {}, {1, 0.6f, 0.5f});
        LitPart(scene, "Ear", Mesh::Sphere(0.07f, 5, 8), look.skin, light, h, {0.33f * side, 0.36f, 0}, {},
                {0.6f, 1, 1});
    }
    LitPart(scene, "Smile", Mesh::Box({0.14f, 0.03f, 0.02f}), {0.45f, 0.16f, 0.16f, 1}, light, h,
            {0, 0.24f, -0.325f});
    // Hair: a cap over the back and top of the head, then the style's own shape.
    LitPart(scene, "Hair", Mesh::Sphere(0.36f, 10, 16), look.hair, light, h, {0, 0.44f, 0.07f}, {},
            {1.02f, 0.86f, 0.95f});
    // Any other style, "short" included, adds nothing to the cap.
    if (look.hairStyle == "bun") {
        LitPart(scene, "Bun", Mesh::Sphere(0.16f, 8, 12), look.hair, light, h, {0, 0.78f, 0.12f});
    } else if (look.hairStyle == "bob") {
        LitPart(scene, "Bob", Mesh::Sphere(0.39f, 10, 16), look.hair, light, h, {0, 0.32f, 0.1f}, {},
                {1.05f, 0.85f, 0.9f});
    }

    for (const float side : {-1.0f, 1.0f}) {
        const bool right = side > 0;
        engine::GameObject& arm = scene.CreateObject(right ? "ArmR" : "ArmL", b);
        // The arm's origin is at the shoulder and its parts hang at negative y, so turning this
        // object swings the sleeve, the hand and, on the right, the paddle as one.
        arm.transform().SetLocalPosition({0.42f * side, 1.4f, 0});
        // The paddle hand is held a little forward, the other arm hangs by the side.
        arm.transform().SetLocalEulerAngles(right ? glm::vec3(32, 0, 10) : glm::vec3(0, 0, -8));
        engine::Transform* a = &arm.transform();
        LitPart(scene, "Sleeve", Mesh::Sphere(0.13f, 6, 10), look.shirt, light, a, {0, -0.05f, 0});
        LitPart(scene, "Arm", Mesh::Cylinder(0.1f, 0.62f, 12), look.shirt, light, a, {0, -0.68f, 0});
        LitPart(scene, "Hand", Mesh::Sphere(0.11f, 6, 10), look.skin, light, a, {0, -0.74f, 0});
        if (right) {
            LitPart(scene, "PaddleStick", Mesh::Cylinder(0.035f, 0.5f, 8), {0.62f, 0.42f, 0.24f, 1}, light, a,
                    {0, -1.22f, 0});
            LitPart(scene, "Paddle", Mesh::Cylinder(0.27f, 0.05f, 20), look.paddle, light, a,
                    {0, -1.42f, 0.02f}, {90, 0, 0});
            // The mark is slightly thicker than the paddle and lies 0.025 further to the front, so
            // its disc stands out from the paddle's face instead of sharing its plane.
            LitPart(scene, "PaddleMark", Mesh::Cylinder(0.13f, 0.06f, 16), look.shirt, light, a,
                    {0, -1.42f, -0.005f}, {90, 0, 0});
        }
    }

    root.AddComponent<engine::Animator>().controller = std::move(controller);
    return root;
}

}  // namespace quillory
