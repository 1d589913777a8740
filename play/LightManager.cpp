#include "play/LightManager.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "framework/manager/ObjectPool.h"
#include "play/GameManager.h"

namespace Quillory::Manager {
namespace {

constexpr float PulseAlpha = 0.5f;
constexpr float PulseSeconds = 1.0f;

// A soft white ribbon that thins towards its end; the take sets its points, start width and alpha.
engine::LineRenderer& MakeDefaultLine(engine::Scene& templates) {
    engine::GameObject& go = templates.CreateObject("LightLine");
    auto& line = go.AddComponent<engine::LineRenderer>();
    auto material = std::make_shared<engine::Material>("LightLine", engine::ShaderKind::Line);
    material->SetMainColor({1.0f, 0.98f, 0.9f, 1.0f});
    line.SetSharedMaterial(std::move(material));
    line.endWidth = 0.05f;
    line.sortingOrder = 1;  // over the sheet's film
    return line;
}

engine::Material& LineMaterial(engine::Component& owner) {
    return static_cast<engine::LineRenderer&>(owner).OwnMaterial();
}

}  // namespace

int LightManager::BaseColorPropertyID() {
    static const int id = engine::PropertyToID("_Color");
    return id;
}

engine::LineRenderer& LightManager::LinePrefab() {
    if (!linePrefab) linePrefab = &MakeDefaultLine(engine::Context::Current().templates);
    return *linePrefab;
}

void LightManager::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(linePrefab);
    for (auto& line : lines) v.Visit(line);
}

void LightManager::SetLightPath(int pathIndex_) {
    if (pathIndex_ == pathIndex) return;  // already lit: called every frame while a pen hovers here
    const auto& paths = GameManager::Instance().CurLevelData().LevelPaths;
    // The path search only asks for paths of the current level; anything else would index outside it.
    if (!paths || pathIndex_ < 0 || pathIndex_ >= static_cast<int>(paths->size())) return;
    if (pathIndex != -1) RemoveLightPath();
    pathIndex = pathIndex_;

    const Quillory::Base::Path& path = (*paths)[static_cast<std::size_t>(pathIndex)];
    const std::size_t m = path.pathPositions.size();
    lines.assign(m, {});
    tweens.assign(m, {});
    engine::LineRenderer& prefab = LinePrefab();
    for (std::size_t i = 0; i < m; ++i) {
        engine::LineRenderer* line = QUARN::Manager::ObjectPool::Instance().Instantiate<engine::LineRenderer>(
            &prefab, glm::vec3(0.0f), glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
        if (!line) continue;  // the pool has logged why
        lines[i] = line;
        const auto& stroke = path.pathPositions[i];
        line->SetPositionCount(static_cast<int>(stroke.size()));
        line->startWidth = path.radius;
        line->SetPositions(stroke);

        // Each line fades its own material copy, so lines and template do not disturb each other.
        engine::Material& material = line->OwnMaterial();
        const engine::Color c = material.MainColor();
        material.SetColor(BaseColorPropertyID(), {c.r, c.g, c.b, 0.0f});
        tweens[i] = engine::tween::FadeTo(*line, LineMaterial, "_Color", PulseAlpha, PulseSeconds)
                        .SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
}

void LightManager::RemoveLightPath() {
    if (lines.empty()) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (engine::LineRenderer* line = lines[i].Get()) {
            line->SetPositionCount(0);
            QUARN::Manager::ObjectPool::Instance().Destory<engine::LineRenderer>(line);
        }
        tweens[i].Kill();
    }
    lines.clear();
    tweens.clear();
    pathIndex = -1;
}

}  // namespace Quillory::Manager
