#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "scene/DrawPaper.h"
#include "scene/PaperState.h"
#include "scene/TransparentPaper.h"

namespace Quillory::Mono {

// The sheet on the desk: its state, its two materials and its effects; passes requests on to the paint
// layer and the film.
class Paper final : public engine::ComponentOf<Paper> {
public:
    engine::Handle<TransparentPaper> transparentPaper;
    engine::Handle<DrawPaper> drawPaper;
    engine::MaterialPtr p3dMaterial;    // the paint layer's material while it is painted on
    engine::MaterialPtr unlitMaterial;  // the paint layer's material for a finished picture
    std::vector<engine::Handle<engine::ParticleEffect>> paperFX;
    PaperState paperState = PaperState::Drawing;

    // The local scale every sheet gets when initialised: the first initialised sheet's, zero before.
    // Class-wide within the running game.
    [[nodiscard]] static glm::vec3& OriginScale();

    void VisitReferences(engine::ReferenceVisitor& v) override;

    // Prepares the sheet for a level: grey outline to paint on, film over it.
    void Initialize(const engine::TexturePtr& grey, const engine::TexturePtr& transparent);
    // A new sprite of what the paint layer shows now; the caller owns it.
    [[nodiscard]] engine::SpritePtr DrawSprite() const;
    // Shows the sprite's picture on the paint layer in place of the paint.
    void SetDrawSprite(const engine::SpritePtr& sprite);
    // Tears the film one frame further; once it is off, turns the camera back and plays the item effect.
    void TearPaper();
    // Film back on, painting components off.
    void ClearPaper();
    void PlayFX(bool play);
};

}  // namespace Quillory::Mono
