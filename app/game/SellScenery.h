#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Context.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Camera.h"

namespace quillory {

// The auction stage, built from assets/sell.json: floor, curtain, riser, the sell desk, the hammer on its
// block, the buyer figures, the two effects and the camera tagged "SellCamera". The root starts inactive;
// the scene flow shows it for a sale.
struct SellScenery {
    engine::GameObject* root = nullptr;
    engine::Transform* desk = nullptr;  // the item stands here during the sale
    engine::Camera* camera = nullptr;
    engine::Transform* hammer = nullptr;
    engine::ParticleEffect* hammerFX = nullptr;
    engine::ParticleEffect* uiFX = nullptr;  // the celebration when a sale is struck
    std::vector<engine::Transform*> people;
    std::shared_ptr<const engine::AnimatorController> buyerAnimator;
};

// Throws ContentError naming the file and the field for bad data.
SellScenery BuildSellScenery(engine::Context& ctx, const std::filesystem::path& assetDir);

}  // namespace quillory
