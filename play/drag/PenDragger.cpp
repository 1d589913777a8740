#include "play/drag/PenDragger.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "content/base/Path.h"
#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "play/GameManager.h"
#include "play/LightManager.h"
#include "scene/SceneManager.h"

namespace Quillory::Mono {
namespace {

using Quillory::Base::Path;

// The first path, in index order, with a point closer than `reach` to `spot`; -1 when none. Path order
// decides, not nearness: a later path's nearer point loses to any near point of an earlier one.
int PathNear(const std::vector<Path>& paths, const glm::vec3& spot, float reach) {
    for (std::size_t k = 0; k < paths.size(); ++k)
        for (const auto& stroke : paths[k].pathPositions)
            for (const glm::vec3& p : stroke)
                if (glm::distance(spot, p) < reach) return static_cast<int>(k);
    return -1;
}

// Where a path starts: its first point. An authored path may begin with an empty stroke; the first point
// that exists is then the start.
std::optional<glm::vec3> PathStart(const Path& path) {
    for (const auto& stroke : path.pathPositions)
        if (!stroke.empty()) return stroke.front();
    return std::nullopt;
}

bool Liftable(PenState state) {
    return state == PenState::Perpare || state == PenState::Ready;
}

}  // namespace

void PenDragger::OnCreate() {
    pen = gameObject().GetComponent<Pen>();
}

void PenDragger::OnPointerDown(const engine::PointerEventData&) {
    Pen* p = pen.Get();
    if (!p || !Liftable(p->penState)) return;
    // Taking a pen off its path means not every pen is ready any more: withdraw the play button.
    if (p->penState == PenState::Ready) QUARN::Message::Send<GameMessage::DrawTogetherMode>(false);
    // Caught on its way home: the hand has it now, the rack's glide must not pull it back.
    p->StopGoingHome();
    engine::tween::RotateTo(p->transform(), PickUpEuler, PickUpSeconds);
    engine::Audio::Get().Play(engine::Sound::PenPickUp);
    p->penState = PenState::Moving;
    Manager::SceneManager::Instance().Soft();  // the pens left in the rack close ranks
}

void PenDragger::OnDrag(const engine::PointerEventData&) {
    Pen* p = pen.Get();
    if (!p || p->penState > PenState::Ready) return;
    const float dt = engine::Context::Current().time.deltaTime;
    const float t = std::min(dt * FollowRate, 1.0f);
    engine::Transform& trans = p->transform();
    trans.SetPosition(glm::mix(trans.Position(), GetPoint(), t));
    IsDragOnPath(false);
}

void PenDragger::OnPointerUp(const engine::PointerEventData&) {
    Pen* p = pen.Get();
    if (!p || p->penState > PenState::Ready) return;
    Manager::LightManager::Instance().RemoveLightPath();
    if (IsDragOnPath(true)) return;
    p->penState = PenState::Perpare;
    Manager::SceneManager::Instance().Soft();  // back to its slot
}

bool PenDragger::IsDragOnPath(bool isPutOnPath) {
    Pen* p = pen.Get();
    if (!p) return false;
    const engine::Ray down{p->transform().Position(), {0.0f, -1.0f, 0.0f}};
    engine::RaycastHit hit;
    constexpr int belowPens = engine::Physics::DefaultRaycastLayers & ~(1 << PenLayer);
    if (!engine::Physics::Raycast(down, hit, engine::Physics::Infinity, belowPens)) return false;

    const auto& paths = Manager::GameManager::Instance().CurLevelData().LevelPaths;
    if (!paths) return false;
    const int k = PathNear(*paths, hit.point, SnapDistance);
    if (k < 0) return false;

    if (isPutOnPath)
        PutOnPath(*p, k);
    else
        Manager::LightManager::Instance().SetLightPath(k);
    return true;
}

void PenDragger::PutOnPath(Pen& movePen, int pathIndex) {
    const Path& path =
        (*Manager::GameManager::Instance().CurLevelData().LevelPaths)[static_cast<std::size_t>(pathIndex)];
    movePen.penState = PenState::Ready;
    // The search found a point of this path, so it has a start.
    if (const auto start = PathStart(path))
        engine::tween::MoveTo(movePen.transform(), *start + glm::vec3(0.0f, SnapLift, 0.0f), SnapSeconds);
    engine::Haptics::Get().Play(engine::HapticType::LightImpact);
    engine::Audio::Get().Play(engine::Sound::Snap);
    // The manager may refuse; it then sends the pen home itself.
    Manager::GameManager::Instance().CheckPens(&movePen, pathIndex);
}

}  // namespace Quillory::Mono
