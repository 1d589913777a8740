#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Quillory::Mono {

// A speck a drawing pen leaves behind. The pen owns its live effects and steps them; effects never step
// themselves.
class PenFX : public engine::Component {
public:
    float age = 0;
    bool randomColor = false;
    float duration = 0.5f;
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;

    // Prepares a new life at a world position with a colour.
    virtual void Initialize(const glm::vec3& position, const engine::Color& fxColor);
    // Advances one frame; false once the effect has finished.
    [[nodiscard]] virtual bool GameUpdate() = 0;

    void VisitReferences(engine::ReferenceVisitor& v) override {
        for (auto& r : meshRenderers) v.Visit(r);
    }

protected:
    void OnCreate() override;
    [[nodiscard]] static float FrameDelta();

private:
    static int ColorPropertyID();
    static engine::MaterialPropertyBlock& PropertyBlock();
};

}  // namespace Quillory::Mono
