#include "app/game/DeskLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TaskLaunch.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {
namespace {

constexpr float TexelsPerUnit = 6.4f, FadeUnits = 20.0f;
constexpr const char* CapName = "Cap";
constexpr int DeskBands = 8;

// One step of the desk's noise (seed * 1664525 + 1013904223), and n of them in one: a band of rows starts
// the noise n texels on without walking the texels before it.
struct NoiseStep {
    std::uint32_t mul = 1, add = 0;
    static std::uint32_t Next(std::uint32_t seed) { return seed * 1664525u + 1013904223u; }
    [[nodiscard]] std::uint32_t Apply(std::uint32_t seed) const { return seed * mul + add; }
    // This step after `first`.
    [[nodiscard]] NoiseStep After(const NoiseStep& first) const {
        return {first.mul * mul, first.add * mul + add};
    }
    static NoiseStep Power(std::uint64_t n) {
        NoiseStep result, square{1664525u, 1013904223u};
        for (; n > 0; n >>= 1) {
            if (n & 1) result = square.After(result);
            square = square.After(square);
        }
        return result;
    }
};

float Fract(float v) {
    return v - std::floor(v);
}

// How much of the second colour a texel of the pattern takes, 0..1; x and y in world units.
float PatternAt(DeskPattern pattern, float x, float y, float noise) {
    switch (pattern) {
        case DeskPattern::Grain: {
            const float stripe = 0.5f + 0.5f * std::sin(y * 6.4f * 0.21f + std::sin(x * 6.4f * 0.03f) * 2.0f);
            return 0.25f * stripe + 0.10f * noise;
        }
        case DeskPattern::Planks: {
            // Boards 3.2 units wide, their joints dark, each board's grain shifted.
            const float board = std::floor(x / 3.2f);
            const float joint = Fract(x / 3.2f) < 0.04f ? 0.85f : 0.0f;
            const float grain =
                0.5f + 0.5f * std::sin(y * 1.4f + board * 1.7f + std::sin(y * 0.3f + board) * 1.5f);
            return std::max(joint, 0.22f * grain + 0.08f * noise);
        }
        case DeskPattern::Linen: {
            const float warp = 0.5f + 0.5f * std::sin(x * 3.1f), weft = 0.5f + 0.5f * std::sin(y * 3.1f);
            return 0.22f * warp * weft + 0.12f * noise;
        }
        case DeskPattern::Dots: {
            // Soft dots on a staggered grid of 2.4 units; each is some 14 texels across.
            const float col = std::floor(x / 2.4f);
            const float dx = Fract(x / 2.4f) - 0.5f;
            const float dy = Fract(y / 2.4f + (static_cast<int>(col) & 1) * 0.5f) - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            return 0.75f * std::clamp((0.24f - d) / 0.05f, 0.0f, 1.0f) + 0.05f * noise;
        }
        case DeskPattern::Marble: {
            const float vein =
                std::abs(std::sin(x * 0.7f + y * 0.35f + 2.2f * std::sin(x * 0.23f - y * 0.41f)));
            return 0.55f * std::pow(1.0f - vein, 6.0f) + 0.06f * noise;
        }
        case DeskPattern::Tiles: {
            const bool grout = Fract(x / 3.0f) < 0.05f || Fract(y / 3.0f) < 0.05f;
            const bool odd =
                ((static_cast<int>(std::floor(x / 3.0f)) + static_cast<int>(std::floor(y / 3.0f))) & 1) != 0;
            return grout ? 0.85f : (odd ? 0.18f : 0.0f) + 0.06f * noise;
        }
    }
    return 0;
}

engine::MeshPtr PartMesh(const PenPart& part) {
    return part.shape == PenShape::Cone ? engine::Mesh::Cone(part.radius, part.height, part.sides)
                                        : engine::Mesh::Cylinder(part.radius, part.height, part.sides);
}

}  // namespace

engine::TexturePtr DeskTexture(const DeskTheme& theme, float deskSide) {
    const int size = std::clamp(static_cast<int>(std::lround(deskSide * TexelsPerUnit)), 16, 1024);
    auto tex = std::make_shared<engine::Texture>(size, size);
    tex->name = "desk";
    const engine::TexelRows rows = tex->WriteAll();
    // A band of rows each, side by side: the desk is on the first frame, and a million texels one after
    // another were the largest part of building the scene. Each band starts the noise where the texel
    // before it left it, so the picture is the same however it is cut.
    const auto band = [&](int from, int to) {
        const NoiseStep skip =
            NoiseStep::Power(static_cast<std::uint64_t>(from) * static_cast<std::uint64_t>(size));
        std::uint32_t state = skip.Apply(7);
        for (int v = from; v < to; ++v)
            for (int u = 0; u < size; ++u) {
                state = NoiseStep::Next(state);
                const float noise = static_cast<float>(state >> 24) / 255.0f;
                const float x = (static_cast<float>(u) - size / 2.0f) / TexelsPerUnit;
                const float y = (static_cast<float>(v) - size / 2.0f) / TexelsPerUnit;
                const float t = std::clamp(PatternAt(theme.pattern, x, y, noise), 0.0f, 1.0f);
                const engine::Color surface = engine::Lerp(theme.desk, theme.grain, t);
                // Into the background towards 20 units out, and as far beyond: a larger desk only adds more
                // of its edge. Near the sheet it barely shows.
                const float out = std::min((x * x + y * y) / (FadeUnits * FadeUnits), 1.0f);
                engine::Color c = engine::Lerp(surface, theme.background, 0.45f * out * out);
                c.a = 1;
                rows.Put(u, v, engine::ToColor32(c));
            }
    };
    std::vector<std::future<void>> bands;
    const int step = (size + DeskBands - 1) / DeskBands;
    for (int from = step; from < size; from += step)
        bands.push_back(std::async(engine::TaskLaunch, band, from, std::min(size, from + step)));
    band(0, std::min(size, step));
    for (auto& b : bands) b.get();
    return tex;
}

void ApplyDeskTheme(DeskLook& look, const DeskTheme& theme) {
    if (look.desk) look.desk->SetTexture("_MainTex", DeskTexture(theme, look.deskSide));
    if (look.tray) look.tray->SetColor("_BaseColor", theme.tray);
    if (engine::Camera* camera = look.camera.Get()) camera->clearColor = theme.background;
}

void ApplyPenStyle(Quillory::Mono::Pen& pen, const PenStyle& style) {
    if (pen.meshRenderers.size() < 2 || !pen.meshRenderers[0] || !pen.meshRenderers[1]) return;
    engine::GameObject& tip = pen.meshRenderers[0]->gameObject();
    engine::GameObject& body = pen.meshRenderers[1]->gameObject();
    // The tip fits the body's width; both start where the body does.
    if (auto* filter = tip.GetComponent<engine::MeshFilter>())
        filter->mesh = engine::Mesh::Cone(style.body.radius, 0.3f, style.body.sides);
    if (auto* filter = body.GetComponent<engine::MeshFilter>()) filter->mesh = PartMesh(style.body);

    engine::Transform* holder = body.transform().Parent();
    if (!holder) return;
    engine::GameObject* cap = nullptr;
    for (engine::Transform* child : holder->Children())
        if (child->gameObject().name == CapName) cap = &child->gameObject();
    if (!cap) {
        cap = &body.scene().CreateObject(CapName, holder);
        cap->layer = body.layer;
        cap->AddComponent<engine::MeshFilter>();
        auto& renderer = cap->AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<engine::Material>("PenCap", engine::ShaderKind::Unlit));
    }
    cap->GetComponent<engine::MeshFilter>()->mesh = PartMesh(style.cap);
    if (auto* renderer = cap->GetComponent<engine::MeshRenderer>())
        if (const engine::MaterialPtr& material = renderer->SharedMaterial())
            material->SetMainColor(style.capColor);
    const glm::vec3 base = body.transform().LocalPosition();
    cap->transform().SetLocalPosition(base + glm::vec3(0, style.body.height + style.capLift, 0));
}

}  // namespace quillory
