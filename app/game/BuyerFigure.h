#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "app/game/data/FigureDef.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"

namespace quillory {

// How one buyer looks, as authored in the sell scene's data.
struct BuyerLook {
    std::string name;
    glm::vec3 position{
        0.0f};  // of the figure's root, at waist height: the price bubble shows 2 units above it
    float yaw = 0;
    engine::Color skin, shirt, pants, hair, paddle;
    std::string hairStyle = "short";  // short, bob or bun
};

// A stylised person standing on the floor and facing the camera (-Z), made of `figure`'s parts in the
// buyer's colours: as shipped, legs, body, head with face and hair, two arms, and a bidding paddle in the
// right hand. Its joints are named for the animator's clips ("Body", "Body/Head", "Body/ArmL",
// "Body/ArmR"). The root carries the Animator with `controller`; the game moves the root, the clips move
// the parts.
engine::GameObject& BuildBuyerFigure(engine::Scene& scene, const FigureDef& figure, const BuyerLook& look,
                                     glm::vec3 towardLight,
                                     std::shared_ptr<const engine::AnimatorController> controller,
                                     engine::Transform* parent);

// A part: a mesh with light baked into its vertex colours, on a new child object.
engine::GameObject& LitPart(engine::Scene& scene, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                            const engine::Color& color, glm::vec3 towardLight, engine::Transform* parent,
                            glm::vec3 localPosition, glm::vec3 localEuler = glm::vec3(0.0f),
                            glm::vec3 localScale = glm::vec3(1.0f));

}  // namespace quillory
