#include "play/fx/PenFX.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace Quillory::Mono {

int PenFX::ColorPropertyID() {
    static const int id = engine::PropertyToID("_BaseColor");
    return id;
}

engine::MaterialPropertyBlock& PenFX::PropertyBlock() {
    // One scratch block for every effect: written, then copied onto each renderer.
    static engine::MaterialPropertyBlock block;
    return block;
}

float PenFX::FrameDelta() {
    return engine::Context::Current().time.deltaTime;
}

void PenFX::OnCreate() {
    meshRenderers.clear();
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        meshRenderers.emplace_back(r);
}

void PenFX::Initialize(const glm::vec3& /*position*/, const engine::Color& fxColor) {
    auto& random = engine::Context::Current().random;
    const engine::Hsv hsv = engine::RgbToHsv(fxColor);
    // The draw happens whether or not it is used, so the random sequence does not depend on the setting.
    const float hue = random.Range(hsv.h - 0.1f, hsv.h + 0.1f);
    const engine::Color randomised = engine::HsvToRgb({hue - std::floor(hue), hsv.s, hsv.v}, 1.0f);
    const engine::Color color = randomColor ? randomised : fxColor;
    auto& block = PropertyBlock();
    block.SetColor(ColorPropertyID(), color);
    for (auto& r : meshRenderers)
        if (r) r->SetPropertyBlock(block);
    age = 0;
}

}  // namespace Quillory::Mono
